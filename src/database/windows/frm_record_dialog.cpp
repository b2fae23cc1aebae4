#include "database/windows/frm_record_dialog.h"

#include "app/services/messages.h"
#include "app/services/window_registry.h"
#include "app/widgets/pictures.h"
#include "database/maintenance_rules.h"
#include "database/maintenance_state.h"
#include "database/services/maintenance_connection.h"
#include "ui_frmAdd.h"
#include "ui_frmEdit.h"

#include <QLineEdit>
#include <QPushButton>

FrmRecordDialog::FrmRecordDialog(Kind kind, database::MaintenanceConnection& connection,
                                 database::MaintenanceState& state, MessageService& messages)
    : m_kind(kind), m_connection(connection), m_state(state), m_messages(messages)
{
    setUpForm();
    std::vector<std::string> names;
    std::vector<std::optional<std::string>> values;
    if (m_kind == Kind::Add) {
        for (const database::FieldInfo& field : m_connection.fields(m_state.selectedTable))
            names.push_back(field.name);
    } else {
        const std::optional<std::int64_t> rowId = m_state.recordCriterion.rowId;
        const database::TableContents record =
            rowId ? m_connection.readRecord(m_state.selectedTable, *rowId)
                  : database::TableContents{};
        for (const database::FieldInfo& field : record.fields)
            names.push_back(field.name);
        if (!record.rows.empty())
            values = record.rows.front().cells;
    }
    values.resize(names.size());
    buildPairs(names, values);
    connect(m_action, &QPushButton::clicked, this, &FrmRecordDialog::onActionClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);  // "Esci"
    PlaceWindow(*this, Placement::centred());
}

FrmRecordDialog::~FrmRecordDialog() = default;

// The twins' forms differ only in captions and design texts; the controls are found by name.
void FrmRecordDialog::setUpForm()
{
    if (m_kind == Kind::Add) {
        Ui::frmAdd form;
        form.setupUi(this);
        m_action = form.cmdAdd;
    } else {
        Ui::frmEdit form;
        form.setupUi(this);
        m_action = form.cmdEdit;
    }
    m_cancel = findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    m_names.push_back(findChild<QLineEdit*>(QStringLiteral("txtFieldName_0")));
    m_values.push_back(findChild<QLineEdit*>(QStringLiteral("txtFieldValue_0")));
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
}

// Pair i stands right under pair i - 1; the window grows to hold them all, its buttons at the
// bottom, and the tab order runs name, value, name, value.
void FrmRecordDialog::buildPairs(const std::vector<std::string>& names,
                                 const std::vector<std::optional<std::string>>& values)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            for (auto* boxes : {&m_names, &m_values}) {
                QLineEdit* above = boxes->back();
                auto* box = new QLineEdit(this);
                box->setObjectName(above->objectName().section(QLatin1Char('_'), 0, 0)
                                   + QStringLiteral("_%1").arg(i));
                box->setReadOnly(above->isReadOnly());
                box->setFrame(above->hasFrame());
                box->setStyleSheet(above->styleSheet());
                box->setGeometry(above->geometry().translated(0, above->height()));
                boxes->push_back(box);
            }
            setTabOrder(m_values[i - 1], m_names[i]);
            setTabOrder(m_names[i], m_values[i]);
        }
        // Reaching a name box with Tab selects its whole text; it is not selected before, as
        // Qt would show every box highlighted.
        m_names[i]->setText(QString::fromStdString(names[i]));
        const QString value = values[i] ? QString::fromStdString(*values[i]) : QString();
        m_values[i]->setText(value);
        m_startTexts.push_back(value);
    }
    // The first name box has the focus at opening, and no Tab selects its name for it.
    if (!names.empty())
        m_names.front()->selectAll();
    const int height = tw(database::RecordFormHeightTwips(int(names.size())));
    setFixedSize(width(), height);
    m_action->move(m_action->x(), height - m_action->height());
    m_cancel->move(m_cancel->x(), height - m_cancel->height());
}

// frmAdd writes every box that holds a text, frmEdit every box whose text changed.
std::vector<database::TypedValue> FrmRecordDialog::typedValues() const
{
    std::vector<database::TypedValue> typed;
    for (std::size_t i = 0; i < m_values.size() && i < m_startTexts.size(); ++i) {
        const QString text = m_values[i]->text();
        const bool write = m_kind == Kind::Add ? !text.isEmpty() : text != m_startTexts[i];
        if (write)
            typed.push_back({m_names[i]->text().toStdString(), text.toStdString()});
    }
    return typed;
}

// A refusal tells the database's reason and writes nothing; the window closes either way.
void FrmRecordDialog::onActionClicked()
{
    QString reason;
    bool written = true;
    if (m_kind == Kind::Add)
        written = m_connection.insert(m_state.selectedTable, typedValues(), reason);
    else if (const std::optional<std::int64_t> rowId = m_state.recordCriterion.rowId)
        written = m_connection.update(m_state.selectedTable, *rowId, typedValues(), reason);
    if (!written)
        m_messages.show({windowTitle().toStdString(), reason.toStdString(), Icon::Exclamation});
    accept();
}
