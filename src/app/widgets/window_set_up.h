#pragma once

// What a window does with its form right after setupUi: the program's icon, the fractional point
// sizes its form carries, the masks of its self-formatting boxes and labels, and its help icons
// tied to their help windows. A step finds nothing to do in a form that has none of it.

class QWidget;
class WindowRegistry;

// Widen: labels that the stand-in fonts would cut are widened to their text (WidenCutLabels).
enum class CutLabels { Keep, Widen };

// Call it once the form is complete: the window's objectName set (it picks the help targets) and
// every mask property in place.
void SetUpWindow(QWidget& window, WindowRegistry& windows, CutLabels cutLabels = CutLabels::Keep);
