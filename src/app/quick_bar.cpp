#include "app/quick_bar.h"

#include "app/services/window_registry.h"

#include <QWidget>

void SetTopMost(QWidget& window, bool topMost)
{
    const QRect geometry = window.geometry();
    const bool shown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    window.setGeometry(geometry);
    // Changing the flags of a shown window hides it.
    if (shown)
        window.show();
}

void OpenQuickBar(WindowRegistry& windows, QuickBarVariant variant)
{
    if (variant == QuickBarVariant::TopMost) {
        if (QWidget* bar = windows.get(QStringLiteral("barra")))
            SetTopMost(*bar, true);
    }
    windows.open(QStringLiteral("barra"));
    if (variant != QuickBarVariant::ShowOnly)
        windows.close(QStringLiteral("Indice"));
}
