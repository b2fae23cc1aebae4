#pragma once

// Every program write into a box, a label or a button goes through SetBoxText, so that a box
// with a display mask shows its value rounded at once, inside the write.
//
// A control carries its mask as the dynamic property "mask" in its form ("###,##0.000"). Line
// edits re-render themselves on every change of their text (typing included); labels are
// rendered when written.

#include "core/effects.h"

#include <QString>

#include <initializer_list>

class MessageService;
class QWidget;

// Connects the mask of every line edit of the window that has one. Windows call it through
// SetUpWindow, right after setupUi: the initial texts of the layout are not rendered, later
// writes are.
void InstallMasks(QWidget& window);

void SetBoxText(QWidget* control, const QString& text);
[[nodiscard]] QString BoxText(const QWidget* control);

// Writes the empty text into each box, in the order given: a click-to-clear or a clear button.
void EmptyBoxes(std::initializer_list<QWidget*> boxes);

// The text of a box as a calculation reads it (UTF-8).
[[nodiscard]] std::string TextOf(const QWidget* control);

// Writes each text and shows or hides each control through its objectName, and passes each
// message to the service, in the order of the effects.
void ApplyEffects(QWidget& window, const Effects& effects, MessageService& messages);
