#include "conversions/aria_density.h"

#include "core/checks.h"
#include "core/numbers.h"

#include <cmath>
#include <optional>

namespace conversions {
namespace {

constexpr std::string_view AltText = "Bisogna indicare l'altitudine in metri";
constexpr std::string_view TempText = "Bisogna indicare la temperatura in gradi °C";

// 1013.25 mb at sea level, falling with an e-folding height of 7.99 km. The base 2.718 is the
// program's own and is meant; so are 1.3322 and 273 below.
double Pressure(double h)
{
    return 1013.25 * std::pow(2.718, -h / 1000 / 7.99);
}

// P in mb (as shown), T in °C. This window takes the temperature typed as the temperature at
// the altitude, and evaluates in its own order: P / 1.3322 × 0.465, then the division by the
// absolute temperature.
std::optional<double> Density(double shownPressure, double temperature)
{
    const double divisor = 273 + temperature;
    if (divisor == 0.0)
        return std::nullopt;
    const double rho = (shownPressure / 1.3322 * 0.465) / divisor;
    if (!std::isfinite(rho))
        return std::nullopt;
    return rho;
}

} // namespace

Effects CalculateAria(const AriaEntries& in)
{
    if (auto m = MissingNumberCheck(in.alt, AltText))
        return {*m};
    if (auto m = MissingNumberCheck(in.temp, TempText))
        return {*m};
    const double h = ParseNumber(in.alt).value_or(0);
    const double t = ParseNumber(in.temp).value_or(0);

    const double p = Pressure(h);
    if (!std::isfinite(p))
        return {SetText{"mb", ""}, SetText{"dens", ""}, CannotCalculate()};
    const SetText mb{"mb", NumberToText(p)};
    const double T = t - 0.0257;
    // The density is worked from the pressure as its box shows it, to three decimals.
    const std::optional<double> shown = ShownValueReadBack(p, AriaMask);
    const std::optional<double> rho = shown ? Density(*shown, T) : std::nullopt;
    if (!rho)
        return {mb, SetText{"dens", ""}, CannotCalculate()};
    return {mb, SetText{"dens", NumberToText(*rho)}};
}

} // namespace conversions
