#include "app/widgets/form_fonts.h"

#include <QVariant>
#include <QWidget>

void ApplyPointSizes(QWidget& window)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QVariant points = control->property("points");
        if (!points.isValid())
            continue;
        QFont font = control->font();
        font.setPointSizeF(points.toDouble());
        control->setFont(font);
    }
}
