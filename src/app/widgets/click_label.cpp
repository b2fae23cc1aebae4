/*
 * A left press arms m_pressedInside, and a left release within the rectangle then emits clicked().
 */
#include "app/widgets/click_label.h"

#include <QMouseEvent>

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressedInside = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressedInside && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Disarmed on every release, so one press gives at most one click.
    m_pressedInside = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
