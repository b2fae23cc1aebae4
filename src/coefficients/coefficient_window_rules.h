#pragma once

// What the coefficient window's clicks empty and write back, as effects: the click into an entry
// box, "Cancella dati" and the list buttons.

#include "core/effects.h"

#include <string_view>

namespace coefficients {

inline constexpr std::string_view OriginAtOpening =
    "Immettere i propri dati o scegliere  un proiettile  dall'elenco";
inline constexpr std::string_view OriginCleared =
    "Immettere i propri dati o scegliere  un proiettile  dall'elenco ";
inline constexpr std::string_view OriginTyped = "Dati personalizzati";
inline constexpr std::string_view OriginFromList = "Dati prelevati dall'elenco";

// A mouse click into calib, peso, velini, velfini or tratto empties that box, what depends on
// it and the results, writes the standard air back (not for tratto) and says the data are the
// user's own. Any other box: nothing.
[[nodiscard]] Effects ClearOnClickEffects(std::string_view box);

// "Cancella dati" and the list buttons: every entry, result and note emptied, the standard air
// written back, and `origin` in the data-origin label. The options stay as they are.
[[nodiscard]] Effects ClearAllEffects(std::string_view origin);

} // namespace coefficients
