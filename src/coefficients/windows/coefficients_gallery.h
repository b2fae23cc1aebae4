#pragma once

// Pictures of the coefficient windows show them filled: the gallery hands each window here first,
// and here again for the pictures of their other face (unit system or calibre class).

#include <QStringList>

class QString;
class QWidget;

void PrepareCoefficientsGallery(const QString& kind, QWidget* window);
// Writes <folder>/<kind>-<face>.png where the window has a second face; gives the files.
[[nodiscard]] QStringList SaveCoefficientsGalleryVariants(const QString& kind, QWidget* window,
                                                          const QString& folder);
