#pragma once

// Showing the quick bar "barra". The variant is the caller's: the main menu and the trajectory
// windows put it above all other windows and close the main menu; most calculators show it and
// close the main menu; the maximum-range window only shows it.

class QWidget;
class WindowRegistry;

enum class QuickBarVariant { TopMost, Plain, ShowOnly };

void OpenQuickBar(WindowRegistry& windows, QuickBarVariant variant);

// Puts a window above all others, or takes it back, keeping its place and size; a shown window
// stays shown. Returns whether the window is now above the others (always false when taking it
// back). The program only ever puts the quick bar on top, and reads neither result.
bool SetTopMost(QWidget& window, bool topMost);
