/*
 * Turns the clicks of the two-projectile window into calls of the ballistics functions and puts
 * their results back on screen. A calculation collects the box texts in `texts()`, passes them to
 * a function that knows no widgets, and hands the returned effects to `ApplyEffects`. The two
 * calculations are linked through the boxes: the coefficient step writes coae and cok, and the
 * table step reads them back, so it has to come second. Saving and printing take what the boxes
 * and the grid show through `reportTexts()`. The class keeps no copy of entries or results here;
 * the widgets hold them.
 */
#include "ballistics/windows/traiettoria2cal_window.h"

#include "app/app_context.h"
#include "app/quick_bar.h"
#include "app/services/table_output.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/pictures.h"
#include "app/widgets/window_set_up.h"
#include "ballistics/pair_coefficients.h"
#include "ballistics/pair_report.h"
#include "ballistics/pair_table.h"
#include "ballistics/pair_window_rules.h"
#include "ui_traiettoria2cal.h"


using namespace ballistics;

namespace {

// Rows of a fresh grid, and of a grid cut back by the clearing buttons, headings included.
constexpr int StartRows = 18;
constexpr int ClearedRows = 15;

// Grid leaves the switch and gives a default QColor, which is invalid and so names no colour; it
// stands for a cell with the grid's own background.
QColor ColourOf(CellColour colour)
{
    switch (colour) {
    case CellColour::FirstProjectile: return EntryBox::Orange;
    case CellColour::SecondProjectile: return EntryBox::LightBlue;
    case CellColour::Grid: break;
    }
    return {};
}

} // namespace

// `setupUi` has to run first, since the grid set-up and the search for entry boxes work on the
// widgets it creates.
Traiettoria2calWindow::Traiettoria2calWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::traiettoria2cal>())
{
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows);
    ShowPicture(*m_ui->Image3, QStringLiteral(":/images/spreadsheet.svg"));
    ShowPicture(*m_ui->Image4, QStringLiteral(":/images/printer.svg"));
    setUpGrid();
    connectClearOnClick();

    connect(m_ui->Command1, &QPushButton::clicked, this,  // "Cancella dati"
            [this] { clearWindow(ClearReason::ClearButton); });
    connect(m_ui->Command11, &QPushButton::clicked, this,
            &Traiettoria2calWindow::onCommand11Clicked);
    connect(m_ui->Command2, &QPushButton::clicked, this,
            &Traiettoria2calWindow::onCommand2Clicked);
    connect(m_ui->Command4, &QPushButton::clicked, this,
            &Traiettoria2calWindow::onCommand4Clicked);
    connect(m_ui->Command10, &QPushButton::clicked, this,
            &Traiettoria2calWindow::onCommand10Clicked);
    connect(m_ui->Command7, &QPushButton::clicked, this,
            &Traiettoria2calWindow::onCommand7Clicked);
    // `clicked` comes from a click and not from `setChecked`. Clicking the option that is already
    // selected emits it too, so that writes the values again.
    connect(m_ui->Option1, &QRadioButton::clicked, this, [this] {  // "Valori standard"
        ApplyEffects(*this, PairAtmosphereOption(true), m_context.messages);
    });
    connect(m_ui->Option2, &QRadioButton::clicked, this, [this] {  // "Impostazione manuale"
        ApplyEffects(*this, PairAtmosphereOption(false), m_context.messages);
    });
    connect(m_ui->Command8, &QPushButton::clicked, this,  // "Apri barra"
            [this] { OpenQuickBar(m_context.windows, QuickBarVariant::TopMost); });
    connect(m_ui->Command3, &QPushButton::clicked, this,  // "Chiudi"
            [this] { m_context.windows.close(objectName()); });
}

// Defined here because the `unique_ptr` needs the complete Ui type to delete it, and
// ui_traiettoria2cal.h is included here.
Traiettoria2calWindow::~Traiettoria2calWindow() = default;

void Traiettoria2calWindow::setUpGrid()
{
    ResultGrid& grid = *m_ui->griglia;
    grid.setColumns(TrajectoryColumns);
    grid.setRows(StartRows);
    grid.setRowHeightTwips(0, 500);
    grid.setColumnWidthTwips(0, 937);
    grid.setColumnWidthTwips(10, 1000);
    for (int column = 0; column < TrajectoryColumns; ++column) {
        grid.setColumnAlignment(column, Qt::AlignCenter);
        // The length is counted in bytes, not characters: the "à" of "Velocità" takes two in
        // UTF-8.
        grid.setText(0, column, QString::fromUtf8(PairHeadings[column].data(),
                                                  qsizetype(PairHeadings[column].size())));
    }
}

