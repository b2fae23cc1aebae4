#pragma once

// Pictures of the trajectory windows show them filled: the gallery hands each window here first.

class QString;
class QWidget;

void PrepareBallisticsGallery(const QString& kind, QWidget* window);
