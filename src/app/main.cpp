// Pendravo: ballistic calculators, unit converters and a cartridge database.

#include "app/app_context.h"
#include "app/program_setup.h"
#include "app/services/messages.h"
#include "app/services/printer.h"
#include "app/services/window_registry.h"
#include "app/window_catalogue.h"

#include <QApplication>

// Creates the shared services, fills the window registry from the catalogue, then opens the first
// window.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();

    // Declared before the context, which keeps references to these three and so must not outlive
    // them.
    SystemMessages messages;
    SystemPrinter printer;
    WindowRegistry windows;
    AppContext context{windows, messages, printer};
    windows.setCatalogue(BuildCatalogue(context));

    windows.open(QStringLiteral("inizio"));
    // Closing the last window does not by itself end this loop, as SetUpApplication() turns that
    // Qt rule off.
    return app.exec();
}
