#include "database/windows/frm_tables_dialog.h"

#include "app/services/window_registry.h"
#include "app/widgets/pictures.h"
#include "database/maintenance_state.h"
#include "database/services/maintenance_connection.h"
#include "ui_frmTables.h"

#include <QKeyEvent>

FrmTablesDialog::FrmTablesDialog(database::MaintenanceConnection& connection,
                                 database::MaintenanceState& state)
    : m_state(state), m_ui(std::make_unique<Ui::frmTables>())
{
    m_ui->setupUi(this);
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    for (const std::string& table : connection.listTables())
        m_ui->lstTables->addItem(QString::fromStdString(table));
    // Focus alone gives the list a current entry without choosing it; only a selection chooses.
    m_ui->lstTables->installEventFilter(this);
    connect(m_ui->lstTables, &QListWidget::itemSelectionChanged, this,
            &FrmTablesDialog::onLstTablesSelectionChanged);
    PlaceWindow(*this, Placement::centred());
}

FrmTablesDialog::~FrmTablesDialog() = default;

void FrmTablesDialog::onLstTablesSelectionChanged()
{
    const QList<QListWidgetItem*> selected = m_ui->lstTables->selectedItems();
    if (selected.isEmpty())
        return;
    m_state.selectedTable = selected.front()->text().toStdString();
    accept();
}

// With nothing chosen yet, the first arrow key chooses the entry that has the focus mark (the
// first), as a list box without a selection does, rather than the one after it.
bool FrmTablesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->lstTables && event->type() == QEvent::KeyPress
        && m_ui->lstTables->selectedItems().isEmpty() && m_ui->lstTables->count() > 0) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Space: {
            QListWidgetItem* item = m_ui->lstTables->currentItem();
            (item ? item : m_ui->lstTables->item(0))->setSelected(true);
            return true;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmTablesDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int margin = tw(30);
    m_ui->lstTables->setGeometry(margin, margin, std::max(0, width() - 2 * margin),
                                 std::max(0, height() - 2 * margin));
}
