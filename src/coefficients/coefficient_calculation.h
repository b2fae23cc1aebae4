#pragma once

// "Calcola" of the coefficient window: twelve checks in order, then the energies, Cx, K, the time
// of flight, C.B., the form factor and the sectional density of one projectile, from entries
// typed in the decimal or the anglo-saxon system.

#include "core/effects.h"
#include "core/unit_system.h"

#include <string>
#include <string_view>

namespace coefficients {

// The masks of the result boxes; later steps read coae, cok, tempo, eneini and enerfin back
// through theirs.
inline constexpr std::string_view CoaeMask = "0.0000";
inline constexpr std::string_view CokMask = "0.0000";
inline constexpr std::string_view ItorvelMask = "#0.0000";
inline constexpr std::string_view CbMask = "0.000";
inline constexpr std::string_view DsMask = "###,##0.000";
inline constexpr std::string_view EnergyMask = "###,###.000";  // eneini, enerfin
inline constexpr std::string_view TempoMask = "0.000";
inline constexpr std::string_view FootPoundMask = "###,###.00";  // Label16, Label27

// The entry texts as typed: mm, g, m/s, m/s, m in the decimal system; in, gr, ft/s, ft/s, yd in
// the anglo-saxon one; the altitude in m and the temperature in °C in both.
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

// A failed check gives its message and what that check empties or resets. Otherwise writes, as
// plain number texts that the boxes render through their masks: eneini and enerfin, in the
// anglo-saxon system Label16, Label26, Label27 and Label28, then coae, cok, tempo, cb, itorvel
// and DS. Where an energy, the air density, Cx or K cannot be computed it writes nothing and
// shows the message of the entry to blame; from the time of flight on, a step that cannot be
// computed (K shown as zero, a time shown as zero) empties its box instead.
[[nodiscard]] Effects CalculateCoefficients(const CoefficientEntries& in, UnitSystem system);

} // namespace coefficients
