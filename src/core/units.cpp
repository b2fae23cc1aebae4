/*
 * A power law: at 400 m/s, 0.00234 x 8000 = 18.72.
 */
#include "core/units.h"

#include <cmath>

double WeigelCavity(double velocity)
{
    return 0.00234 * std::pow(velocity, 1.5);
}
