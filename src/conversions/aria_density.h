#pragma once

// "Calcola" of the air window: the air pressure at an altitude and, from that pressure as shown,
// the density of the air at a temperature.

#include "core/effects.h"

#include <string>
#include <string_view>

namespace conversions {

inline constexpr std::string_view AriaMask = "###,###.000"; // mb and dens

// The texts of the entries, as typed: altitude in metres above sea level, temperature in °C.
struct AriaEntries
{
    std::string alt;
    std::string temp;
};

// Checks the altitude, then the temperature; then writes the pressure in mb into mb and the
// density in kg/m³ into dens, worked from the pressure as mb shows it. A failed check writes
// nothing. A pressure beyond the range of a double empties both boxes, and a density that cannot
// be computed (the temperature at which 273 + T is zero) empties dens beside the pressure; both
// then show the box for a calculation that cannot be done.
[[nodiscard]] Effects CalculateAria(const AriaEntries& in);

} // namespace conversions
