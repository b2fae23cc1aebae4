#pragma once

// "Calcola" of the Mil-Dot window: the distance of a target from its estimated height and the
// mils it covers on the reticle.

#include "core/effects.h"

#include <string>
#include <string_view>

namespace conversions {

inline constexpr std::string_view DisMask = "###,###.00";

// The texts of the entries, as typed: the target's height in metres and the mils it covers.
struct DotEntries
{
    std::string altezza;
    std::string dot;
};

// Checks the height ("0" passes), then the mils count (any zero value fails: "0", "00", "0,0");
// then writes the distance in metres into dis. A failed check writes nothing; so does a distance
// that would not be finite, which shows the box for a calculation that cannot be done.
[[nodiscard]] Effects CalculateDot(const DotEntries& in);

} // namespace conversions
