#pragma once

// The rules of the two-cartridge chooser: the prompt line that tells the user what to do next,
// and the refusals of "Preleva i dati" when a projectile has no cartridge.

#include "core/effects.h"
#include "database/records.h"

#include <optional>
#include <string>
#include <string_view>

namespace database {

enum class Projectile { First, Second };

// The prompt of a new window.
inline constexpr std::string_view ChooserStartPrompt = "Selezionare il proiettile n°1";
// The prompt after a change of the second brand box (so spelled).
inline constexpr std::string_view SecondBrandPrompt = "Ora premere il pusante preleva dati";

// The prompt a mode button writes last.
[[nodiscard]] std::string_view ModePrompt(Projectile projectile);

// The prompt after a change of the first brand box, by the second calibre box: nothing when
// that box holds exactly "0", which leaves the prompt as it is.
[[nodiscard]] std::optional<std::string_view> FirstBrandPrompt(std::string_view secondCalibre);

// The warning of "Preleva i dati" when the first, then the second projectile has no cartridge
// (an empty designation); nothing when the pair can be taken.
[[nodiscard]] std::optional<Message> PairRefusal(const CartridgeRecord& first,
                                                 const CartridgeRecord& second);

} // namespace database
