#include "app/program_setup.h"

#include "app/fonts.h"
#include "app/widgets/pictures.h"

#include <QApplication>

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Pendravo"));
    // The registry decides when the program ends: when no window is shown any more.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFontSubstitutions();
    InstallItalianTranslations();
    QApplication::setWindowIcon(ProgramIcon());
}
