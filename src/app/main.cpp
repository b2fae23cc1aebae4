// Pendravo: ballistic calculators, unit converters and a cartridge database.

#include "app/app_context.h"
#include "app/fonts.h"
#include "app/services/messages.h"
#include "app/services/printer.h"
#include "app/services/window_registry.h"
#include "app/window_catalogue.h"
#include "app/widgets/pictures.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pendravo"));
    // The registry decides when the program ends: when no window is shown any more.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFontSubstitutions();
    InstallItalianTranslations();
    QApplication::setWindowIcon(ProgramIcon());

    SystemMessages messages;
    SystemPrinter printer;
    WindowRegistry windows;
    AppContext context{windows, messages, printer};
    windows.setCatalogue(BuildCatalogue(context));

    windows.open(QStringLiteral("inizio"));
    return app.exec();
}
