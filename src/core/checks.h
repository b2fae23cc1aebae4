#pragma once

// The shared input checks. A calculation checks its entries in a fixed order and stops at the
// first failure, whose message is the only effect.

#include "core/effects.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view MissingNumberTitle = "Manca Numero";
inline constexpr std::string_view WrongEntryTitle = "Dato inserito in maniera non corretta";
inline constexpr std::string_view CannotCalculateText =
    "Impossibile eseguire il calcolo con i dati inseriti.";

enum class ZeroText { Allowed, Refused };

// An entry fails when its text is not a number (the empty text included) and, with
// ZeroText::Refused, when it is exactly "0"; "00" and "0,0" pass. Gives the message to show on a
// failure, nothing when the entry passes.
[[nodiscard]] std::optional<Message> MissingNumberCheck(std::string_view entry,
                                                        std::string_view text,
                                                        ZeroText zero = ZeroText::Allowed,
                                                        std::string_view title = MissingNumberTitle);

// "Cause possibili: " then one cause per line, CR LF before each and none after the last.
[[nodiscard]] Message PossibleCausesBox(const std::vector<std::string>& causes, Icon icon,
                                        std::string_view title);

// The box for a result that would not be a finite number when no single entry is to blame.
[[nodiscard]] Message CannotCalculate();
