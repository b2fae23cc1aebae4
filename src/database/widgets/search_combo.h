#pragma once

// The search combos of the list windows: a fixed list of keys, filled once, in which the user may
// also type a key. Nothing is ever added to the list and nothing completes a typed key.

#include <QString>

#include <span>
#include <string_view>

class QComboBox;

// Fills the list in the given order (duplicates kept) and leaves the combo with no text. A key
// typed into it stays as typed, also when it equals an entry and the combo is left.
void FillSearchCombo(QComboBox& combo, std::span<const std::string_view> items);

// A choice from one combo's list empties the other; typing into it does not.
void EmptyOnChoice(QComboBox& chosen, QComboBox& other);
