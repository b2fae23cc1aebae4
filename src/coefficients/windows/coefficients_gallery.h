#pragma once

// Pictures of the coefficient and maximum-range windows show them filled: the gallery hands each
// window here first.

class QString;
class QWidget;

void PrepareCoefficientsGallery(const QString& kind, QWidget* window);

// Shows the window's second face, filled; false when it has none.
bool PrepareCoefficientsSecondView(const QString& kind, QWidget* window);
