#pragma once

// Designer forms hold whole point sizes only. A control whose size has a fraction (9.75, the
// title labels) carries it as the dynamic property "points" in its form. Windows apply both
// functions through SetUpWindow, right after setupUi.

class QWidget;

void ApplyPointSizes(QWidget& window);

// The stand-in fonts run a little wider than the originals: a one-line label of the window (no
// word wrap) whose caption would be cut is widened to its text, about its alignment's anchor.
// Call it once the point sizes are applied.
void WidenCutLabels(QWidget& window);
