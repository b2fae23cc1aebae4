#pragma once

// Pictures of the coefficient windows show them filled: the gallery hands each window here first,
// and here again for the pictures of their other unit system.

#include <QStringList>

class QString;
class QWidget;

void PrepareCoefficientsGallery(const QString& kind, QWidget* window);
// Writes <folder>/<kind>-anglosassone.png where the window has a second system; gives the files.
[[nodiscard]] QStringList SaveCoefficientsGalleryVariants(const QString& kind, QWidget* window,
                                                          const QString& folder);