// Every entry box with a rule of its own clears what the rule lists; the others do nothing.
void Traiettoria2calWindow::connectClearOnClick()
{
    for (EntryBox* box : findChildren<EntryBox*>()) {
        // An empty result means the box has no rule, so it gets no connection. For velini2 the
        // rule empties velini2, velfini2, coae2, cok2, itorvel2, cb2 and DS2, then writes alt,
        // temp and the data origin.
        if (PairClickClear(box->objectName().toStdString()).empty())
            continue;
        connect(box, &EntryBox::clicked, this, [this, box] {
            ApplyEffects(*this, PairClickClear(box->objectName().toStdString()),
                         m_context.messages);
        });
    }
}

void Traiettoria2calWindow::clearWindow(ClearReason reason)
{
    m_ui->Label18->hide();
    m_ui->Image3->hide();
    m_ui->Image4->hide();
    // Cutting down to the heading row first drops the old data rows, so the 14 rows added next
    // start blank. Going straight to 15 would keep the first 14 data rows.
    m_ui->griglia->setRows(1);
    m_ui->griglia->setRows(ClearedRows);
    ApplyEffects(*this, PairClearAll(reason), m_context.messages);
}

void Traiettoria2calWindow::onCommand11Clicked()  // "Elenco carabina"
{
    // Clears before the chooser opens, so the data origin already names the list while the user is
    // still choosing.
    clearWindow(ClearReason::ListButton);
    m_context.windows.open(QStringLiteral("Riccomarativa"));
}

// `findChild` gives null for an unknown name, so the names in PairBoxes must equal the form's
// object names; the compiler cannot check that.
std::string Traiettoria2calWindow::textOf(std::string_view name) const
{
    return TextOf(findChild<QWidget*>(QString::fromUtf8(name.data(), qsizetype(name.size()))));
}

ballistics::PairTexts Traiettoria2calWindow::texts() const
{
    PairTexts in;
    for (std::size_t i = 0; i < 2; ++i) {
        const ProjectileBoxes& b = PairBoxes[i];
        // Filled by position in the field order of ProjectileTexts. All are strings, so a swapped
        // pair would still compile.
        in.projectiles[i] = {textOf(b.calib),   textOf(b.peso), textOf(b.velini),
                             textOf(b.velfini), textOf(b.tratto), textOf(b.coae),
                             textOf(b.cok)};
    }
    in.alt = TextOf(m_ui->alt);
    in.temp = TextOf(m_ui->temp);
    in.distmax = TextOf(m_ui->distmax);
    in.azzera = TextOf(m_ui->azzera);
    in.intervallo = TextOf(m_ui->intervallo);
    in.altottica = TextOf(m_ui->altottica);
    return in;
}

ballistics::PairReportTexts Traiettoria2calWindow::reportTexts() const
{
    PairReportTexts out;
    for (std::size_t i = 0; i < 2; ++i) {
        const ProjectileBoxes& b = PairBoxes[i];
        out.calibind[i] = textOf(b.calibind);
        // Again by position, here in the order of ProjectileDataTexts, which has the hidden inches
        // and grains but neither cok nor itorvel.
        out.projectiles[i] = {textOf(b.marca), textOf(b.ball),      textOf(b.calib),
                              textOf(b.calibpoll), textOf(b.peso), textOf(b.pesograni),
                              textOf(b.coae),  textOf(b.cb)};
        out.gee[i] = textOf(b.gee);
    }
    // These two decide which grid rows are printed: with 300 and 25 the counter runs 1, 26, ...
    // 301 and picks rows 1 to 13.
    out.distmax = TextOf(m_ui->distmax);
    out.intervallo = TextOf(m_ui->intervallo);
    out.grid = GridTexts(*m_ui->griglia);
    return out;
}

void Traiettoria2calWindow::onCommand2Clicked()  // "Calcola Coeff."
{
    // All texts are read before the first effect is applied, so no result written here can feed
    // into the same calculation.
    ApplyEffects(*this, CalculatePairCoefficients(texts()), m_context.messages);
}

