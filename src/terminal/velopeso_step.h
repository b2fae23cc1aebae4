#pragma once

// The velocity and mass window: the velocity of a projectile from its weight and energy (frame
// "Velocità") and its weight from its velocity and energy (frame "Peso"), in the decimal or the
// anglo-saxon system.

#include "core/effects.h"
#include "core/unit_system.h"

#include <string>
#include <string_view>

namespace terminal {

// The mask of the two results and of the m/s echo of an anglo-saxon velocity.
inline constexpr std::string_view VelopesoMask = "###,###.00";

// The window's switch: unit captions and what each system empties.
extern const UnitSystemInstance VelopesoUnits;

// The frame "Velocità", as typed: the weight in g or grains and the energy in kgm or ft-lb.
struct VelocityEntries
{
    std::string peso;
    std::string ene;
};

// The frame "Peso", as typed: the velocity in m/s or ft/s and the energy in kgm or ft-lb.
struct WeightEntries
{
    std::string velo2;
    std::string ene2;
};

// Writes velo (m/s or ft/s) and, in the anglo-saxon system, label14 and Label15 (the same
// velocity in m/s). A weight of zero or below, or a negative energy, is refused with that
// entry's message; a velocity beyond the arithmetic writes nothing and says so.
[[nodiscard]] Effects CalculateVelocity(const VelocityEntries& in, UnitSystem system);

// Writes peso2 (g or grains). A velocity of zero is refused with its message; a weight beyond
// the arithmetic writes nothing and says so.
[[nodiscard]] Effects CalculateWeight(const WeightEntries& in, UnitSystem system);

} // namespace terminal
