/*
 * Builds the lists of writes that empty the penetration boxes, from a few helpers that each append
 * one group. Velocities go back to "0" rather than to empty text, except the muzzle entry where a
 * function empties it by name. The functions differ mainly in whether they include the penevar
 * row, the residual frames and the captions, so a box added to a shared helper reaches every
 * function that calls it.
 */
#include "penetration/penetration_clears.h"

#include "penetration/penetration_calculation.h"

#include <initializer_list>

namespace penetration {

namespace {

void Empty(Effects& out, std::initializer_list<std::string_view> controls)
{
    for (const std::string_view control : controls)
        out.push_back(SetText{std::string(control), ""});
}

void EmptyRows(Effects& out, std::initializer_list<std::string_view> bases)
{
    for (const std::string_view base : bases) {
        for (int j = 0; j < 4; ++j)
            out.push_back(SetText{ColumnBox(base, j), ""});
    }
}

void EmptyMainResults(Effects& out)
{
    // The penevar row is not in this group. ClearProjectile and ClearAll add it themselves, while
    // the clicks into calibro and peso and the projectile list leave it standing.
    EmptyRows(out, {"ene", "pene", "cav", "penef", "peneos", "peneco"});
    Empty(out, {"velolimite", "tipo", "Palla", "Label57"});
}

// With from = 1 the muzzle entry is left to the caller. "Calcola" accepts 0 in the three later
// columns but asks for a muzzle velocity when it finds 0 there.
void ZeroVelocities(Effects& out, int from)
{
    for (int j = from; j < 4; ++j)
        out.push_back(SetText{std::string(VelocityBoxes[j]), "0"});
}

void SetCaptions(Effects& out, const CaptionRows& captions)
{
    // Labels and captions are paired by row and column, so DistanceCaptionLabels needs at least as
    // many rows as the profile's captions.
    for (std::size_t row = 0; row < captions.size(); ++row) {
        for (std::size_t j = 0; j < 4; ++j)
            out.push_back(SetText{std::string(DistanceCaptionLabels[row][j]),
                                  std::string(captions[row][j])});
    }
}

} // namespace

Effects CalibroClicked(const PenetrationProfile& profile)
{
    Effects out;
    Empty(out, {"calibro", "peso", "calib", "marca", "ball"});
    EmptyMainResults(out);
    // Empties the caption's text without changing whether the label is visible.
    if (profile.calibroClickEmptiesGramsCaption)
        Empty(out, {"Label10"});
    ZeroVelocities(out, 0);
    out.push_back(SetText{"indic", std::string(PersonalData)});
    return out;
}

Effects PesoClicked()
{
    Effects out;
    Empty(out, {"peso"});
    EmptyMainResults(out);
    ZeroVelocities(out, 0);
    return out;
}

Effects VelocitaClicked()
{
    Effects out;
    Empty(out, {"velocita"});
    // Only the material row goes here; the main results and velolimite keep their values.
    EmptyRows(out, {"penevar"});
    ZeroVelocities(out, 1);
    return out;
}

Effects ClearProjectile()
{
    Effects out;
    Empty(out, {"calibro", "peso", "calib", "marca", "ball"});
    EmptyMainResults(out);
    EmptyRows(out, {"penevar"});
    ZeroVelocities(out, 0);
    // Both windows write the prompt with the wider blanks here.
    out.push_back(SetText{"indic", std::string(PromptWideBlanks)});
    return out;
}

Effects ClearWoodResiduals()
{
    Effects out;
    EmptyRows(out, {"velorel", "eneresle"});
    Empty(out, {"speslegno"});
    return out;
}

Effects ClearIronResiduals()
{
    Effects out;
    EmptyRows(out, {"velores", "eneferes"});
    Empty(out, {"spesferro"});
    return out;
}

Effects ClearAll(const PenetrationProfile& profile)
{
    Effects out;
    Empty(out, {"calibro", "peso", "calib", "marca", "ball"});
    EmptyMainResults(out);
    EmptyRows(out, {"penevar"});
    // Reuses the frames' own clears, so a box added to a frame is emptied here as well.
    for (const Effect& e : ClearWoodResiduals())
        out.push_back(e);
    for (const Effect& e : ClearIronResiduals())
        out.push_back(e);
    Empty(out, {"Label64", "Label65", "Label66", "Label67"});
    ZeroVelocities(out, 0);
    // Hidden, not emptied: the text stays in the label, and CalculatePenetration and
    // ProjectileListChosen show it again.
    out.push_back(SetVisible{"Label10", false});
    out.push_back(SetText{"indic", std::string(profile.prompt)});
    // Uses the metre captions, whereas ProfileTexts writes the design captions into the same
    // labels.
    SetCaptions(out, profile.metreCaptions);
    return out;
}

Effects ProjectileListChosen()
{
    Effects out;
    Empty(out, {"calibro", "peso", "velocita", "calib", "marca", "ball"});
    EmptyMainResults(out);
    ZeroVelocities(out, 1);
    // Shows the label without setting its text.
    out.push_back(SetVisible{"Label10", true});
    out.push_back(SetText{"indic", std::string(FromList)});
    return out;
}

Effects ProfileTexts(const PenetrationProfile& profile)
{
    Effects out{SetText{"indic", std::string(profile.prompt)},
                SetText{"la", std::string(profile.laCaption)}};
    // The position in these arrays is the distance column: Label12 takes velocityCaptions[2] and
    // Label16 takes energyCaptions[2]. Reordering them would put captions on the wrong columns.
    const char* const velocityLabels[] = {"Label9", "Label11", "Label12", "Label13"};
    const char* const energyLabels[] = {"Label14", "Label15", "Label16", "Label17"};
    for (int j = 0; j < 4; ++j) {
        out.push_back(SetText{velocityLabels[j], std::string(profile.velocityCaptions[j])});
        out.push_back(SetText{energyLabels[j], std::string(profile.energyCaptions[j])});
    }
    SetCaptions(out, profile.designCaptions);
    return out;
}

} // namespace penetration
