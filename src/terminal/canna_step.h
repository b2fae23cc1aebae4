#pragma once

// "Calcola" of the barrel-length window: the velocity and energy of a projectile fired from a
// barrel of another length, and their changes in percent, in the decimal or the anglo-saxon
// system.

#include "core/effects.h"
#include "core/unit_system.h"

#include <string>
#include <string_view>

namespace terminal {

// The masks of the results; the later steps read vn and the two energies back through them.
inline constexpr std::string_view CannaEnergyMask = "###,###.00";
inline constexpr std::string_view CannaChangeMask = "###,##0.00";
inline constexpr std::string_view CannaVelocityMask = ".00";

// The longest new barrel worked out, in the units typed (mm or inches alike).
inline constexpr double CannaLongestBarrel = 900;

// The window's switch: banner, unit captions, and the entries, results and cartridge labels it
// empties.
extern const UnitSystemInstance CannaUnits;

// The texts of the boxes, as typed: calibre (mm or in), weight (g or grains), velocity with the
// known barrel (m/s or ft/s), the known and the new barrel length (mm or in), and the hidden
// coefficient po.
struct CannaEntries
{
    std::string ca;
    std::string m;
    std::string vf;
    std::string mc;
    std::string pc;
    std::string po = "1";
};

// Writes the banner Label12, then vv, enenota, vn, enenuova, difene and difvelo, each as the
// plain number text that its box renders through its mask (vv copies vf's text). A missing
// entry, or one of zero or below, is refused with its message and writes nothing; a new barrel
// longer than 900 is refused and empties pc. Results the arithmetic cannot give write nothing
// either.
[[nodiscard]] Effects CalculateCanna(const CannaEntries& in, UnitSystem system);

} // namespace terminal
