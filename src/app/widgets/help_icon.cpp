/*
 * Draws the help picture at the icon's own size and links each icon's click to the window
 * registry, using the entry found for the window's and the icon's object names.
 */
#include "app/widgets/help_icon.h"

#include "app/services/window_registry.h"
#include "app/widgets/help_targets.h"
#include "app/widgets/pictures.h"

HelpIcon::HelpIcon(QWidget* parent)
    : ClickLabel(parent)
{
    setCursor(HelpCursor());
}

QCursor HelpCursor()
{
    // The hot spot is the picture's top left corner.
    return QCursor(RenderPicture(QStringLiteral(":/images/help_cursor.svg"), QSize(32, 32)), 0, 0);
}

void HelpIcon::resizeEvent(QResizeEvent* event)
{
    // Drawn afresh at the control's size, so the disc stays sharp when stretched.
    if (!size().isEmpty())
        ShowPicture(*this, QStringLiteral(":/images/help_icon.svg"));
    ClickLabel::resizeEvent(event);
}

void ConnectHelpIcons(QWidget& window, WindowRegistry& windows)
{
    for (HelpIcon* icon : window.findChildren<HelpIcon*>()) {
        const std::optional<HelpTarget> target = FindHelpTarget(window.objectName(),
                                                                icon->objectName());
        Q_ASSERT_X(target, "ConnectHelpIcons", qPrintable(icon->objectName()));
        // Where assertions are compiled out, an icon without an entry is left without tooltip and
        // action.
        if (!target)
            continue;
        icon->setToolTip(target->tooltip);
        // The kind is copied because target ends with this pass of the loop.
        QObject::connect(icon, &HelpIcon::clicked, &windows,
                         [&windows, kind = target->opens] { windows.open(kind); });
    }
}
