#pragma once

// What the two-projectile window's clicks, clearing buttons and atmosphere options write, as
// constant tables: the click-to-clear sets differ between the two projectiles and are kept as
// the window always had them.

#include "core/effects.h"
#include "database/records.h"

#include <string_view>

namespace ballistics {

inline constexpr std::string_view CustomDataText = "Dati immessi personalizzati ";
inline constexpr std::string_view PromptText =
    "Immettere i propri dati o scegliere  un proiettile  dall'elenco";
inline constexpr std::string_view ListDataText = "Dati prelevati dall'elenco ";

// What a mouse click into the box empties and resets; nothing for a box without a rule.
[[nodiscard]] Effects PairClickClear(std::string_view box);

enum class ClearReason { ClearButton, ListButton };

// "Cancella dati" and "Elenco carabina": the texts of the optimal-zero and status lines, the
// boxes, alt "0", temp "20", then the data origin. The grid and what is hidden are the window's.
[[nodiscard]] Effects PairClearAll(ClearReason reason);

// "Valori standard" (true) and "Impostazione manuale" (false).
[[nodiscard]] Effects PairAtmosphereOption(bool standard);

// What the two-cartridge chooser writes: the first projectile's boxes, "( 100 iarde )" under its
// stretch, then the second's. A figure that is empty or not a number leaves its box as it is.
[[nodiscard]] Effects PairCartridgeWrites(const CartridgeRecord& first,
                                          const CartridgeRecord& second);

} // namespace ballistics
