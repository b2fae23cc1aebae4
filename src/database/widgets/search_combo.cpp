#include "database/widgets/search_combo.h"

#include <QComboBox>
#include <QLineEdit>

void FillSearchCombo(QComboBox& combo, std::span<const std::string_view> items)
{
    for (const std::string_view item : items)
        combo.addItem(QString::fromUtf8(item.data(), qsizetype(item.size())));
    combo.setInsertPolicy(QComboBox::NoInsert);
    combo.setCompleter(nullptr);
    // An editable combo takes a finished edit that equals an entry as a choice of that entry.
    // Here a typed key stays typed: only the list itself chooses.
    QObject::disconnect(combo.lineEdit(), &QLineEdit::editingFinished, &combo, nullptr);
    combo.setCurrentIndex(-1);
    combo.setEditText(QString());
}

void EmptyOnChoice(QComboBox& chosen, QComboBox& other)
{
    QObject::connect(&chosen, &QComboBox::activated, &other,
                     [&other] { other.setEditText(QString()); });
}
