/*
 * Shows a table of calibre diameters in a grid and in three boxes, lets both be edited, and hands
 * the current entry to the transfer targets. The table source stands in the middle: typing goes
 * into its current record, and its signals refresh the boxes. A change it still holds is stored
 * when the window is hidden or destroyed. The signals are connected before the source is opened.
 */
#include "database/windows/palle_window.h"

#include "app/app_context.h"
#include "app/services/messages.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/window_set_up.h"
#include "database/cartridge_transfer.h"
#include "database/list_texts.h"
#include "database/search_lists.h"
#include "database/services/list_search.h"
#include "database/services/list_source.h"
#include "database/services/table_source.h"
#include "database/widgets/list_grid.h"
#include "database/widgets/search_combo.h"
#include "database/widgets/table_grid_model.h"
#include "database/windows/transfer_writer.h"
#include "ui_PALLE.h"

#include <array>
#include <string_view>

namespace {

// These are field names of the table, blanks included. The source, the grid columns and the boxes
// all address a value by them, so they must match the table exactly.
const QString Designation = QStringLiteral("Calibro");
const QString Millimetres = QStringLiteral("Diametro mm");
const QString Inches = QStringLiteral("Diametro Pollici");

// Both lists begin with an empty item.
template<std::size_t N>
std::array<std::string_view, N + 1> WithEmptyFirst(const std::array<std::string_view, N>& items)
{
    // Value initialisation leaves the first view empty, and item i moves to i + 1: the keys a, b,
    // c become an empty item, a, b, c.
    std::array<std::string_view, N + 1> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i + 1] = items[i];
    return out;
}

const auto DesignationItems = WithEmptyFirst(database::searchlists::designations);
const auto InchItems = WithEmptyFirst(database::searchlists::inchKeys);

} // namespace

PalleWindow::PalleWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::PALLE>()), m_source(new TableSource(this))
{
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows);
    FillSearchCombo(*m_ui->Combo1, DesignationItems);
    FillSearchCombo(*m_ui->Combo2, InchItems);
    EmptyOnChoice(*m_ui->Combo1, *m_ui->Combo2);
    EmptyOnChoice(*m_ui->Combo2, *m_ui->Combo1);
    setUpGrid();
    bindBoxes();

    ReportStoreFailures(*m_source, m_context, windowTitle());
    connect(m_ui->Command2, &QPushButton::clicked, this, &PalleWindow::onCommand2Clicked);
    connect(m_ui->Command4, &QPushButton::clicked, this, &PalleWindow::onCommand4Clicked);
    connect(m_ui->Command3, &QPushButton::clicked, this, &PalleWindow::onCommand3Clicked);
    connect(m_ui->Command1, &QPushButton::clicked, this,  // "Chiudi"
            [this] { m_context.windows.close(objectName()); });
    // The closing true is what the read-only cartridge lists leave out when they open their
    // source.
    OpenListSource(*m_source,
                   {QStringLiteral("Diametri"),
                    {QStringLiteral("ID"), Designation, Millimetres, Inches},
                    {QStringLiteral("Calibro"), QStringLiteral("Diametro Pollici")},
                    true},
                   m_context, windowTitle());
}

// When QWidget's own destructor runs, hideEvent no longer reaches this class, so a window
// destroyed while visible has to store here, while its members still exist.
PalleWindow::~PalleWindow()
{
    storeEdits();
}

// Qt sends this event when the window is minimised as well as when it is closed, so a store can
// also happen in the middle of the work.
void PalleWindow::hideEvent(QHideEvent* event)
{
    storeEdits();
    QWidget::hideEvent(event);
}

void PalleWindow::setUpGrid()
{
    // ID keeps the default of Column::editable, false, so only the other three columns take typed
    // changes.
    m_model = new TableGridModel(*m_source,
                                 {{QStringLiteral("ID"), QStringLiteral("ID")},
                                  {QStringLiteral("Denominazione calibro"), Designation, true},
                                  {QStringLiteral("Diametro mm"), Millimetres, true},
                                  {QStringLiteral("Diametro pollici"), Inches, true}},
                                 this);
    SetUpListGrid(*m_ui->DBGrid1, *m_model, *m_source, {34, 170, 70, 70});
    // SetUpListGrid also serves the read-only lists, so editing is switched on separately here.
    MakeGridEditable(*m_ui->DBGrid1);
}

// The three boxes show the current row, and what is typed into them goes into it.
void PalleWindow::bindBoxes()
{
    // Despite the similar names, diam1 holds inches and diam millimetres. showCurrent has the same
    // pairs, and the two lists must stay alike.
    const std::pair<QLineEdit*, QString> bound[] = {
        {m_ui->calibro1, Designation}, {m_ui->diam1, Inches}, {m_ui->diam, Millimetres}};
    for (const auto& [box, field] : bound) {
        // textEdited fires for the user's typing only. With textChanged, filling the boxes for a
        // new row would write the texts back into the source as edits. The field is captured by
        // value because the array ends with this method.
        connect(box, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            m_source->edit(m_source->current(), field, text);
        });
    }
    connect(m_source, &TableSource::currentChanged, this, [this](int position) {
        showCurrent();
        ShowCurrentRow(*m_ui->DBGrid1, position);
    });
    // Brings a change made elsewhere, such as in the grid, into the boxes. With row 4 current, a
    // change reported for row 7 leaves them alone.
    connect(m_source, &TableSource::rowChanged, this, [this](int position) {
        if (position == m_source->current())
            showCurrent();
    });
}

void PalleWindow::showCurrent()
{
    const std::pair<QLineEdit*, QString> bound[] = {
        {m_ui->calibro1, Designation}, {m_ui->diam1, Inches}, {m_ui->diam, Millimetres}};
    for (const auto& [box, field] : bound) {
        const QString text = m_source->currentText(field);
        if (box->text() != text)  // the caret stays where the user types
            SetBoxText(box, text);
    }
}

void PalleWindow::storeEdits()
{
    StoreHeldChange(*m_source, m_context, windowTitle());
}

void PalleWindow::onCommand2Clicked()
{
    ListSearch(*m_source, m_ui->Combo1->currentText(), QStringLiteral("Calibro"),
               database::NotFoundBox(database::CalibreNotFound, windowTitle().toStdString()),
               m_context.messages);
}

void PalleWindow::onCommand4Clicked()
{
    // The inch search reports a miss with the designation's text.
    ListSearch(*m_source, m_ui->Combo2->currentText(), QStringLiteral("Diametro Pollici"),
               database::NotFoundBox(database::CalibreNotFound, windowTitle().toStdString()),
               m_context.messages);
}

// The check looks at the inch box, yet the transfer carries the designation and the millimetres. A
// refusal leaves the window open and writes nothing.
void PalleWindow::onCommand3Clicked()
{
    if (const auto refusal = database::DiameterRefusal(TextOf(m_ui->diam1))) {
        m_context.messages.show(*refusal);
        return;
    }
    // The texts are taken from the boxes, so an edit that is not stored yet is transferred as
    // well.
    WriteIntoTargets(database::DiameterTransfer({TextOf(m_ui->calibro1), TextOf(m_ui->diam)}),
                     m_context);
    m_context.windows.close(objectName());
}
