#pragma once

class QWidget;

// The layouts keep the original font families; Debian's metric-compatible fonts stand in for them.
// Also makes MS Sans Serif 8.25 the default font of every window and draws frame captions on
// the frame's top line. Needs the QApplication.
void RegisterFontSubstitutions();

// Qt's own buttons and menus in Italian ("Sì", "No", "Incolla").
void InstallItalianTranslations();

// Point sizes of a quarter point (9.75), which a form's font cannot hold: set after setupUi. The
// control keeps the rest of its font (family, bold).
void SetPointSize(QWidget& control, double points);

// The stand-in fonts run a little wider than the originals: a one-line label of the window (no
// word wrap) whose caption would be cut is widened to its text, about its alignment's anchor.
void WidenCutLabels(QWidget& window);
