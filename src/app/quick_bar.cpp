#include "app/quick_bar.h"

#include "app/services/window_registry.h"

#include <QWidget>

bool SetTopMost(QWidget& window, bool topMost)
{
    const QRect geometry = window.geometry();
    const bool shown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    window.setGeometry(geometry);
    // Changing the flags of a shown window hides it.
    if (shown)
        window.show();
    return topMost && window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void OpenQuickBar(WindowRegistry& windows, QuickBarVariant variant)
{
    // Topmost: the bar is created hidden, put on top, then shown, and only then does the main menu
    // close, so that a window is always shown. The other variants never take the topmost state
    // away from a bar that has it.
    if (variant == QuickBarVariant::TopMost) {
        if (QWidget* bar = windows.get(QStringLiteral("barra")))
            SetTopMost(*bar, true);
    }
    windows.open(QStringLiteral("barra"));
    if (variant != QuickBarVariant::ShowOnly)
        windows.close(QStringLiteral("Indice"));
}
