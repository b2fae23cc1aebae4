#pragma once

// The layouts keep the original font families; Debian's metric-compatible fonts stand in for them.
void RegisterFontSubstitutions();

// Qt's own buttons and menus in Italian ("Sì", "No", "Incolla").
void InstallItalianTranslations();
