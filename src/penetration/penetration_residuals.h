#pragma once

// "Calcola" of the wood and the soft-iron frames: the velocity and energy left after a board or
// a plate of the thickness typed, from the penetrations as the window shows them.

#include "core/effects.h"
#include "penetration/penetration_profile.h"

#include <array>
#include <string>

namespace penetration {

enum class ResidualFrame { Wood, Iron };

struct ResidualEntries
{
    std::string thickness;                    // cm: speslegno or spesferro
    std::string pene;                         // the wood penetration at the muzzle, as shown
    std::array<std::string, 4> penetrations;  // the frame's row as shown: pene.. or penef..
    std::string calibro;                      // mm
    std::string peso;                         // grains
};

// Checks the thickness, that a calculation was done and that the muzzle penetration reaches
// the thickness, then the calibre and the weight; a refusal writes nothing. Then per column the
// velocity and the energy from the velocity as shown; a column whose penetration falls short
// stops the row: "stopped" and "0" from there on.
[[nodiscard]] Effects CalculateResiduals(const PenetrationProfile& profile, ResidualFrame frame,
                                         const ResidualEntries& in);

} // namespace penetration
