#pragma once

// "Calcola" of the maximum-range window: checks the five entries in order and writes the
// theoretical maximum range in kilometres.

#include "core/effects.h"
#include "core/unit_system.h"

#include <string>
#include <string_view>

namespace coefficients {

inline constexpr std::string_view G2Mask = "##0.000";

// The texts of the boxes as typed: decimal mm, g, m/s, m/s, m; anglo-saxon inches, grains, ft/s,
// ft/s, yards. variante holds the range factor of the calibre class ("380" or "300").
struct RangeEntries
{
    std::string calib;
    std::string peso;
    std::string velini;
    std::string velfini;
    std::string tratto;
    std::string variante;
    UnitSystem units = UnitSystem::Decimal;
};

// Writes g2, the range as plain number text. A failed check shows its message and empties the
// boxes it names; a range that would not be a finite number writes nothing and shows the box
// for data that cannot be calculated. The stretch is checked but does not enter the range.
[[nodiscard]] Effects CalculateMaximumRange(const RangeEntries& in);

} // namespace coefficients
