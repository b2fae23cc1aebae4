#pragma once

// The boxes of the two-projectile window. The first projectile's boxes carry no suffix, the
// second's end in "2", except the sectional densities DS1 and DS2.

#include <array>
#include <string>
#include <string_view>

namespace ballistics {

struct ProjectileBoxes
{
    std::string_view calibind, marca, ball;                  // descriptions
    std::string_view calib, peso, velini, velfini, tratto;   // entries: mm, g, m/s, m/s, m
    std::string_view coae, cok, itorvel, cb, ds;             // results
    std::string_view calibpoll, pesograni, gee;              // hidden: in, grains, m
};

inline constexpr ProjectileBoxes FirstBoxes{
    "calibind", "marca", "ball", "calib", "peso", "velini", "velfini", "tratto",
    "coae", "cok", "itorvel", "cb", "DS1", "calibpoll", "pesograni", "GEE"};
inline constexpr ProjectileBoxes SecondBoxes{
    "calibind2", "marca2", "ball2", "calib2", "peso2", "velini2", "velfini2", "tratto2",
    "coae2", "cok2", "itorvel2", "cb2", "DS2", "calibpoll2", "pesograni2", "GEE2"};
inline constexpr std::array<ProjectileBoxes, 2> PairBoxes{FirstBoxes, SecondBoxes};

// The texts of one projectile's boxes that the two calculations read, as they stand.
struct ProjectileTexts
{
    std::string calib, peso, velini, velfini, tratto, coae, cok;
};

// Everything the two calculations read: each projectile's boxes and the common entries.
struct PairTexts
{
    std::array<ProjectileTexts, 2> projectiles;
    std::string alt, temp;                                   // m above sea level, °C
    std::string distmax, azzera, intervallo, altottica;      // m, m, m, mm
};

} // namespace ballistics
