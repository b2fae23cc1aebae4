#pragma once

// The stopping-power window's fixed texts and its unit-system switch, as data.

#include "core/unit_system.h"

#include <string_view>

namespace terminal {

// The data-origin texts of `indic`: the prompt has two blanks after "scegliere" and three before
// "dall'elenco"; the list text has no blank at its end, the custom text one at its start.
inline constexpr std::string_view ArrestoPrompt =
    "Immettere i propri dati o scegliere  un proiettile   dall'elenco";
inline constexpr std::string_view ArrestoFromList = "Dati prelevati dall'elenco";
inline constexpr std::string_view ArrestoCustom = " Dati personalizzati";

// Option6 "Unità di misure decimale" and Option7 "Unità di misura anglosassone". Neither
// touches the bullet type, the report's inches and grains, the saved-file notice or the greyed
// results; only the decimal switch empties Label19, only the anglo-saxon one the list's inch
// and grain texts.
[[nodiscard]] const UnitSystemInstance& ArrestoUnits();

} // namespace terminal
