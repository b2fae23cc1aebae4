#pragma once

// Designer forms hold whole point sizes only. A control whose size has a fraction (9.75, the
// title labels) carries it as the dynamic property "points" in its form; call this right after
// setupUi.

class QWidget;

void ApplyPointSizes(QWidget& window);
