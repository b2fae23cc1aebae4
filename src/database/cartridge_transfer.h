#pragma once

// What "Preleva i dati" of a cartridge list writes into the calculators, and what "Preleva dati"
// of the diameter list writes: one table of target windows and controls, each row naming the
// record's field, the conversion or the fixed text, so that a window needs no transfer code of
// its own. Inches, grains and feet per second become millimetres, grams and metres per second
// as plain number text; some labels take the list's own texts unchanged.

#include "core/effects.h"
#include "database/records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace database {

enum class CartridgeList { Rifle, Pistol };

// The writes into one window, in the order they happen.
struct TargetWrites
{
    std::string target;  // the window kind
    Effects effects;
};

// The warning of "Preleva i dati" when the list has no current cartridge (empty designation);
// nothing when the record can be taken.
[[nodiscard]] std::optional<Message> CartridgeRefusal(const CartridgeRecord& record);

// Every target of the list, in its order: rifle penetrazione, cb, Traiettoria, arresto, Gittata,
// canna; pistol pistola, cb, arresto, Gittata, Traiettoria.
[[nodiscard]] std::vector<TargetWrites> CartridgeTransfer(const CartridgeRecord& record,
                                                          CartridgeList list);

// The writes of the list into one window kind; none for a window the list does not write. A
// converted control whose figure is empty or not a number receives the empty text, so that the
// calculator's own check reports the missing number.
[[nodiscard]] Effects CartridgeWrites(std::string_view target, const CartridgeRecord& record,
                                      CartridgeList list);

// The diameter list's writes: the designation and the millimetre text as the list shows them,
// into penetrazione, pistola, arresto, cb, Gittata and Traiettoria in that order.
[[nodiscard]] std::vector<TargetWrites> DiameterTransfer(const DiameterRecord& record);
// The warning of "Preleva dati" when the inch box of the diameter list is empty; nothing when
// the row can be taken (its millimetre text may be empty).
[[nodiscard]] std::optional<Message> DiameterRefusal(std::string_view inches);
[[nodiscard]] Effects DiameterWrites(std::string_view target, const DiameterRecord& record);

} // namespace database
