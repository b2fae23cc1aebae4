/*
 * Shows the reloading table in an editable grid and keeps the user's changes. A TableSource holds
 * the rows and the current position; the grid model reads it, the two searches run on it, and its
 * currentChanged signal brings the grid to the current row. One column table supplies both the
 * headings of the grid and the fields requested from the database. The source is opened last, once
 * the grid and the failure report are attached to it. A change still held is stored on hiding and
 * again on destruction. The notes and calculator buttons work apart from the table and show a
 * message when nothing could be started.
 */
#include "database/windows/ricarica_window.h"

#include "app/app_context.h"
#include "app/services/messages.h"
#include "app/services/programs.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/window_set_up.h"
#include "database/list_texts.h"
#include "database/reloading_notes.h"
#include "database/services/list_search.h"
#include "database/services/list_source.h"
#include "database/services/table_source.h"
#include "database/widgets/list_grid.h"
#include "database/widgets/table_grid_model.h"
#include "ui_Ricarica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Heading and field of each column, in the table's order.
const std::pair<const char*, const char*> Columns[] = {
    {"ID", "ID"},
    {"Denominazione Calibro", "Denominazione"},
    {"Marca palla", "Marca palla"},
    {"Tipo palla", "Tipo palla"},
    {"Diametro palla in Pollici", "Diametro palla in Pollici"},
    {"Peso Palla in Grani", "Peso Palla in Grani"},
    {"Marca Polvere", "Marca Polvere"},
    {"Tipo Polvere", "Tipo Polvere"},
    {"Dose Min Grani", "Dose Min Grani"},
    {"Dose MAX Grani", "Dose MAX Grani"},
    {"Velocità m/s", "Velocità m/s"},
    {"Pressione Bar", "Pressione Bar"},
    {"Tipo innesco", "Tipo innesco"},
};

// The notes file is made empty when it is missing, since the desktop's editors are not asked to
// create it; an existing file is never touched.
QString MakeNotesFile(const QString& path)
{
    // An empty result means that the file is there; any other text is the reason, which
    // onCommand5Clicked puts in its message.
    if (QFileInfo::exists(path))
        return {};
    QFile file(path);
    // NewOnly makes the open fail if the file has appeared since the check above, so its contents
    // cannot be truncated. The file is closed when the QFile goes out of scope.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.errorString();
    return {};
}

} // namespace

RicaricaWindow::RicaricaWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::Ricarica>()), m_source(new TableSource(this))
{
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows);
    setUpGrid();
    // Attached before the source is opened and before any row can be edited, so a failure to store
    // finds its report in place.
    ReportStoreFailures(*m_source, m_context, windowTitle());

    // A click into either search box empties it, then the other.
    connect(m_ui->cercaclib, &EntryBox::clicked, this, [this] {
        SetBoxText(m_ui->cercaclib, QString());
        SetBoxText(m_ui->cercapolvere, QString());
    });
    connect(m_ui->cercapolvere, &EntryBox::clicked, this, [this] {
        SetBoxText(m_ui->cercapolvere, QString());
        SetBoxText(m_ui->cercaclib, QString());
    });
    connect(m_ui->Command3, &QPushButton::clicked, this, &RicaricaWindow::onCommand3Clicked);
    connect(m_ui->Command4, &QPushButton::clicked, this, &RicaricaWindow::onCommand4Clicked);
    connect(m_ui->Command5, &QPushButton::clicked, this, &RicaricaWindow::onCommand5Clicked);
    connect(m_ui->Command6, &QPushButton::clicked, this, &RicaricaWindow::onCommand6Clicked);
    connect(m_ui->Command2, &QPushButton::clicked, this,  // "Gestione Database"
            [this] { m_context.windows.open(QStringLiteral("gestionedb")); });
    connect(m_ui->Command1, &QPushButton::clicked, this,  // "Esci"
            [this] { m_context.windows.close(objectName()); });

    // Built from the same table as the grid's columns, so a field added to Columns is both
    // requested and shown. The names need fromUtf8 because one of them, "Velocità m/s", is not
    // plain ASCII.
    QStringList fields;
    for (const auto& [heading, field] : Columns)
        fields << QString::fromUtf8(field);
    // Opening comes after setUpGrid, so a currentChanged raised while the rows load already
    // reaches the grid.
    OpenListSource(*m_source,
                   {QStringLiteral("Ricarica"), fields,
                    {QStringLiteral("Denominazione calibro"), QStringLiteral("Marca Polvere")},
                    true},
                   m_context, windowTitle());
}

