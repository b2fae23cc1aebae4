/*
 * Holds the formulas without any checks: a zero divisor or an impossible power comes back as
 * infinity or NaN, and the calculations test their results for that before writing them.
 */
#include "penetration/penetration_model.h"

#include "core/units.h"

#include <cmath>

namespace penetration {

// 0.0298, 0.55295, 0.0078539, 0.194, 19620 and the others are the program's own constants,
// used as written.

double WoodPenetration(double mass, double calibre, double velocity)
{
    return ((mass * 0.0298) * std::pow(velocity, 1.5)) / std::pow(calibre, 2);
}

double IronPenetration(double energy, double calibre)
{
    return std::pow(std::pow(energy, 3) / std::pow(calibre, 5), 1.0 / 4.0) * 0.194;
}

double MaterialPenetration(double k, double mass, double calibre, double velocity)
{
    // The 1 added inside the logarithm makes a velocity of 0 give 0; at 100 m/s the logarithm is
    // that of 1.5.
    return ((k * 0.55295) * (mass / std::pow(calibre, 2))) *
           std::log(std::pow(velocity / 100, 2) * 0.5 + 1) * 100;
}

double SectionalDensity(double mass, double calibre)
{
    return mass / (std::pow(calibre, 2) * 0.0078539);
}

double SkinThresholdVelocity(double sectionalDensity)
{
    return 125 * (1 / sectionalDensity) + 22;
}

double TissuePenetration(double sectionalDensity, double velocity, double threshold)
{
    // Density 12.73, velocity 400 and threshold 31.8 give 29.3 x log(7.36), about 58.5 cm.
    return (2.3 * sectionalDensity) * std::log((velocity - threshold) / 50);
}

double BonePenetration(double cost, double mass, double calibre, double velocity)
{
    return ((cost * 10) * (mass / calibre)) * std::pow((velocity - 60) / 100, 2);
}

double WoodResidualVelocity(double penetration, double thickness, double calibre, double grains)
{
    const double d2 = std::pow(calibre, 2);
    const double q = (penetration - thickness) * d2;
    const double k = grains * GramPerGrain * 0.0298;
    // A thickness greater than the penetration makes q negative, and pow then returns NaN.
    return std::pow(q / k, 1 / 1.5);
}

double IronResidualVelocity(double penetration, double thickness, double calibre, double grains)
{
    // Solves IronPenetration for the energy. It expects a penetration no smaller than the
    // thickness, because the fourth power drops the sign of the difference.
    const double t = std::pow((penetration - thickness) / 0.194, 4);
    const double energy = std::pow(std::pow(calibre, 5) * t, 1.0 / 3.0);
    const double mass = grains * GramPerGrain;
    return std::pow(energy * 19620 / mass, 0.5);
}

} // namespace penetration
