#include "terminal/energia_step.h"

#include "core/checks.h"
#include "core/numbers.h"
#include "core/units.h"

#include <cmath>
#include <optional>

namespace terminal {
namespace {

// The kilogram-metres of the mode, with the factors in the order the window has always applied
// them: weight times the squared velocity, divided by 2000, times 0.10197.
double Kgm(double m, double v, EnergyMode mode)
{
    switch (mode) {
    case EnergyMode::GramsMetres:
        return EnergyKgm(m, v);
    case EnergyMode::GrainsMetres:
        return m * GramPerGrain * (v * v) / 2000.0 * KgmPerJouleShort;
    case EnergyMode::GrainsFeet:
        break;
    }
    const double metres = v * MetrePerFoot;
    return m * GramPerGrain * (metres * metres) / 2000.0 * KgmPerJouleShort;
}

// Only the third mode, with its velocity in feet per second, uses the short factor.
double FtLbFactor(EnergyMode mode)
{
    return mode == EnergyMode::GrainsFeet ? FtLbPerKgmShort : FtLbPerKgm;
}

} // namespace

Effects CalculateEnergia(const EnergiaEntries& in, EnergyMode mode)
{
    if (auto refused = MissingNumberCheck(in.pesoa, "Bisogna indicare il peso"))
        return {*refused};
    if (auto refused = MissingNumberCheck(in.velocita, "Bisogna indicare la velocità.",
                                          ZeroText::Allowed, "Manca Unità"))
        return {*refused};
    const double m = ParseNumber(in.pesoa).value_or(0);
    const double v = ParseNumber(in.velocita).value_or(0);

    const double kgm = Kgm(m, v, mode);
    const std::optional<double> shown =
        std::isfinite(kgm) ? ShownValueReadBack(kgm, EnergiaMask) : std::nullopt;
    // Joules are the largest of the three: when they are finite, so is the rest.
    if (!shown || !std::isfinite(*shown * JoulePerKgm))
        return {CannotCalculate()};
    return {
        SetText{"energiak", NumberToText(kgm)},
        SetText{"energiaj", NumberToText(*shown * JoulePerKgm)},
        SetText{"energiaf", NumberToText(*shown * FtLbFactor(mode))},
    };
}

} // namespace terminal
