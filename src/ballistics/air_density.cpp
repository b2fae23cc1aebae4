/*
 * Computes air density from altitude and temperature and, from two velocities measured a known
 * distance apart, a chain of drag and ballistic figures. ProjectileCoefficients runs the steps in
 * order of need: Cx gives K and K the flight time; Cx with Siacci's value gives the form value and
 * then the ballistic coefficient; Mayevski's value with the flight time gives the form factor. A
 * failed step travels on as an empty optional, made by Divide or Finite, and no state is kept
 * between calls.
 */
#include "ballistics/air_density.h"

#include "core/numbers.h"
#include "core/units.h"

#include <cmath>

namespace ballistics {
namespace {

std::optional<double> Finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// A quotient whose divisor is zero fails, as it did in the original arithmetic, even where the
// floating-point result would be an infinity or a harmless zero.
std::optional<double> Divide(double numerator, double divisor)
{
    if (divisor == 0.0 || !std::isfinite(divisor))
        return std::nullopt;
    return Finite(numerator / divisor);
}

// One row of a piecewise power law: for a velocity over `above` the value is a * v^n.
struct MayevskiBand
{
    double above;
    double a;
    double n;
};

// Each band holds from just above its lower limit: 240 itself is still band 1.
constexpr MayevskiBand MayevskiBands[] = {
    {800, 0.713, 1.55},       {550, 0.2616, 1.7}, {419, 0.0394, 2},
    {375, 0.09404e-3, 3},     {295, 0.06709e-8, 5}, {240, 0.05834e-3, 3},
    {0, 0.014, 2},
};

// Gives a value as its box would hold it, so that later steps work with the figure the user sees.
// An empty value stays empty.
std::optional<double> Shown(std::optional<double> value, std::string_view mask)
{
    if (!value || mask.empty())
        return value;
    return ShownValueReadBack(*value, mask);
}

} // namespace

std::optional<Air> AirDensity(double h, double t)
{
    // 2.718, 1.3322 and 273 are the program's own constants, used as written.
    const double p = 1013.25 * std::pow(2.718, -h / 1000 / 7.99);
    const double temperature = t - (0.0065 * h + 0.0257);
    if (!std::isfinite(p) || !std::isfinite(temperature))
        return std::nullopt;
    // At altitude 0 and 15 °C the pressure is 1013.25 and the temperature 14.9743, which gives a
    // density of about 1.228. A temperature of exactly -273 makes the divisor zero and fails.
    const std::optional<double> rho = Divide(p * 0.465 / 1.3322, temperature + 273);
    if (!rho)
        return std::nullopt;
    return Air{p, temperature, *rho};
}

std::optional<double> AerodynamicCoefficient(double d, double m, double v0, double v1, double L,
                                             double rho)
{
    // The logarithms need both velocities above zero. Their order is not checked: equal velocities
    // give 0 and a v1 above v0 gives a negative coefficient.
    if (v0 <= 0 || v1 <= 0)
        return std::nullopt;
    const std::optional<double> divisor = Divide(0.000392699 * rho * d * d * L, m);
    if (!divisor)
        return std::nullopt;
    return Divide(std::log(v0) - std::log(v1), *divisor);
}

std::optional<double> CoefficientK(double shownCx, double d, double m, double rho)
{
    // 2546.479 is the reciprocal of the 0.000392699 used for Cx, so with an unrounded Cx this
    // comes to ln(v0 / v1) / L. For 800 and 700 m/s over 100 m, K is about 0.001335.
    return Divide(shownCx * d * d * rho, 2546.479 * m);
}

std::optional<double> SiacciFormValue(double shownCx, double v0, double rho, double siacci)
{
    return Divide(shownCx * std::pow(v0 / 340, 2) * rho, 2 * (siacci / 100) * v0);
}

std::optional<double> BallisticCoefficientBase(double m, double iS, double d)
{
    // Divided in two steps so that a zero form value and a zero calibre each fail on their own.
    const std::optional<double> ratio = Divide(m, iS);
    if (!ratio)
        return std::nullopt;
    return Divide(1.422 * *ratio, d * d);
}

std::optional<double> FormFactor(double m, double v0, double v1, double mayevski, double d,
                                 double flightTime)
{
    // 9.81 and 3.14 as the program always had them; the radius in metres, the mass in kg.
    return Divide((m / 1000) * (v0 - v1),
                  mayevski * 9.81 * 3.14 * std::pow(d / 2000, 2) * flightTime);
}

std::optional<double> FlightTime(double K, double v0, double x)
{
    // A K of 0 fails here, although the time would then tend to x / v0. With K 0.001335, 800 m/s
    // and 100 m the result is about 0.134 s, against 0.125 s at constant speed.
    const std::optional<double> factor = Divide(1, v0 * K);
    if (!factor)
        return std::nullopt;
    return Finite(*factor * (std::exp(K * x) - 1));
}

std::optional<double> SiacciFunction(double v)
{
    const double first = 0.2002 * v - 48.05;
    // The root's argument is at least 9.6, so it is never negative.
    const double second = std::sqrt(std::pow(0.1648 * v - 47.95, 2) + 9.6);
    // The even power keeps the divisor at 371 or more; the division fails only for extreme
    // velocities that overflow.
    const std::optional<double> third = Divide(0.0442 * v * (v - 300), std::pow(v / 200, 10) + 371);
    if (!third)
        return std::nullopt;
    return Finite(first + second + *third);
}

std::optional<double> MayevskiLaw(double v)
{
    // The rows run from the highest limit down and the first match wins, so their order matters.
    // 600 m/s passes over 800, matches 550 and gives 0.2616 * 600^1.7, about 13820.
    for (const MayevskiBand& band : MayevskiBands) {
        if (v > band.above)
            return Finite(band.a * std::pow(v, band.n));
    }
    return std::nullopt;
}

std::optional<double> ImperialSectionalDensity(double m, double d)
{
    // 0.7 rounds the exact unit factor of about 0.703, so the result lies some 0.4 % above that of
    // the inch version for the same projectile.
    return Divide(m, d * d * 0.7);
}

std::optional<double> ImperialSectionalDensityInches(double grains, double inches)
{
    return Divide(grains, inches * inches * 7000);
}

Coefficients ProjectileCoefficients(double d, double m, double v0, double v1, double L,
                                    double rho, std::string_view cxMask, std::string_view kMask)
{
    Coefficients c;
    c.inches = d * InchPerMm;
    c.grains = m * GrainPerGram;
    c.cx = AerodynamicCoefficient(d, m, v0, v1, L, rho);
    // c.cx keeps the full value, while this local copy, rounded by the mask, feeds K and the form
    // value. K is treated the same way for the flight time.
    const std::optional<double> cx = Shown(c.cx, cxMask);
    if (cx)
        c.k = CoefficientK(*cx, d, m, rho);
    const std::optional<double> k = Shown(c.k, kMask);
    if (k)
        c.flightTime = FlightTime(*k, v0, L);
    c.siacci = SiacciFunction(v0);
    if (cx && c.siacci)
        c.formValue = SiacciFormValue(*cx, v0, rho, *c.siacci);
    if (c.formValue) {
        if (const std::optional<double> b = BallisticCoefficientBase(m, *c.formValue, d))
            c.ballistic = *b / 1000;
    }
    c.meanVelocity = Finite((v0 + v1) / 2);
    if (c.meanVelocity)
        c.mayevski = MayevskiLaw(*c.meanVelocity);
    // Depends on both branches, so it has to come after the flight time and the Mayevski value.
    if (c.mayevski && c.flightTime)
        c.formFactor = FormFactor(m, v0, v1, *c.mayevski, d, *c.flightTime);
    c.sectionalDensity = ImperialSectionalDensity(m, d);
    return c;
}

} // namespace ballistics
