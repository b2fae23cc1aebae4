#include "app/widgets/help_icon.h"

#include "app/services/window_registry.h"
#include "app/widgets/help_targets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

QPixmap RenderSvg(const QString& path, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

HelpIcon::HelpIcon(QWidget* parent)
    : QLabel(parent)
{
    setScaledContents(true);
    setCursor(HelpCursor());
    setPixmap(RenderSvg(QStringLiteral(":/images/help_icon.svg"), QSize(48, 48)));
}

QCursor HelpCursor()
{
    return QCursor(RenderSvg(QStringLiteral(":/images/help_cursor.svg"), QSize(32, 32)), 0, 0);
}

void HelpIcon::resizeEvent(QResizeEvent* event)
{
    // Drawn afresh at the control's size, so the disc stays sharp when stretched.
    if (!size().isEmpty())
        setPixmap(RenderSvg(QStringLiteral(":/images/help_icon.svg"), size() * devicePixelRatio()));
    QLabel::resizeEvent(event);
}

void HelpIcon::mousePressEvent(QMouseEvent* event)
{
    m_pressedInside = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void HelpIcon::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressedInside && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressedInside = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void ConnectHelpIcons(QWidget& window, WindowRegistry& windows)
{
    for (HelpIcon* icon : window.findChildren<HelpIcon*>()) {
        const std::optional<HelpTarget> target = FindHelpTarget(window.objectName(),
                                                                icon->objectName());
        Q_ASSERT_X(target, "ConnectHelpIcons", qPrintable(icon->objectName()));
        if (!target)
            continue;
        icon->setToolTip(target->tooltip);
        QObject::connect(icon, &HelpIcon::clicked, &windows,
                         [&windows, kind = target->opens] { windows.open(kind); });
    }
}