RicaricaWindow::~RicaricaWindow()
{
    // The base destructor can no longer reach this class's hideEvent, so a change still held must
    // be stored here. The source is a child of the window and is deleted only by the base
    // destructor, after this body has run.
    StoreHeldChange(*m_source, m_context, windowTitle());
}

void RicaricaWindow::hideEvent(QHideEvent* event)
{
    // Stores before the base class handles the event. Hiding does not destroy the window, so the
    // source stays open and may hold new changes when the window is shown again.
    StoreHeldChange(*m_source, m_context, windowTitle());
    QWidget::hideEvent(event);
}

void RicaricaWindow::setUpGrid()
{
    QList<TableGridModel::Column> columns;
    for (const auto& [heading, field] : Columns)
        columns.push_back({QString::fromUtf8(heading), QString::fromUtf8(field), true});
    // The thirteen widths below follow the order of Columns and add up to 930. A column added
    // there needs its width at the same place here.
    m_model = new TableGridModel(*m_source, columns, this);
    // Each heading fits its two lines, and each value of the rows that come with the program
    // its cell, within the grid's width.
    SetUpListGrid(*m_ui->DBGrid1, *m_model, *m_source,
                  {30, 110, 72, 100, 84, 66, 80, 70, 60, 64, 56, 64, 74});
    MakeGridEditable(*m_ui->DBGrid1);
    // The grid follows the source, not the reverse: whatever moves the current position, a search
    // included, also brings its row into view here.
    connect(m_source, &TableSource::currentChanged, this,
            [this](int position) { ShowCurrentRow(*m_ui->DBGrid1, position); });
}

void RicaricaWindow::onCommand3Clicked()
{
    ListSearch(*m_source, m_ui->cercaclib->text(), QStringLiteral("Denominazione calibro"),
               database::NotFoundBox(database::CalibreNotFound, windowTitle().toStdString()),
               m_context.messages);
}

void RicaricaWindow::onCommand4Clicked()
{
    ListSearch(*m_source, m_ui->cercapolvere->text(), QStringLiteral("Marca Polvere"),
               database::NotFoundBox(database::PowderNotFound, windowTitle().toStdString()),
               m_context.messages);
}

void RicaricaWindow::onCommand5Clicked()
{
    // The notes lie in the folder of the database in use: for a database at /data/x the path is
    // /data/ followed by NotesFileName.
    const QString path = QFileInfo(ListDatabasePath(m_context))
                             .dir()
                             .filePath(QString::fromUtf8(database::NotesFileName.data()));
    QString failure = MakeNotesFile(path);
    // The editor is tried only when the file is there, so the reason from MakeNotesFile is not
    // overwritten. A context without programs counts as an editor that did not start.
    if (failure.isEmpty() && !(m_context.programs && m_context.programs->openInEditor(path)))
        failure = QStringLiteral("nessun editor di testo si è potuto avviare.");
    if (!failure.isEmpty())
        m_context.messages.show(database::NotesUnavailable(
            QDir::toNativeSeparators(path).toStdString(), failure.toStdString(),
            windowTitle().toStdString()));
}

void RicaricaWindow::onCommand6Clicked()
{
    // A null programs pointer takes the same way as a failed start: the message names the
    // calculators listed in DesktopCalculators.
    if (m_context.programs && m_context.programs->startCalculator())
        return;
    m_context.messages.show(database::CalculatorUnavailable(
        DesktopCalculators.join(QStringLiteral(", ")).toStdString(),
        windowTitle().toStdString()));
}
