// Built only by the calc_has_no_qt test, which passes when this file fails to compile: the
// calculation library must not see Qt.
#include "core/numbers.h"

#include <QString>

QString Probe()
{
    return QString::fromStdString(NumberToText(1.0));
}
