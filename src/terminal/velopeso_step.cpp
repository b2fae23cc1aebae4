#include "terminal/velopeso_step.h"

#include "core/checks.h"
#include "core/numbers.h"
#include "core/units.h"

#include <cmath>

namespace terminal {

const UnitSystemInstance VelopesoUnits{
    .unitLabels = {{"Label3", "Grammi", "Grammi", "Grani"},
                   {"Label5", "Kgm", "kgm", "ft-lb"},
                   {"Label7", " m/s", "m/s", " fps"},
                   {"Label12", "m/s", "m/s", " fps"},
                   {"Label10", "Kgm", "kgm", "ft-lb"},
                   {"Label8", " Grammi", "Grammi", " Grani"}},
    .decimal = {.option = "Option1",
                .emptied = {"peso", "ene", "velo2", "ene2", "velo", "peso2", "Label15",
                            "label14"}},
    // The m/s echo of an earlier anglo-saxon velocity stays.
    .angloSaxon = {.option = "Option2",
                   .emptied = {"peso", "ene", "velo2", "ene2", "velo", "peso2"}},
};

namespace {

constexpr std::string_view PesoText = "Bisogna indicare il peso.";
constexpr std::string_view EneText = "Bisogna indicare l'energia.";

Message MissingNumber(std::string_view text)
{
    return {std::string(MissingNumberTitle), std::string(text), Icon::Exclamation};
}

} // namespace

Effects CalculateVelocity(const VelocityEntries& in, UnitSystem system)
{
    // Beyond the two checks, a weight of zero would divide by zero and a negative weight or
    // energy has no square root: each is refused as its entry's own check refuses it.
    const std::optional<double> weight = ParseNumber(in.peso);
    if (!weight || *weight <= 0)
        return {MissingNumber(PesoText)};
    const std::optional<double> energy = ParseNumber(in.ene);
    if (!energy || *energy < 0)
        return {MissingNumber(EneText)};
    const double m = *weight;
    const double e = *energy;

    if (system == UnitSystem::Decimal) {
        const double v = std::sqrt(e / m * 2000.0 / KgmPerJouleShort);
        if (!std::isfinite(v))
            return {CannotCalculate()};
        return {SetText{"velo", NumberToText(v)}};
    }
    const double v = std::sqrt((e * KgmPerFtLb) / (m * GramPerGrain) * 2000.0 / KgmPerJouleShort);
    if (!std::isfinite(v * FootPerMetre))
        return {CannotCalculate()};
    return {SetText{"velo", NumberToText(v * FootPerMetre)}, SetText{"label14", "m/s"},
            SetText{"Label15", NumberToText(v)}};
}

Effects CalculateWeight(const WeightEntries& in, UnitSystem system)
{
    // A velocity of zero passes its check but divides by zero: it is refused the same way.
    const std::optional<double> velocity = ParseNumber(in.velo2);
    if (!velocity || *velocity == 0)
        return {MissingNumber("Bisogna indicare la velocità.")};
    if (auto refused = MissingNumberCheck(in.ene2, EneText))
        return {*refused};
    const double v = *velocity;
    const double e = ParseNumber(in.ene2).value_or(0);

    double weight = 0;  // g or grains
    if (system == UnitSystem::Decimal) {
        weight = e * 2000.0 / (v * v) / KgmPerJouleShort;
    } else {
        const double metres = v * MetrePerFoot;
        weight = (e * KgmPerFtLb * 2000.0) / (metres * metres) / KgmPerJouleShort * GrainPerGram;
    }
    if (!std::isfinite(weight))
        return {CannotCalculate()};
    return {SetText{"peso2", NumberToText(weight)}};
}

} // namespace terminal
