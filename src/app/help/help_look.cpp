/*
 * Recolours and restyles single widgets by editing copies of their current palette and font, so
 * whatever is not set here is kept. The two functions touch different palette roles and can be
 * combined on one widget.
 */
#include "app/help/help_look.h"

#include <QWidget>

void FillBackground(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget.setPalette(palette);
    // A child widget does not paint its palette's Window colour by itself; without this the parent
    // would show through.
    widget.setAutoFillBackground(true);
}

void SetLook(QWidget& widget, const QColor& colour, double pointSize, bool bold)
{
    QFont font = widget.font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    widget.setFont(font);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}
