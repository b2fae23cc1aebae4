#pragma once

// Down-range velocity of a bullet from its muzzle velocity and its G1 ballistic coefficient, with
// the standard G1 drag function in the Army Standard Metro atmosphere (59 °F, 29.53 inHg,
// 0.0751265 lb/ft³, speed of sound 1116.45 ft/s) in which makers state G1 coefficients. The path
// is taken as flat: over the short distances of the cartridge tables the drop changes the
// velocity by far less than a foot per second. Plain C++.

#include <vector>

namespace database {

// Velocities in ft/s at each of the ascending distances in yards, rounded to the nearest whole
// ft/s. muzzleFps and bc must be positive.
[[nodiscard]] std::vector<double> G1Velocities(double muzzleFps, double bc,
                                               const std::vector<double>& yards);

} // namespace database
