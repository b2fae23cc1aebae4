/*
 * Lists the records of the table named in m_state.selectedTable and starts adding, editing and
 * deleting them. load() rebuilds the tree from the connection and keeps a record's row id as
 * hidden data on its item, which is how Modifica and Elimina find the record again. The edit
 * dialog learns its record through m_state.recordCriterion, so that is set before the dialog
 * opens. All three actions end in a new load, which makes the first row current again.
 */
#include "database/windows/frm_rec32_dialog.h"

#include "app/services/messages.h"
#include "app/services/window_registry.h"
#include "app/widgets/pictures.h"
#include "database/maintenance_state.h"
#include "database/services/maintenance_connection.h"
#include "database/windows/frm_record_dialog.h"
#include "ui_frmRec32.h"

#include <QHeaderView>

namespace {

const std::string Title = "Records presenti nel database";
// Item data role, used on column 0, that holds the row id apart from the visible text.
constexpr int RowIdRole = Qt::UserRole;

// A cell without a value is shown as empty text, so in the list it looks the same as an empty
// string.
QString CellText(const std::optional<std::string>& cell)
{
    return cell ? QString::fromStdString(*cell) : QString();
}

} // namespace

FrmRec32Dialog::FrmRec32Dialog(database::MaintenanceConnection& connection,
                               database::MaintenanceState& state, MessageService& messages)
    : m_connection(connection), m_state(state), m_messages(messages),
      m_ui(std::make_unique<Ui::frmRec32>())
{
    m_ui->setupUi(this);
    setWindowIcon(ProgramIcon());
    // setWindowFlags replaces the whole set, so each wanted title bar button is named.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_ui->lstRecords->header()->setDefaultSectionSize(tw(1440));
    m_ui->lstRecords->header()->setStretchLastSection(false);
    connect(m_ui->cmdButton_0, &QPushButton::clicked, this, &FrmRec32Dialog::onCmdButton0Clicked);
    connect(m_ui->cmdButton_1, &QPushButton::clicked, this, &FrmRec32Dialog::onCmdButton1Clicked);
    connect(m_ui->cmdButton_2, &QPushButton::clicked, this, &FrmRec32Dialog::onCmdButton2Clicked);
    connect(m_ui->cmdButton_3, &QPushButton::clicked, this, &QDialog::reject);  // "Esci"
    // Needs the widgets from setupUi and a table already chosen in the state.
    load(LoadFailure::Reported);
    PlaceWindow(*this, Placement::centred());
}

FrmRec32Dialog::~FrmRec32Dialog() = default;

// The index must be 0 to 3; it is not checked here. resizeEvent uses it to walk the buttons in
// order.
QPushButton* FrmRec32Dialog::button(int index) const
{
    QPushButton* const buttons[] = {m_ui->cmdButton_0, m_ui->cmdButton_1, m_ui->cmdButton_2,
                                    m_ui->cmdButton_3};
    return buttons[index];
}

// The whole table at every load. Only the first load tells when the table cannot be read; a
// reload after an action shows what there is.
void FrmRec32Dialog::load(LoadFailure failure)
{
    QTreeWidget& list = *m_ui->lstRecords;
    list.clear();
    // clear() removes the rows but keeps the header, so the columns are dropped too; after a
    // failed read the list is blank, without old headings.
    list.setColumnCount(0);
    QString reason;
    const std::optional<database::TableContents> contents =
        m_connection.readTable(m_state.selectedTable, reason);
    if (!contents) {
        if (failure == LoadFailure::Reported)
            m_messages.show({Title, "Impossibile leggere la tabella \"" + m_state.selectedTable
                                        + "\"\r\n" + reason.toStdString(),
                             Icon::Exclamation});
        return;
    }
    QStringList headers;
    for (const database::FieldInfo& field : contents->fields)
        headers << QString::fromStdString(field.name);
    list.setColumnCount(int(headers.size()));
    list.setHeaderLabels(headers);
    QList<QTreeWidgetItem*> items;
    for (const database::RecordRow& row : contents->rows) {
        auto* item = new QTreeWidgetItem;
        for (std::size_t column = 0; column < row.cells.size(); ++column)
            item->setText(int(column), CellText(row.cells[column]));
        // A row without an id gets no data for this role, so the isValid() tests in Modifica and
        // Elimina pass it by.
        if (row.rowId)
            item->setData(0, RowIdRole, qlonglong(*row.rowId));
        items << item;
    }
    // The tree takes ownership of the items here; until then they belong to no widget.
    list.addTopLevelItems(items);
    // Also selects the row, so Modifica and Elimina have a record to act on straight after a load.
    if (!items.isEmpty())
        list.setCurrentItem(items.front());
}

void FrmRec32Dialog::onCmdButton0Clicked()  // "Aggiungi"
{
    // exec() returns once the dialog is closed, so the reload sees what was added. It runs after a
    // cancel as well.
    FrmRecordDialog(FrmRecordDialog::Kind::Add, m_connection, m_state, m_messages).exec();
    load(LoadFailure::Silent);
}

// Edits the selected record only, found by its own row id; with no row selected, nothing.
void FrmRec32Dialog::onCmdButton1Clicked()  // "Modifica"
{
    QTreeWidgetItem* item = m_ui->lstRecords->currentItem();
    if (!item || !item->isSelected() || !item->data(0, RowIdRole).isValid())
        return;
    // The first column's heading and text go along with the row id. The text may repeat between
    // records; the id picks out the one selected.
    m_state.recordCriterion = {m_ui->lstRecords->headerItem()->text(0).toStdString(),
                               item->text(0).toStdString(),
                               item->data(0, RowIdRole).toLongLong()};
    FrmRecordDialog(FrmRecordDialog::Kind::Edit, m_connection, m_state, m_messages).exec();
    load(LoadFailure::Silent);
}

// A refused delete goes untold: the reloaded list shows the truth.
void FrmRec32Dialog::onCmdButton2Clicked()  // "Elimina"
{
    const Answer answer = m_messages.show(
        {Title, "Eliminare  definitivamente il record selezionato?", Icon::Question},
        Buttons::YesNo);
    QTreeWidgetItem* item = m_ui->lstRecords->currentItem();
    // The current item may be unselected, so both are tested, as in Modifica.
    if (answer == Answer::Yes && item && item->isSelected()
        && item->data(0, RowIdRole).isValid())
        m_connection.remove(m_state.selectedTable, item->data(0, RowIdRole).toLongLong());
    // Runs after a No as well, so the first row becomes current again.
    load(LoadFailure::Silent);
}

// The list fills the window above the row of buttons, which stands at the bottom right.
void FrmRec32Dialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int buttonWidth = tw(1125);
    const int buttonHeight = tw(345);
    // Leaves tw(15) between list and buttons; max keeps the height from going negative in a very
    // low window.
    m_ui->lstRecords->setGeometry(0, 0, width(), std::max(0, height() - buttonHeight - tw(15)));
    int right = width();
    // Placed from right to left, so button 3, Esci, stands in the corner. With a width of 600 and
    // buttons of 75, the left edges are 525, 450, 375 and 300.
    for (int index = 3; index >= 0; --index) {
        button(index)->setGeometry(right - buttonWidth, std::max(0, height() - buttonHeight),
                                   buttonWidth, buttonHeight);
        right -= buttonWidth;
    }
}
