// Writes a PNG of every window kind into the folder given as the first argument, offscreen.

#include "app/program_setup.h"
#include "app/services/silent_services.h"
#include "app/services/window_registry.h"
#include "app/window_catalogue.h"
#include "ballistics/windows/ballistics_gallery.h"
#include "coefficients/windows/coefficients_gallery.h"
#include "conversions/windows/conversions_gallery.h"
#include "database/services/cartridge_database.h"
#include "database/windows/maintenance_gallery.h"
#include "penetration/windows/penetration_gallery.h"
#include "terminal/windows/terminal_gallery.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(folder);

    // The gallery shows windows; nothing in it raises a box or prints.
    SilentServices services;
    WindowRegistry& windows = services.windows;
    // The lists show the database that comes with the program; the user's copy is not touched.
    services.context.cartridgeDatabase = ShippedDatabasePath();
    windows.setCatalogue(BuildCatalogue(services.context));

    QTextStream out(stdout);
    for (const QString& kind : windows.kinds()) {
        QWidget* window = windows.open(kind);
        PrepareBallisticsGallery(kind, window);
        PreparePenetrationGallery(kind, window);
        PrepareCoefficientsGallery(kind, window);
        PrepareTerminalGallery(kind, window);
        PrepareConversionsGallery(kind, window);
        QCoreApplication::processEvents();
        const QString file = QDir(folder).filePath(kind + QStringLiteral(".png"));
        window->grab().save(file);
        out << file << '\n';
        for (const QString& variant : SaveCoefficientsGalleryVariants(kind, window, folder))
            out << variant << '\n';
        windows.close(kind);
    }
    for (const QString& file : SaveMaintenanceGallery(folder, ShippedDatabasePath()))
        out << file << '\n';
    return 0;
}
