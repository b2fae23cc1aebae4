/*
 * Registers the maintenance window in the catalogue and, separately, saves pictures of the dialogs
 * a maintenance run shows. Registration only stores a factory that builds the window on demand.
 * The gallery works on a connection and a state of its own, and fills that state step by step,
 * because the dialogs read it while they are being built.
 */
#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "app/services/open_file_dialog.h"
#include "app/services/silent_services.h"
#include "database/maintenance_state.h"
#include "database/services/maintenance_connection.h"
#include "database/windows/frm_rec32_dialog.h"
#include "database/windows/frm_record_dialog.h"
#include "database/windows/frm_tables_dialog.h"
#include "database/windows/gestionedb_window.h"
#include "database/windows/maintenance_gallery.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

// The maintenance state and the open dialog belong to the catalogue, so they outlive every
// gestionedb window and last as long as the program.
void AddMaintenanceWindows(Catalogue& catalogue, AppContext& context)
{
    auto state = std::make_shared<database::MaintenanceState>();
    auto openDialog = std::make_shared<SystemOpenFileDialog>();
    // The factory holds the shared pointers by value, which keeps both objects alive as long as
    // the entry; context is held by reference and must outlive it.
    catalogue.push_back({QStringLiteral("gestionedb"), Placement::centred(),
                         [&context, state, openDialog] {
                             return new GestionedbWindow(context, *openDialog, *state);
                         }});
}

namespace {

QString Save(QDialog& dialog, const QString& folder)
{
    dialog.show();
    // Pending show and layout events are handled first, so the grab sees the dialog as laid out on
    // screen.
    QCoreApplication::processEvents();
    const QString file = QDir(folder).filePath(dialog.objectName() + QStringLiteral(".png"));
    dialog.grab().save(file);
    dialog.hide();
    return file;
}

} // namespace

QStringList SaveMaintenanceGallery(const QString& folder, const QString& databasePath)
{
    database::MaintenanceConnection connection;
    QString reason;
    if (!connection.open(databasePath, reason))
        return {};
    database::MaintenanceState state;
    SilentMessages messages;
    QStringList files;
    FrmTablesDialog chooser(connection, state);
    files << Save(chooser, folder);
    // Nobody clicks in the chooser here, so the table is set by hand, before the dialogs that read
    // it are built.
    state.selectedTable = "CartucceCarabina";
    FrmRec32Dialog list(connection, state, messages);
    files << Save(list, folder);
    FrmRecordDialog add(FrmRecordDialog::Kind::Add, connection, state, messages);
    files << Save(add, folder);
    // The edit dialog reads its record in the constructor; without a row id it would get no fields
    // and so no filled boxes.
    state.recordCriterion.rowId = 1;
    FrmRecordDialog edit(FrmRecordDialog::Kind::Edit, connection, state, messages);
    files << Save(edit, folder);
    return files;
}
