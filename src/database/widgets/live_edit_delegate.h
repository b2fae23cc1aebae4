#pragma once

// The cell editor of the editable grids: every keystroke goes into the table source's held
// change at once, so that the boxes bound to the same record follow it and a window that closes
// while a cell is being typed into still stores what was typed.

#include <QStyledItemDelegate>

class LiveEditDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // Leaves the editor alone when it already shows the text, so the caret stays where it is.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};
