#pragma once

// Unit constants and the small formulas that most calculators share. Each constant is used
// exactly as written; where a conversion has a long and a short value, each window uses the one
// it always has.

inline constexpr double MmPerInch = 25.4;
inline constexpr double InchPerMm = 0.039370079;
inline constexpr double GramPerGrain = 0.064798;
inline constexpr double GramPerGrainLong = 0.06479891;
inline constexpr double GrainPerGram = 15.432358;
inline constexpr double MetrePerFoot = 0.3048;
inline constexpr double FootPerMetre = 3.280839895;
inline constexpr double MetrePerYard = 0.9144;
inline constexpr double KgmPerJouleShort = 0.10197;
inline constexpr double KgmPerJoule = 0.101971621;
inline constexpr double JoulePerKgm = 9.80665;
inline constexpr double FtLbPerKgm = 7.233002906;
inline constexpr double FtLbPerKgmShort = 7.2330135;
inline constexpr double KgmPerFtLb = 0.138255164;

// Kinetic energy in joules of a mass in grams at a velocity in m/s.
[[nodiscard]] constexpr double KineticEnergy(double massGrams, double velocity)
{
    return massGrams * (velocity * velocity) / 2000.0;  // m x v², the square first
}

// The energy in kilogram-metres that every calculator outside the trajectory tables shows.
[[nodiscard]] constexpr double EnergyKgm(double massGrams, double velocity)
{
    return KineticEnergy(massGrams, velocity) * KgmPerJouleShort;
}

// Taylor knock-out index: mass (g) x velocity (m/s) x calibre (mm) / 3500.
[[nodiscard]] constexpr double TkoIndex(double massGrams, double velocity, double calibreMm)
{
    return massGrams * velocity * calibreMm / 3500.0;
}

// Weigel's temporary cavity index of a projectile at a velocity in m/s.
[[nodiscard]] double WeigelCavity(double velocity);
