/*
 * Works out what velocity and energy a projectile keeps behind wood or iron, from the texts shown
 * in the window. All entries are checked first, then the four distance columns are taken from the
 * muzzle outwards until one no longer gets through. Results are collected as effects and returned,
 * so nothing is written to the window here and a refusal returns its message alone.
 */
#include "penetration/penetration_residuals.h"

#include "core/checks.h"
#include "core/numbers.h"
#include "core/units.h"
#include "penetration/penetration_calculation.h"
#include "penetration/penetration_model.h"

#include <cmath>
#include <optional>

namespace penetration {

namespace {

Message Missing(std::string_view text)
{
    return {std::string(MissingNumberTitle), std::string(text), Icon::Exclamation};
}

constexpr std::string_view NotComputed = "Bisogna prima eseguire i calcoli";

// The two velocity and energy names are base names; ColumnBox turns them into the box of a given
// column.
struct FrameBoxes
{
    const char* velocity;
    const char* energy;
    const char* thicknessMissing;
};

FrameBoxes BoxesOf(ResidualFrame frame)
{
    if (frame == ResidualFrame::Wood)
        return {"velorel", "eneresle", "Bisogna indicare lo spessore del legno"};
    return {"velores", "eneferes", "Bisogna indicare lo spessore del ferro"};
}

} // namespace

Effects CalculateResiduals(const PenetrationProfile& profile, ResidualFrame frame,
                           const ResidualEntries& in)
{
    const FrameBoxes boxes = BoxesOf(frame);
    const std::optional<double> s = ParseNumber(in.thickness);
    if (!s)
        return {Missing(boxes.thicknessMissing)};
    // The wood value at the muzzle is tested for the iron frame too, as the sign that a
    // calculation has been done.
    if (!ParseNumber(in.pene))
        return {Missing(NotComputed)};
    // Each column is read as shown; a row of this frame must hold numbers throughout.
    std::array<double, 4> p{};
    for (int j = 0; j < 4; ++j) {
        const std::optional<double> shown = ParseNumber(in.penetrations[j]);
        if (!shown)
            return {Missing(NotComputed)};
        p[j] = *shown;
    }
    // Past this point the muzzle column is known to reach the thickness, which is why the loop
    // tests for a stop only from column 1.
    if (p[0] < *s)
        return {Message{"Attenzione", "Valore eccessivo ", Icon::Exclamation}};
    const std::optional<double> d = ParseNumber(in.calibro);
    if (!d || *d <= 0)
        return {Missing(CalibreMissing)};
    const std::optional<double> w = ParseNumber(in.peso);
    if (!w || *w <= 0)
        return {Missing(WeightMissing)};

    Effects out;
    for (int j = 0; j < 4; ++j) {
        // With 30, 22, 9 and 12 shown and a thickness of 10, columns 0 and 1 are computed and
        // columns 2 and 3 are stopped: the 12 is not looked at any more. A penetration equal to
        // the thickness still goes to the formula.
        if (j >= 1 && p[j] < *s) {
            for (int c = j; c < 4; ++c)
                out.push_back(SetText{ColumnBox(boxes.velocity, c), "stopped"});
            for (int c = j; c < 4; ++c)
                out.push_back(SetText{ColumnBox(boxes.energy, c), "0"});
            break;
        }
        const double v = frame == ResidualFrame::Wood ? WoodResidualVelocity(p[j], *s, *d, *w)
                                                      : IronResidualVelocity(p[j], *s, *d, *w);
        // The energy is worked from the velocity as its box shows it.
        const std::optional<double> shown =
            std::isfinite(v) ? ShownValueReadBack(v, ColumnMask(profile, boxes.velocity, j))
                             : std::nullopt;
        // NaN stands for a velocity that could not be read back, so the one test below catches
        // both cases. Returning there drops the columns already collected.
        const double energy = shown ? EnergyKgm(*w * GramPerGrain, *shown) : std::nan("");
        if (!std::isfinite(energy))
            return {CannotCalculate()};
        out.push_back(SetText{ColumnBox(boxes.velocity, j), NumberToText(v)});
        out.push_back(SetText{ColumnBox(boxes.energy, j), NumberToText(energy)});
    }
    return out;
}

} // namespace penetration