void Traiettoria2calWindow::onCommand4Clicked()  // "Calcola Traiettoria"
{
    // The status of an earlier save or print goes, even when a check then refuses the click.
    SetBoxText(m_ui->Label27, QString());
    m_ui->Image3->hide();
    m_ui->Image4->hide();
    const PairTrajectoryStep step = CalculatePairTrajectory(texts());
    // Applied for a refusal too, as its message is among the effects. `computed` is then false and
    // the grid keeps the earlier table.
    ApplyEffects(*this, step.effects, m_context.messages);
    if (step.computed)
        showTable(step);
}

void Traiettoria2calWindow::showTable(const PairTrajectoryStep& step)
{
    ResultGrid& grid = *m_ui->griglia;
    // The size is set before any cell is written. Without a row count there are no rows either, so
    // `row` stays 1 and `clearRows` starts at the first data row.
    if (step.rowCount)
        grid.setRows(*step.rowCount);
    int row = 1;
    for (const PairGridRow& cells : step.rows) {
        for (int column = 0; column < TrajectoryColumns; ++column) {
            grid.setText(row, column, QString::fromStdString(cells.cells[column]));
            // Set for every cell, Grid included, so a colour left by an earlier table does not
            // remain.
            grid.setBackground(row, column, ColourOf(cells.colours[column]));
        }
        ++row;
    }
    // Rows an earlier, longer table wrote must not be taken for part of this one.
    grid.clearRows(row);
    // The texts of Label35 and Label40 came with the step's effects, which were applied before
    // this call.
    m_ui->Label18->show();
    m_ui->Label35->show();
    m_ui->Label40->show();
}

// The save and the print show their status only once done; a failure leaves the line empty
// beside its message, not with the notice of an earlier success.
void Traiettoria2calWindow::onCommand10Clicked()  // "SalvaTabella"
{
    showStatus({}, nullptr);
    // One snapshot serves both the file and the clip text, so the two hold the same grid.
    const PairReportTexts report = reportTexts();
    m_ui->griglia->selectAllCells();
    if (SaveTable(QString::fromUtf8(PairFileName.data(), qsizetype(PairFileName.size())),
                  PairTableFile(report), GridClipText(report.grid), m_context.messages))
        showStatus(PairSavedStatus, m_ui->Image3);
}

void Traiettoria2calWindow::onCommand7Clicked()  // "Stampa Tabella"
{
    showStatus({}, nullptr);
    if (PrintTable(PairPrintout(reportTexts()), m_context.printer, m_context.messages))
        showStatus(TablePrintedStatus, m_ui->Image4);
}

// Shows at most one of the two icons; a null `icon` matches neither and hides both.
void Traiettoria2calWindow::showStatus(std::string_view text, QWidget* icon)
{
    SetBoxText(m_ui->Label27, QString::fromUtf8(text.data(), qsizetype(text.size())));
    m_ui->Image3->setVisible(icon == m_ui->Image3);
    m_ui->Image4->setVisible(icon == m_ui->Image4);
}

// The argument order picks the boxes: `first` fills those without suffix, `second` those ending in
// "2". Both have the same type, so a swap would go unnoticed.
void Traiettoria2calWindow::takeCartridges(const CartridgeRecord& first,
                                           const CartridgeRecord& second)
{
    ApplyEffects(*this, PairCartridgeWrites(first, second), m_context.messages);
}

void ShowComparisonExample(Traiettoria2calWindow& window)
{
    // alt and temp are not listed and keep what the window holds.
    const std::pair<const char*, const char*> entries[] = {
        {"calibind", ".308 Win."}, {"marca", "Esempio"},  {"ball", "Spitzer"},
        {"calibind2", "9 mm Para"}, {"marca2", "Esempio"}, {"ball2", "FMJ"},
        {"calib", "7,82"},   {"peso", "10"},   {"velini", "850"},  {"velfini", "780"},
        {"tratto", "100"},   {"calib2", "9,02"}, {"peso2", "8"},    {"velini2", "360"},
        {"velfini2", "330"}, {"tratto2", "25"},  {"distmax", "300"}, {"azzera", "100"},
        {"intervallo", "25"}, {"altottica", "40"},
    };
    for (const auto& [box, text] : entries)
        SetBoxText(window.findChild<QWidget*>(QString::fromUtf8(box)), QString::fromUtf8(text));
    // `click()` runs the connected slot before it returns, so coae and cok are filled when
    // Command4 reads them. The reverse order would compute the table without them.
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    window.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
}
