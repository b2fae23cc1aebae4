#pragma once

// The common look of the help and information windows.

#include <QColor>

class QWidget;

// Pale blue-grey of the help windows, their labels, frames and "Esci" buttons.
inline const QColor HelpBackground(217, 226, 227);

// Fills the widget (and, through the palette, its buttons) with the colour.
void FillBackground(QWidget& widget, const QColor& colour);
// Text colour, size in points and weight of a label.
void SetLook(QWidget& widget, const QColor& colour, double pointSize, bool bold);
