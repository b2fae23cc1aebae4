/*
 * Sends each edit the user makes in a line editor to the model at once, through commitData,
 * instead of waiting for the editor to close. When the model's data changes, setEditorData brings
 * the text back to the open editor.
 */
#include "database/widgets/live_edit_delegate.h"

#include <QLineEdit>

QWidget* LiveEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // textEdited fires for the user's edits but not for setText, so a refresh by setEditorData
    // does not commit again.
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // The delegate's own signal: the view hands the editor's text to the model.
        connect(line, &QLineEdit::textEdited, this,
                [this, line] { emit const_cast<LiveEditDelegate*>(this)->commitData(line); });
    }
    return editor;
}

void LiveEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        const QString text = index.data(Qt::EditRole).toString();
        // setText would put the caret at the end, even in the middle of typing.
        if (line->text() != text)
            line->setText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}
