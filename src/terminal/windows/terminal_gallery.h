#pragma once

// Pictures of the terminal-ballistics windows show them filled: the gallery hands each window
// here first.

class QString;
class QWidget;

void PrepareTerminalGallery(const QString& kind, QWidget* window);
