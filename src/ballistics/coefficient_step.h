#pragma once

// "Calcola Coeff." of the trajectory window: checks the projectile and air entries in order and
// writes the projectile's coefficients. A failed check shows its message and writes only what
// that check resets.

#include "core/effects.h"

#include <string>
#include <string_view>

namespace ballistics {

// The masks of the boxes the step writes; the later steps read these boxes back through them.
inline constexpr std::string_view PesograniMask = "###,###";
inline constexpr std::string_view CoaeMask = "0.0000";
inline constexpr std::string_view CokMask = "0.00000";
inline constexpr std::string_view CbMask = "0.000";
inline constexpr std::string_view ItorvelMask = "#0.00000";
inline constexpr std::string_view DsMask = "###,##0.000";

// The texts of the entry boxes, as typed: mm, g, m/s, m/s, m, m above sea level, °C.
struct CoefficientEntries
{
    std::string calib;
    std::string peso;
    std::string velini;
    std::string velfini;
    std::string tratto;
    std::string alt;
    std::string temp;
};

// Writes calibpoll, pesograni, coae, cok, cb, itorvel and DS, in this order, each as the plain
// number text that the box then renders through its mask. Where a calibre, mass or atmosphere
// that the checks let through would make the coefficients fail, it writes nothing and shows the
// message of that entry's check. A result that cannot be computed is emptied.
[[nodiscard]] Effects CalculateCoefficients(const CoefficientEntries& in);

} // namespace ballistics
