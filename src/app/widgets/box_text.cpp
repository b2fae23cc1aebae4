/*
 * Writes and reads the text of line edits, labels and buttons, picking the type by qobject_cast,
 * and applies a list of effects to a window by object name. A display mask sits in a dynamic
 * property: InstallMasks ties it to the textChanged signal of a line edit, while a label is
 * rendered inside SetBoxText.
 */
#include "app/widgets/box_text.h"

#include "app/services/messages.h"
#include "core/numbers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

constexpr const char* MaskProperty = "mask";

std::string MaskOf(const QWidget* control)
{
    return control->property(MaskProperty).toString().toStdString();
}

} // namespace

void InstallMasks(QWidget& window)
{
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (!box->property(MaskProperty).isValid())
            continue;
        // The mask is read once and copied into the handler, so a later change of the property
        // does not reach a line edit; a label's mask is read at each write.
        const std::string mask = MaskOf(box);
        // Writing the rendering is a change of its own; it renders to itself, and QLineEdit
        // raises no change for an equal text, so this ends after one extra pass.
        QObject::connect(box, &QLineEdit::textChanged, box, [box, mask](const QString& text) {
            box->setText(QString::fromStdString(FormatWithMask(text.toStdString(), mask)));
        });
    }
}

void SetBoxText(QWidget* control, const QString& text)
{
    Q_ASSERT(control);
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        // With a mask installed, the handler runs inside this call, so BoxText() afterwards
        // returns the rendered text and not the one passed in.
        box->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->property(MaskProperty).isValid())
            label->setText(QString::fromStdString(FormatWithMask(text.toStdString(),
                                                                 MaskOf(label))));
        else
            label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else {
        Q_ASSERT_X(false, "SetBoxText", qPrintable(control->objectName()));
    }
}

void EmptyBoxes(std::initializer_list<QWidget*> boxes)
{
    for (QWidget* box : boxes)
        SetBoxText(box, QString());
}

QString BoxText(const QWidget* control)
{
    Q_ASSERT(control);
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    // Other kinds of control stop a debug build; a release build reads them as empty.
    Q_ASSERT_X(false, "BoxText", qPrintable(control->objectName()));
    return {};
}

std::string TextOf(const QWidget* control)
{
    return BoxText(control).toStdString();
}

void ApplyEffects(QWidget& window, const Effects& effects, MessageService& messages)
{
    for (const Effect& effect : effects) {
        if (const auto* set = std::get_if<SetText>(&effect)) {
            auto* control = window.findChild<QWidget*>(QString::fromStdString(set->control));
            // An unknown name stops a debug build; a release build skips that effect and goes on
            // with the next.
            Q_ASSERT_X(control, "ApplyEffects", set->control.c_str());
            if (control)
                SetBoxText(control, QString::fromStdString(set->text));
        } else if (const auto* shown = std::get_if<SetVisible>(&effect)) {
            auto* control = window.findChild<QWidget*>(QString::fromStdString(shown->control));
            Q_ASSERT_X(control, "ApplyEffects", shown->control.c_str());
            if (control)
                control->setVisible(shown->visible);
        } else if (const auto* message = std::get_if<Message>(&effect)) {
            messages.show(*message);
        }
    }
}
