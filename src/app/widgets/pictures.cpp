/*
 * Renders SVG resources into pixmaps, either for a label at its screen's pixel density or as icons
 * in several fixed sizes.
 */
#include "app/widgets/pictures.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

QPixmap RenderPicture(const QString& path, QSize size)
{
    QPixmap pixmap(size);
    // A new pixmap's contents are undefined, so it is cleared before the picture is drawn over it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

void ShowPicture(QLabel& label, const QString& path)
{
    const qreal ratio = label.devicePixelRatioF();
    // A 20 by 20 label at ratio 1.5 gets a 30 by 30 pixmap.
    QPixmap pixmap = RenderPicture(path, label.size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    label.setScaledContents(true);
    label.setPixmap(pixmap);
}

namespace {

QIcon IconFrom(const QString& path)
{
    QIcon icon;
    for (const int side : {16, 32, 48, 64})
        icon.addPixmap(RenderPicture(path, QSize(side, side)));
    return icon;
}

} // namespace

QIcon ProgramIcon()
{
    return IconFrom(QStringLiteral(":/images/kvt_icon.svg"));
}

QIcon ShieldIcon()
{
    return IconFrom(QStringLiteral(":/images/shield_icon.svg"));
}
