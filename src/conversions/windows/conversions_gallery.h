#pragma once

// Pictures of the conversion and sighting windows show them filled: the gallery hands each
// window here first.

class QString;
class QWidget;

void PrepareConversionsGallery(const QString& kind, QWidget* window);
