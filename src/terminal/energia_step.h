#pragma once

// "Calcola" of the energy window: a projectile's energy in kilogram-metres, joules and
// foot-pounds from its weight and velocity, in the window's three unit modes.

#include "core/effects.h"

#include <string>
#include <string_view>

namespace terminal {

// The mask of the three result boxes; joules and foot-pounds are worked from the kilogram-metres
// read back through it.
inline constexpr std::string_view EnergiaMask = "###,###.000";

// The window's three unit modes, in the order the calculation tests them.
enum class EnergyMode { GramsMetres, GrainsMetres, GrainsFeet };

// The texts of the two entry boxes, as typed: the weight in grams or grains and the velocity in
// m/s or ft/s, by the mode.
struct EnergiaEntries
{
    std::string pesoa;
    std::string velocita;
};

// Writes energiak, energiaj and energiaf, in this order, each as the plain number text that the
// box then renders through EnergiaMask. A failed check writes nothing and shows its message; so
// does a weight and velocity whose energy is beyond the arithmetic.
[[nodiscard]] Effects CalculateEnergia(const EnergiaEntries& in, EnergyMode mode);

} // namespace terminal
