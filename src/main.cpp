// Pendravo: ballistic calculators, unit converters and a cartridge database.

#include "app/app_context.h"
#include "app/program_setup.h"
#include "app/services/messages.h"
#include "app/services/printer.h"
#include "app/services/programs.h"
#include "app/services/window_registry.h"
#include "app/window_catalogue.h"
#include "database/services/cartridge_database.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    // A copy that cannot be made is reported by the lists, which find no file.
    InstallCartridgeDatabase();

    SystemMessages messages;
    SystemPrinter printer;
    SystemPrograms programs;
    WindowRegistry windows;
    AppContext context{windows, messages, printer, {}, &programs};
    windows.setCatalogue(BuildCatalogue(context));

    windows.open(QStringLiteral("inizio"));
    return app.exec();
}
