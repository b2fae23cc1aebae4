#pragma once

// The fixed texts of the reloading table: its search miss, its notes file and what it says when
// the desktop cannot start the editor or a calculator.

#include "core/effects.h"

#include <string>
#include <string_view>

namespace database {

inline constexpr std::string_view PowderNotFound =
    "Polvere non trovata o nome digitato in maniera non corretta.";

// Beside the cartridge database, in the per-user data folder.
inline constexpr std::string_view NotesFileName = "AppuntiRicarica.txt";

// The notes file could not be made or no editor could be started.
[[nodiscard]] Message NotesUnavailable(std::string_view path, std::string_view reason,
                                       std::string_view caption);

// No calculator could be started; names lists the programs looked for.
[[nodiscard]] Message CalculatorUnavailable(std::string_view names, std::string_view caption);

} // namespace database
