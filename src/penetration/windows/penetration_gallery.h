#pragma once

// Pictures of the penetration windows show them filled: the gallery hands each window here first.

class QString;
class QWidget;

void PreparePenetrationGallery(const QString& kind, QWidget* window);
