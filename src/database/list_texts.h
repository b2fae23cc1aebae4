#pragma once

// The fixed texts of the list windows: the search misses and the barrel length at which each
// known maker measured its velocities.

#include "core/effects.h"

#include <optional>
#include <string>
#include <string_view>

namespace database {

inline constexpr std::string_view CalibreNotFound =
    "Calibro non trovato o digitato in maniera non corretta.";
inline constexpr std::string_view BrandNotFound =
    "Marca non trovata o digitata in maniera non corretta.";

// The message of a search that finds nothing: information, titled with the list's caption.
[[nodiscard]] Message NotFoundBox(std::string_view text, std::string_view caption);

// The caption of the rifle list's barrel label for a brand, compared letter for letter with
// case; nothing for any other brand, which leaves the label as it is.
[[nodiscard]] std::optional<std::string> BarrelCaption(std::string_view brand);

// The message of a list whose database cannot be read.
[[nodiscard]] Message DatabaseUnreadable(std::string_view path, std::string_view reason,
                                         std::string_view caption);

} // namespace database
