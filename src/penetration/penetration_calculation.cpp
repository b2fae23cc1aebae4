/*
 * Turns the entry texts into a list of effects and touches no window itself. CalculatePenetration
 * sends the texts through CheckEntries, which yields either numbers or the effects of a refusal,
 * then fills a four-column array per quantity and appends what BodyStep returns. The arrays are
 * tested as a whole before the first write, while BodyStep stops at the first column it cannot
 * compute and keeps the earlier ones. Iron and tissue are computed from values read back as their
 * boxes show them, so a change of mask can change results.
 */
#include "penetration/penetration_calculation.h"

#include "core/checks.h"
#include "core/numbers.h"
#include "core/units.h"
#include "penetration/penetration_model.h"

#include <cmath>
#include <variant>

namespace penetration {

namespace {

constexpr std::string_view TooLowTitle = "Valore eccesivamente basso";
constexpr std::string_view SmallCalibreCause = "Il calibro è inferiore od uguale a 1 mm";
constexpr std::string_view ThresholdTitle = "ATTENZIONE Impossibile completare il calcolo";
constexpr std::string_view OneVelocityLine =
    "Se si vuole immettere una sola velocità digitarla in V0";

Message Missing(std::string_view text)
{
    return {std::string(MissingNumberTitle), std::string(text), Icon::Exclamation};
}

std::string ThresholdText(int column)
{
    // Column 0 reads "Velocità iniziale troppo bassa"; column 1 gives "v100 " with its own blank,
    // so two blanks stand before "troppo".
    const std::string velocity =
        column == 0 ? std::string("iniziale") : "v" + std::to_string(column * 100) + " ";
    return "Velocità " + velocity +
           " troppo bassa  o peso palla eccessivamente basso per il calcolo della penetrazione "
           "nei tessuti corporei";
}

// As CheckEntries returns it: calibre above 1, grains above 0, muzzle velocity above 0 and the
// other three at least 0.
struct Projectile
{
    double calibre = 0;
    double grains = 0;
    std::array<double, 4> velocity{};
};

// The check chain of "Calcola". A pasted negative weight or velocity fails at its own check.
std::variant<Projectile, Effects> CheckEntries(const PenetrationProfile& profile,
                                               const ProjectileEntries& in)
{
    Projectile p;
    const std::optional<double> calibre = ParseNumber(in.calibro);
    // Compares the text, not the number: "0" counts as a missing calibre, while "0,0" goes on to
    // the box for 1 mm or less.
    if (!calibre || in.calibro == "0")
        return Effects{Missing(CalibreMissing)};
    if (*calibre <= 1)
        return Effects{PossibleCausesBox({std::string(profile.inchesCause),
                                          std::string(SmallCalibreCause)},
                                         Icon::Exclamation, TooLowTitle),
                       SetText{"calibro", ""}};
    p.calibre = *calibre;
    const std::optional<double> grains = ParseNumber(in.peso);
    if (!grains || *grains <= 0)
        return Effects{Missing(WeightMissing)};
    p.grains = *grains;
    for (int j = 0; j < 4; ++j) {
        const std::optional<double> v = ParseNumber(in.velocities[j]);
        if (!v || *v < 0)
            return Effects{Missing(j == 0 ? std::string(MuzzleMissing) : VelocityMissing(j))};
        // Zero is refused for the muzzle only. In the later columns it is a valid entry, and
        // BodyStep decides what it writes.
        if (j == 0 && *v == 0)
            return Effects{Missing(std::string(profile.v0FirstLine) + "\r\n" +
                                   std::string(OneVelocityLine))};
        p.velocity[j] = *v;
    }
    return p;
}

bool AllFinite(const std::array<double, 4>& values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

void WriteRow(Effects& out, std::string_view base, const std::array<double, 4>& values)
{
    for (int j = 0; j < 4; ++j)
        out.push_back(SetText{ColumnBox(base, j), NumberToText(values[j])});
}

void EmptyBody(Effects& out, int from)
{
    // With from = 2 this empties peneco200, peneco300, peneos200 and peneos300, in that order.
    for (const char* base : {"peneco", "peneos"}) {
        for (int j = from; j < 4; ++j)
            out.push_back(SetText{ColumnBox(base, j), ""});
    }
}

} // namespace

std::string ColumnBox(std::string_view base, int column)
{
    std::string name(base);
    if (column > 0)
        name += std::to_string(column * 100);
    return name;
}

std::string_view ColumnMask(const PenetrationProfile& profile, std::string_view base,
                            int column)
{
    // The order of the tests matters: velorel, velores and velolimite are settled before the rule
    // that gives the later columns ZeroMask, so the names after that rule are reached for column 0
    // only.
    if (base == "velorel")
        return column <= 1 ? profile.smallValueMask : WideMask;
    if (base == "velores" || base == "velolimite")
        return WideMask;
    if (column > 0)
        return ZeroMask;
    if (base == "ene")
        return WideMask;
    if (base == "pene" || base == "cav" || base == "peneos" || base == "peneco")
        return profile.smallValueMask;
    return ZeroMask;  // eneresle, penef, eneferes, penevar
}

std::string VelocityMissing(int column)
{
    return "Bisogna indicare la velocità a metri " + std::to_string(column * 100) +
           " o indicare il numero 0";
}

Effects BodyStep(double mass, double calibre, const std::array<double, 4>& velocity,
                 double cost, ZeroColumn zero)
{
    Effects out;
    // For 10 g and 10 mm the density is about 12.73 and the threshold 125 / 12.73 + 22, about 31.8
    // m/s. A density of 0 makes the threshold infinite.
    const double density = SectionalDensity(mass, calibre);
    const double threshold = SkinThresholdVelocity(density);
    const std::optional<double> shown = ShownValueReadBack(threshold, WideMask);
    // Returns the message alone, with no write before it. CalculatePenetration recognises this
    // case by that single effect, so nothing may be added to it.
    if (!std::isfinite(threshold) || !shown)
        return {CannotCalculate()};
    out.push_back(SetText{"velolimite", NumberToText(threshold)});
    // Each column is written before the next is looked at, so a stop leaves the earlier results
    // standing. With velocities 400, 300, 0 and 200 the third column ends the step and the 200 is
    // not evaluated.
    for (int j = 0; j < 4; ++j) {
        const double v = velocity[j];
        // A muzzle velocity of 0 does not enter here; it goes on to the threshold test.
        if (j >= 1 && v == 0) {
            if (zero == ZeroColumn::Empty) {
                EmptyBody(out, j);
                return out;
            }
            for (const char* base : {"peneco", "peneos"}) {
                for (int c = j; c < 4; ++c)
                    out.push_back(SetText{ColumnBox(base, c), "0"});
            }
            return out;
        }
        // Equal counts as too low: the tissue formula needs v above the threshold.
        if (v <= *shown) {
            // Replaces the threshold written before the loop, so this effect has to come after
            // that one.
            out.push_back(SetText{"velolimite", "0"});
            EmptyBody(out, j);
            out.push_back(Message{std::string(ThresholdTitle), ThresholdText(j),
                                  Icon::Exclamation});
            return out;
        }
        const double tissue = TissuePenetration(density, v, *shown);
        const double bone = BonePenetration(cost, mass, calibre, v);
        // Tested before either box is written, so a column gets both values or neither.
        if (!std::isfinite(tissue) || !std::isfinite(bone)) {
            EmptyBody(out, j);
            out.push_back(CannotCalculate());
            return out;
        }
        out.push_back(SetText{ColumnBox("peneco", j), NumberToText(tissue)});
        out.push_back(SetText{ColumnBox("peneos", j), NumberToText(bone)});
    }
    return out;
}

Effects CalculatePenetration(const PenetrationProfile& profile, const ProjectileEntries& in)
{
    const auto checked = CheckEntries(profile, in);
    // The Effects alternative is a refusal, already complete with its message.
    if (const auto* refused = std::get_if<Effects>(&checked))
        return *refused;
    const Projectile& p = std::get<Projectile>(checked);
    const std::optional<double> k = ParseNumber(in.k);
    const std::optional<double> cost = ParseNumber(in.cost);
    if (!k || !cost)
        return {CannotCalculate()};

    const double mass = p.grains * GramPerGrain;
    const double d = p.calibre;
    std::array<double, 4> energy{}, wood{}, cavity{}, iron{}, material{};
    // Zero velocities are computed like the others: wood gives 0 through the power and material
    // gives 0 through log(1).
    for (int j = 0; j < 4; ++j) {
        const double v = p.velocity[j];
        energy[j] = EnergyKgm(mass, v);
        // The iron formula works from the energy as its box shows it.
        const std::optional<double> shown =
            ShownValueReadBack(energy[j], ColumnMask(profile, "ene", j));
        wood[j] = WoodPenetration(mass, d, v);
        cavity[j] = WeigelCavity(v);
        // NaN stands for an energy that could not be read back, so the finite check below catches
        // it too.
        iron[j] = shown ? IronPenetration(*shown, d) : std::nan("");
        material[j] = MaterialPenetration(*k, mass, d, v);
    }
    if (!std::isfinite(mass) || !AllFinite(energy) || !AllFinite(wood) || !AllFinite(cavity) ||
        !AllFinite(iron) || !AllFinite(material))
        return {CannotCalculate()};
    // Computed before the output is assembled, so that a failed threshold can replace the whole
    // result. A velocity that is too low returns several effects, and those are appended after the
    // other rows.
    const Effects body = BodyStep(mass, d, p.velocity, *cost, ZeroColumn::WriteZero);
    if (body.size() == 1 && std::holds_alternative<Message>(body.front()))
        return body;  // the threshold itself is not finite

    Effects out{SetVisible{"Label10", true}};
    // An empty caption in the profile leaves the label's text as it is; the label is shown either
    // way.
    if (!profile.gramsCaption.empty())
        out.push_back(SetText{"Label10", std::string(profile.gramsCaption)});
    out.push_back(SetText{"Label57", NumberToText(mass)});
    WriteRow(out, "ene", energy);
    WriteRow(out, "pene", wood);
    WriteRow(out, "cav", cavity);
    WriteRow(out, "penef", iron);
    WriteRow(out, "penevar", material);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace penetration
