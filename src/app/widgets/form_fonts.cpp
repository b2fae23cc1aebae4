/*
 * Adjusts a window's child controls, at any depth, after its form is built: fractional font sizes
 * first, then label widths, which depend on those fonts through sizeHint().
 */
#include "app/widgets/form_fonts.h"

#include <QLabel>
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

void WidenCutLabels(QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty())
            continue;
        const int missing = label->sizeHint().width() - label->width();
        if (missing <= 0)
            continue;
        QRect place = label->geometry();
        const Qt::Alignment align = label->alignment();
        // The odd pixel goes to the right: with 5 missing, a centred label grows 2 to the left and
        // 3 to the right.
        if (align.testFlag(Qt::AlignHCenter))
            place.adjust(-missing / 2, 0, missing - missing / 2, 0);
        else if (align.testFlag(Qt::AlignRight))
            place.adjust(-missing, 0, 0, 0);
        else
            place.adjust(0, 0, missing, 0);
        label->setGeometry(place);
    }
}
