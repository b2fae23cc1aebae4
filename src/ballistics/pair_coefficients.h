#pragma once

// "Calcola Coeff." of the two-projectile window: checks both projectiles' entries, alternating
// box by box, and the atmosphere they share, then writes each projectile's coefficients worked
// with one air density. A failed check shows its message and writes only what it resets.

#include "ballistics/pair_boxes.h"
#include "core/effects.h"

#include <string_view>

namespace ballistics {

// The hidden inch boxes round themselves; the file formats them again.
inline constexpr std::string_view CalibpollMask = "###,##0.000";

// The entries that the checks name, as the table step and the pair of boxes to blame see them.
enum class PairEntry { Calib, Peso, Velini, Velfini, Tratto, Alt, Temp };

// The message of the entry's own "missing" check; projectile 0 or 1 (ignored for alt and temp).
[[nodiscard]] Message PairEntryMessage(int projectile, PairEntry entry);

// Writes calibpoll, calibpoll2, pesograni, pesograni2, coae, coae2, cok, cok2, cb, cb2, itorvel,
// itorvel2, DS1 and DS2 in this order, each as plain number text that its box renders through
// its mask. Where an entry that the checks let through would make a step before the skipping
// stretch fail, it writes nothing and shows that entry's check message. A result that cannot be
// computed is emptied.
[[nodiscard]] Effects CalculatePairCoefficients(const PairTexts& in);

} // namespace ballistics
