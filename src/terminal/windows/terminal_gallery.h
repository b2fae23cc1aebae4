#pragma once

// Pictures of the energy, velocity, barrel-length and stopping-power windows show them filled:
// the gallery hands each window here first.

class QString;
class QWidget;

void PrepareTerminalGallery(const QString& kind, QWidget* window);
