#pragma once

// "Calcola" of the minute-of-angle window: the centimetres one minute of angle covers at a
// distance, and the millimetres one scope click of 1/4, 1/8 and 1/2 minute moves the point of
// impact there.

#include "core/effects.h"

#include <string_view>

namespace conversions {

inline constexpr std::string_view MoaMask = "###,###.00"; // moa, quarto and ottavo

// Checks the distance (m; "0" passes), then writes moa, quarto, ottavo and mezzo in this order.
// The click shifts are worked from the minute of angle as moa shows it, to two decimals; mezzo
// has no mask and keeps the plain number text. A failed check writes nothing; so does a distance
// whose results would not be finite, which shows the box for a calculation that cannot be done.
[[nodiscard]] Effects CalculateMinuto(std::string_view distanza);

} // namespace conversions
