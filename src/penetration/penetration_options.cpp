/*
 * Recomputes one group of boxes when an option is chosen, without repeating the whole calculation.
 * JacketedWood and LeadWood write the pene row; SelectBodyType and SelectMaterial first store
 * their coefficient and then recompute the body or the material values. The first two write
 * nothing but a message when refused, while the other two keep the coefficient write ahead of the
 * message. The checks run in the order calibre, weight, velocities, and the first failure ends the
 * action.
 */
#include "penetration/penetration_options.h"

#include "core/checks.h"
#include "core/numbers.h"
#include "core/units.h"
#include "penetration/penetration_model.h"

#include <cmath>
#include <optional>

namespace penetration {

namespace {

Message Missing(std::string_view text)
{
    return {std::string(MissingNumberTitle), std::string(text), Icon::Exclamation};
}

std::string VelocityText(int column)
{
    return column == 0 ? std::string(MuzzleMissing) : VelocityMissing(column);
}

// The velocities as numbers, or the message of the first one that is not.
std::optional<Message> ReadVelocities(const ProjectileEntries& in, std::array<double, 4>& out,
                                      bool refuseNegative)
{
    // Stops at the first refused entry, with out filled only up to it, so callers use the array
    // only when no message comes back.
    for (int j = 0; j < 4; ++j) {
        const std::optional<double> v = ParseNumber(in.velocities[j]);
        if (!v || (refuseNegative && *v < 0))
            return Missing(VelocityText(j));
        out[j] = *v;
    }
    return std::nullopt;
}

bool AllFinite(const std::array<double, 4>& values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

Effects WriteRow(std::string_view base, const std::array<double, 4>& values)
{
    Effects out;
    for (int j = 0; j < 4; ++j)
        out.push_back(SetText{ColumnBox(base, j), NumberToText(values[j])});
    return out;
}

void Append(Effects& out, const Effects& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

} // namespace

Effects JacketedWood(const ProjectileEntries& in)
{
    const std::optional<double> d = ParseNumber(in.calibro);
    // Refuses zero and below but has no 1 mm limit, unlike "Calcola". A muzzle velocity of 0 is
    // accepted here too.
    if (!d || *d <= 0)
        return {Missing(CalibreMissing)};
    const std::optional<double> w = ParseNumber(in.peso);
    if (!w || *w <= 0)
        return {Missing(WeightMissing)};
    std::array<double, 4> v{};
    if (const auto refused = ReadVelocities(in, v, true))
        return {*refused};
    const double mass = *w * GramPerGrain;
    std::array<double, 4> wood{};
    for (int j = 0; j < 4; ++j)
        wood[j] = WoodPenetration(mass, *d, v[j]);
    if (!AllFinite(wood))
        return {CannotCalculate()};
    return WriteRow("pene", wood);
}

Effects LeadWood(std::string_view calibro, const std::array<std::string, 4>& wood)
{
    // The calibre only has to be a number; its value plays no part in the result.
    if (!ParseNumber(calibro))
        return {Missing("Scegliere prima il proiettile o immettere i propri dati")};
    std::array<double, 4> lowered{};
    for (int j = 0; j < 4; ++j) {
        const std::optional<double> x = ParseNumber(wood[j]);
        if (!x)
            return {Missing("Eseguire prima i calcoli")};
        // Takes off a fifth: 30 gives r = 6 and a lowered value of 24. It starts from the values
        // handed in, not from weight and velocity, so 24 handed in again gives 19.2.
        const double r = *x / 100 * 20;
        lowered[j] = *x - r;
    }
    // Reached only when the four texts were numbers, so the row is never lowered in part.
    return WriteRow("pene", lowered);
}

Effects SelectBodyType(std::string_view coefficient, const ProjectileEntries& in)
{
    // Put in first so that the chosen coefficient is stored even when a check below refuses the
    // entries.
    Effects out{SetText{"cost", std::string(coefficient)}};
    const std::optional<double> d = ParseNumber(in.calibro);
    // A zero calibre would be a divisor in the density, and a zero weight would make the skin
    // threshold infinite.
    if (!d || *d == 0) {
        out.push_back(Missing(CalibreMissing));
        return out;
    }
    const std::optional<double> w = ParseNumber(in.peso);
    if (!w || *w == 0) {
        out.push_back(Missing(WeightMissing));
        return out;
    }
    std::array<double, 4> v{};
    // Negative velocities pass here. With a positive weight they lie below the skin threshold, so
    // BodyStep answers them with its own message.
    if (const auto refused = ReadVelocities(in, v, false)) {
        out.push_back(*refused);
        return out;
    }
    const std::optional<double> cost = ParseNumber(coefficient);
    if (!cost) {
        out.push_back(CannotCalculate());
        return out;
    }
    // With ZeroColumn::Empty a zero velocity at 200 metres leaves the boxes for 200 and 300 empty,
    // where "Calcola" writes "0".
    Append(out, BodyStep(*w * GramPerGrain, *d, v, *cost, ZeroColumn::Empty));
    return out;
}

Effects SelectMaterial(std::string_view coefficient, const ProjectileEntries& in)
{
    Effects out{SetText{"k", std::string(coefficient)}};
    const std::optional<double> d = ParseNumber(in.calibro);
    if (!d || *d == 0) {
        out.push_back(Missing(CalibreMissing));
        return out;
    }
    // Only the text "0" is a missing weight here: "0,0" computes zeros.
    const std::optional<double> w = ParseNumber(in.peso);
    if (!w || in.peso == "0") {
        out.push_back(Missing(WeightMissing));
        return out;
    }
    std::array<double, 4> v{};
    // Negative velocities pass here as well; the material formula squares the velocity, so the
    // sign has no effect.
    if (const auto refused = ReadVelocities(in, v, false)) {
        out.push_back(*refused);
        return out;
    }
    const std::optional<double> k = ParseNumber(coefficient);
    std::array<double, 4> material{};
    // A coefficient that is not a number becomes NaN in each column, so one finite check covers it
    // together with overflowing results.
    for (int j = 0; j < 4; ++j)
        material[j] = k ? MaterialPenetration(*k, *w * GramPerGrain, *d, v[j]) : std::nan("");
    if (!AllFinite(material)) {
        out.push_back(CannotCalculate());
        return out;
    }
    Append(out, WriteRow("penevar", material));
    return out;
}

} // namespace penetration
