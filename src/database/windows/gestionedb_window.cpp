/*
 * Lets the user pick a database file, runs two modal dialogs on it and closes the window. The
 * click handler calls chooseFile and goes on to maintain only if a file was chosen. The steps pass
 * their results through the shared MaintenanceState: first the path, then the name of the table
 * picked in the chooser.
 */
#include "database/windows/gestionedb_window.h"

#include "app/app_context.h"
#include "app/services/messages.h"
#include "app/services/open_file_dialog.h"
#include "app/services/window_registry.h"
#include "app/widgets/pictures.h"
#include "app/widgets/window_set_up.h"
#include "database/maintenance_state.h"
#include "database/services/maintenance_connection.h"
#include "database/windows/frm_rec32_dialog.h"
#include "database/windows/frm_tables_dialog.h"
#include "ui_gestionedb.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Title = QStringLiteral("Gestione dei database");

} // namespace

GestionedbWindow::GestionedbWindow(AppContext& context, OpenFileDialogService& openDialog,
                                   database::MaintenanceState& state)
    : m_context(context), m_openDialog(openDialog), m_state(state),
      m_ui(std::make_unique<Ui::gestionedb>())
{
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows);
    ShowPicture(*m_ui->Image1, QStringLiteral(":/images/maintenance_backdrop.svg"));
    ShowPicture(*m_ui->Image5, QStringLiteral(":/images/maintenance_tables.svg"));
    ShowPicture(*m_ui->Image4, QStringLiteral(":/images/maintenance_pencil.svg"));
    connect(m_ui->Command1, &QPushButton::clicked, this, &GestionedbWindow::onCommand1Clicked);
}

GestionedbWindow::~GestionedbWindow() = default;

// Every run ends by closing the window, whether a file was chosen or not.
void GestionedbWindow::onCommand1Clicked()
{
    if (chooseFile())
        maintain();
    m_context.windows.close(objectName());
}

// Gives true only when a file was chosen; the stored path is overwritten in both cases.
bool GestionedbWindow::chooseFile()
{
    const OpenFileRequest request{
        .title = QStringLiteral("Apri il database da modificare"),
        .filters = {QStringLiteral("Database SQLite (*.db)"),
                    QStringLiteral("Tutti i tipi di files (*)")},
        .defaultSuffix = QStringLiteral("db"),
        .initialPath = QString::fromStdString(m_state.databasePath)};
    const std::optional<QString> chosen = m_openDialog.chooseExistingFile(request);
    // A cancelled dialog empties the path, so the next run starts without the earlier file as its
    // initial path.
    m_state.databasePath = chosen ? chosen->toStdString() : std::string();
    if (!chosen)
        return false;
    // Reports that other windows save later land beside the chosen file.
    QDir::setCurrent(QFileInfo(*chosen).absolutePath());
    return true;
}

// The connection lives for the chooser and the list only.
void GestionedbWindow::maintain()
{
    database::MaintenanceConnection connection;
    const QString path = QString::fromStdString(m_state.databasePath);
    QString reason;
    // A failed open shows the path and the reason and skips both dialogs; the caller then still
    // closes the window.
    if (!connection.open(path, reason)) {
        m_context.messages.show({Title.toStdString(),
                                 "Impossibile aprire il database\r\n" + path.toStdString()
                                     + "\r\n" + reason.toStdString(),
                                 Icon::Exclamation});
        return;
    }
    // The state survives from one run to the next. Without this, leaving the chooser without a
    // choice would open the record list on the table of the run before.
    m_state.selectedTable.clear();
    // The chooser is a temporary and is gone before the record list opens; only the name in the
    // state remains.
    FrmTablesDialog(connection, m_state).exec();
    // An empty name means that no table was picked, so the result of exec is not needed.
    if (!m_state.selectedTable.empty())
        FrmRec32Dialog(connection, m_state, m_context.messages).exec();
}
