#pragma once

// The penetration formulas, pure functions of numbers. Each is evaluated in the order written,
// with pow for every exponent, so the shown digits match the program users know. Masses in
// grams, calibres in millimetres, velocities in m/s, energies in kgm, penetrations in cm.

namespace penetration {

// Fir wood, jacketed bullet.
[[nodiscard]] double WoodPenetration(double mass, double calibre, double velocity);
// Soft iron, from the energy as shown.
[[nodiscard]] double IronPenetration(double energy, double calibre);
// The material whose coefficient is k.
[[nodiscard]] double MaterialPenetration(double k, double mass, double calibre, double velocity);
// g/cm².
[[nodiscard]] double SectionalDensity(double mass, double calibre);
// The velocity below which a bullet no longer passes the skin.
[[nodiscard]] double SkinThresholdVelocity(double sectionalDensity);
// Body tissue, from the threshold as shown; negative within 50 m/s above the threshold.
[[nodiscard]] double TissuePenetration(double sectionalDensity, double velocity,
                                       double threshold);
// Bone, with the bullet type's coefficient; grows again below 60 m/s.
[[nodiscard]] double BonePenetration(double cost, double mass, double calibre, double velocity);

// The velocity that leaves the penetration left after a board of thickness cm: the inverse of
// WoodPenetration. The weight is in grains.
[[nodiscard]] double WoodResidualVelocity(double penetration, double thickness, double calibre,
                                          double grains);
// The same after an iron plate; the energy goes back to joules with g = 9.81 (19620 = 2000 x
// 9.81), so a plate of 0 gives slightly more than the bullet's velocity, as users know it.
[[nodiscard]] double IronResidualVelocity(double penetration, double thickness, double calibre,
                                          double grains);

} // namespace penetration
