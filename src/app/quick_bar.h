#pragma once

// Showing the quick bar "barra". The variant is the caller's: the main menu and the trajectory
// windows put it above all other windows and close the main menu; most calculators show it and
// close the main menu; the maximum-range window only shows it.

class QWidget;
class WindowRegistry;

enum class QuickBarVariant { TopMost, Plain, ShowOnly };

void OpenQuickBar(WindowRegistry& windows, QuickBarVariant variant);

// Puts a window above all others, or takes it back, keeping its place and size.
void SetTopMost(QWidget& window, bool topMost);
