#pragma once

// The five unit converters in the window catalogue, and their pictures for the gallery.

#include "app/window_catalogue.h"

class QString;
class QWidget;

void AddConverterWindows(Catalogue& catalogue, AppContext& context);
void PrepareConverterGallery(const QString& kind, QWidget* window);
