/*
 * Prepares editable combos that offer a fixed list, and lets a choice in one clear the text of
 * another.
 */
#include "database/widgets/search_combo.h"

#include <QComboBox>

void FillSearchCombo(QComboBox& combo, std::span<const std::string_view> items)
{
    for (const std::string_view item : items)
        combo.addItem(QString::fromUtf8(item.data(), qsizetype(item.size())));
    combo.setInsertPolicy(QComboBox::NoInsert);
    combo.setCompleter(nullptr);
    // Qt makes the first item added to an empty combo current, so the choice is undone after
    // filling.
    combo.setCurrentIndex(-1);
    combo.setEditText(QString());
}

void EmptyOnChoice(QComboBox& chosen, QComboBox& other)
{
    QObject::connect(&chosen, &QComboBox::activated, &other,
                     [&other] { other.setEditText(QString()); });
}
