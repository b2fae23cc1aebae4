#pragma once

// The layouts keep the original font families; Debian's metric-compatible fonts stand in for them.
// Also makes MS Sans Serif 8.25 the default font of every window and draws frame captions on
// the frame's top line. Needs the QApplication.
void RegisterFontSubstitutions();

// Qt's own buttons and menus in Italian ("Sì", "No", "Incolla").
void InstallItalianTranslations();
