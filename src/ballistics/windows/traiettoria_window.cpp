/*
 * Runs the single-projectile trajectory window: entry texts go from the boxes to the ballistics
 * functions, and the effects these return are applied to the window again. Computing takes two
 * steps in order, coefficients and then trajectory, and the second reads coae and cok from their
 * boxes, so the widgets themselves hold the state between clicks. A computed step fills the grid;
 * saving and printing then read the boxes and the grid again instead of a stored result. Clicks
 * into entries and the clearing buttons empty what depends on the old data, and the cartridge
 * lists write into the same boxes.
 */
#include "ballistics/windows/traiettoria_window.h"

#include "app/app_context.h"
#include "app/quick_bar.h"
#include "app/services/table_output.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/pictures.h"
#include "app/widgets/window_set_up.h"
#include "ballistics/coefficient_step.h"
#include "ballistics/trajectory_report.h"
#include "ballistics/trajectory_step.h"
#include "ui_Traiettoria.h"

namespace {

// The texts of indic, which tell where the data come from: Custom after a click into one of the
// five projectile entries, FromList after a list button, Prompt after "Cancella dati".
const QString Custom = QStringLiteral("Dati immessi personalizzati ");
const QString FromList = QStringLiteral("Dati prelevati dall'elenco ");
const QString Prompt =
    QStringLiteral("Immettere i propri dati o scegliere  un proiettile  dall'elenco ");

// Rows of a fresh grid, and of a grid cut back by the clearing buttons, headings included.
constexpr int StartRows = 18;
constexpr int ClearedRows = 15;

// The position in this array is the grid column, so the order must match that of the cells in a
// ballistics::GridRow. With a larger TrajectoryColumns and no new text here, the array would still
// compile and end in a null pointer.
const char* const Headings[ballistics::TrajectoryColumns] = {
    "  Distanza in metri",    "  Caduta in cm",          "  Velocità in m/s",
    "  Velocità in f/s",      "  Energia in Kgm",        "  Energia in Joule",
    " Tempo di volo in sec.", " Scarto di mira in cm",   " Dev.laterale vento in cm",
    "  Scarto ang.sito cm",   " Dist.azz. ang.sito m",
};

} // namespace

TraiettoriaWindow::TraiettoriaWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::Traiettoria>())
{
    // Creates the widgets, so it has to run before anything below that goes through m_ui.
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows);
    ShowPicture(*m_ui->Image3, QStringLiteral(":/images/spreadsheet.svg"));
    ShowPicture(*m_ui->Image4, QStringLiteral(":/images/printer.svg"));
    setUpGrid();
    connectClearOnClick();

    connect(m_ui->Command1, &QPushButton::clicked, this, &TraiettoriaWindow::onCommand1Clicked);
    // Both list buttons share one handler; the text is the name under which the registry opens the
    // list window.
    connect(m_ui->Command11, &QPushButton::clicked, this,
            [this] { onListClicked(QStringLiteral("trova")); });
    connect(m_ui->Command6, &QPushButton::clicked, this,
            [this] { onListClicked(QStringLiteral("trovapist")); });
    connect(m_ui->Command2, &QPushButton::clicked, this, &TraiettoriaWindow::onCommand2Clicked);
    connect(m_ui->Command4, &QPushButton::clicked, this, &TraiettoriaWindow::onCommand4Clicked);
    connect(m_ui->Command10, &QPushButton::clicked, this, &TraiettoriaWindow::onCommand10Clicked);
    connect(m_ui->Command7, &QPushButton::clicked, this, &TraiettoriaWindow::onCommand7Clicked);
    // Bound to clicked, which Qt does not emit for setChecked, so only a press of the option
    // overwrites the air values, not a change of its state from code.
    connect(m_ui->Option1, &QRadioButton::clicked, this, [this] {  // "Valori standard"
        SetBoxText(m_ui->alt, QStringLiteral("0"));
        SetBoxText(m_ui->temp, QStringLiteral("20"));
    });
    connect(m_ui->Option2, &QRadioButton::clicked, this, [this] {  // "Impostazione manuale"
        EmptyBoxes({m_ui->alt, m_ui->temp});
    });
    connect(m_ui->Command5, &QPushButton::clicked, this,  // "Velocità  vento"
            [this] { m_context.windows.open(QStringLiteral("Vento")); });
    connect(m_ui->Command8, &QPushButton::clicked, this,  // "Apri barra"
            [this] { OpenQuickBar(m_context.windows, QuickBarVariant::TopMost); });
    connect(m_ui->Command3, &QPushButton::clicked, this,  // "Chiudi"
            [this] { m_context.windows.close(objectName()); });
}

// Defaulted here and not in the header, where Ui::Traiettoria is only declared: unique_ptr needs
// the complete type to delete it.
TraiettoriaWindow::~TraiettoriaWindow() = default;

void TraiettoriaWindow::setUpGrid()
{
    ResultGrid& grid = *m_ui->griglia;
    grid.setColumns(ballistics::TrajectoryColumns);
    grid.setRows(StartRows);
    // A twip is a twentieth of a point, so the heading row is 25 points high. Only the first and
    // the last column, 0 and 10, get a width of their own here.
    grid.setRowHeightTwips(0, 500);
    grid.setColumnWidthTwips(0, 937);
    grid.setColumnWidthTwips(10, 1000);
    for (int column = 0; column < ballistics::TrajectoryColumns; ++column) {
        grid.setColumnAlignment(column, Qt::AlignCenter);
        grid.setText(0, column, QString::fromUtf8(Headings[column]));
    }
}

// The five projectile entries have handlers of their own because other boxes depend on them. The
// six table entries share one lambda, which captures the box pointer by value, so each connection
// keeps its own box after the loop has ended.
void TraiettoriaWindow::connectClearOnClick()
{
    connect(m_ui->calib, &EntryBox::clicked, this, &TraiettoriaWindow::onCalibClicked);
    connect(m_ui->peso, &EntryBox::clicked, this, &TraiettoriaWindow::onPesoClicked);
    connect(m_ui->velini, &EntryBox::clicked, this, &TraiettoriaWindow::onVeliniClicked);
    connect(m_ui->velfini, &EntryBox::clicked, this, &TraiettoriaWindow::onVelfiniClicked);
    connect(m_ui->tratto, &EntryBox::clicked, this, &TraiettoriaWindow::onTrattoClicked);
    // The table entries clear only themselves.
    for (EntryBox* box : {m_ui->distmax, m_ui->azzera, m_ui->intervallo, m_ui->velvento,
                          m_ui->altottica, m_ui->angolo})
        connect(box, &EntryBox::clicked, this, [this, box] { EmptyBoxes({box}); });
}

// Writes the same values as the "Valori standard" button but does not touch the option buttons, so
// "Impostazione manuale" can stay selected beside them.
void TraiettoriaWindow::resetAtmosphere()
{
    SetBoxText(m_ui->alt, QStringLiteral("0"));
    SetBoxText(m_ui->temp, QStringLiteral("20"));
}

// onCommand4Clicked takes coae and cok from these boxes; emptying them keeps the values of an
// earlier projectile out of the next table.
void TraiettoriaWindow::emptyCoefficients()
{
    EmptyBoxes({m_ui->coae, m_ui->cok, m_ui->cb});
}

// Label40 is hidden, the other two only lose their text. onListClicked shows Label40 again.
void TraiettoriaWindow::hideListLabels()
{
    m_ui->Label40->hide();
    EmptyBoxes({m_ui->Label39, m_ui->Label25});
}

void TraiettoriaWindow::cutGrid()
{
    // Going down to the heading row first drops every result row; growing back then gives 14 blank
    // rows under the headings. Setting 15 at once would leave the old texts in rows 1 to 14.
    m_ui->griglia->setRows(1);
    m_ui->griglia->setRows(ClearedRows);
}

// The entry clicks nest: each empties its own box, the entries after it and the coefficients.
void TraiettoriaWindow::onCalibClicked()
{
    // The widest of the entry clicks: besides the projectile's entries it empties the table's own,
    // except angolo. The grid keeps its rows until the next table or a clearing button.
    EmptyBoxes({m_ui->GEE, m_ui->DS, m_ui->altottica, m_ui->velvento, m_ui->intervallo,
           m_ui->azzera});
    hideListLabels();
    EmptyBoxes({m_ui->distmax, m_ui->Label26, m_ui->Label27, m_ui->itorvel, m_ui->calib, m_ui->peso,
           m_ui->velini, m_ui->velfini, m_ui->tratto});
    resetAtmosphere();
    emptyCoefficients();
    SetBoxText(m_ui->indic, Custom);
}

// Keeps calib and the table's entries, and empties the weight, both velocities and tratto along
// with the list labels.
void TraiettoriaWindow::onPesoClicked()
{
    EmptyBoxes({m_ui->itorvel});
    hideListLabels();
    EmptyBoxes({m_ui->Label26, m_ui->Label27, m_ui->peso, m_ui->velini, m_ui->velfini, m_ui->tratto});
    resetAtmosphere();
    emptyCoefficients();
    EmptyBoxes({m_ui->DS});
    SetBoxText(m_ui->indic, Custom);
}

// From here inwards tratto and the list labels stay. With 7,82, 10, 850 and 780 entered, a click
// into velini leaves the 7,82 and the 10 and empties both velocities.
void TraiettoriaWindow::onVeliniClicked()
{
    EmptyBoxes({m_ui->itorvel, m_ui->velini, m_ui->velfini});
    resetAtmosphere();
    emptyCoefficients();
    EmptyBoxes({m_ui->DS});
    SetBoxText(m_ui->indic, Custom);
}

void TraiettoriaWindow::onVelfiniClicked()
{
    EmptyBoxes({m_ui->itorvel, m_ui->velfini});
    resetAtmosphere();
    emptyCoefficients();
    EmptyBoxes({m_ui->DS});
    SetBoxText(m_ui->indic, Custom);
}

void TraiettoriaWindow::onTrattoClicked()
{
    // Unlike the other four clicks, this one leaves the coefficients and the atmosphere as they
    // are.
    EmptyBoxes({m_ui->tratto});
    SetBoxText(m_ui->indic, Custom);
}

// What both clearing buttons empty: the table's labels and status, every entry but the
// atmosphere (reset instead) and every result.
void TraiettoriaWindow::hideTableLabels()
{
    // Label36 is hidden while Label37 stays visible without text; showTable sets both alike when a
    // step asks for it. The two icons go together with the status text in Label27.
    m_ui->Label36->hide();
    m_ui->Label37->show();
    EmptyBoxes({m_ui->Label37, m_ui->Label34, m_ui->Label27});
    m_ui->Label18->hide();
    m_ui->Image3->hide();
    m_ui->Image4->hide();
}

void TraiettoriaWindow::emptyEntriesAndResults()
{
    EmptyBoxes({m_ui->GEE});
    // The angle goes back to 0 and not to empty, so the next calculation has a value for it even
    // if the user types none.
    SetBoxText(m_ui->angolo, QStringLiteral("0"));
    EmptyBoxes({m_ui->altottica, m_ui->velvento, m_ui->intervallo, m_ui->azzera, m_ui->calibind,
           m_ui->marca, m_ui->ball, m_ui->distmax, m_ui->DS, m_ui->Label26, m_ui->itorvel,
           m_ui->calib, m_ui->peso, m_ui->velini, m_ui->velfini, m_ui->tratto});
    resetAtmosphere();
    emptyCoefficients();
}

void TraiettoriaWindow::onCommand1Clicked()  // "Cancella dati"
{
    hideTableLabels();
    hideListLabels();
    cutGrid();
    EmptyBoxes({m_ui->tempovolo2});
    emptyEntriesAndResults();
    // None of the helpers above writes indic, so each caller sets the text that fits its own
    // button.
    SetBoxText(m_ui->indic, Prompt);
}

// "Elenco carabina" and "Elenco pistola": unlike "Cancella dati" they keep the inch and grain
// texts of an earlier transfer and the site-angle time, and show the labels for the list's texts.
void TraiettoriaWindow::onListClicked(const QString& listKind)
{
    hideTableLabels();
    m_ui->Label40->show();
    emptyEntriesAndResults();
    SetBoxText(m_ui->indic, FromList);
    cutGrid();
    // Opened last, so that a chosen cartridge lands in emptied boxes. If the user leaves the list
    // without a choice, the boxes stay empty and indic still shows FromList.
    m_context.windows.open(listKind);
}

void TraiettoriaWindow::onCommand2Clicked()  // "Calcola Coeff."
{
    // The texts go in as typed, decimal comma included; the checks belong to
    // CalculateCoefficients, and its result reaches the boxes and the messages through
    // ApplyEffects. Designated initialisers must follow the order in which the struct declares its
    // fields.
    const ballistics::CoefficientEntries in{
        .calib = TextOf(m_ui->calib), .peso = TextOf(m_ui->peso),
        .velini = TextOf(m_ui->velini), .velfini = TextOf(m_ui->velfini),
        .tratto = TextOf(m_ui->tratto), .alt = TextOf(m_ui->alt), .temp = TextOf(m_ui->temp)};
    ApplyEffects(*this, ballistics::CalculateCoefficients(in), m_context.messages);
}

void TraiettoriaWindow::onCommand4Clicked()  // "Calcola Traiettoria"
{
    // The status of an earlier save or print goes, even when a check then refuses the click.
    EmptyBoxes({m_ui->Label27});
    m_ui->Image3->hide();
    m_ui->Image4->hide();
    // Takes the coefficients as they stand in their boxes at this moment; nothing here recomputes
    // them from the entries.
    const ballistics::TrajectoryEntries in{
        .coae = TextOf(m_ui->coae), .cok = TextOf(m_ui->cok), .velini = TextOf(m_ui->velini),
        .peso = TextOf(m_ui->peso), .distmax = TextOf(m_ui->distmax),
        .azzera = TextOf(m_ui->azzera), .intervallo = TextOf(m_ui->intervallo),
        .velvento = TextOf(m_ui->velvento), .altottica = TextOf(m_ui->altottica),
        .angolo = TextOf(m_ui->angolo)};
    const ballistics::TrajectoryStep step = ballistics::CalculateTrajectory(in);
    // Applied whether or not there is a table, since a refused click also reports through its
    // effects. Without a computed table the grid keeps its earlier rows.
    ApplyEffects(*this, step.effects, m_context.messages);
    if (step.computed)
        showTable(step);
}

void TraiettoriaWindow::showTable(const ballistics::TrajectoryStep& step)
{
    ResultGrid& grid = *m_ui->griglia;
    // The row count is optional: without one the grid keeps its size. It has to be set before the
    // texts are written, so that there are rows to receive them.
    if (step.rowCount)
        grid.setRows(*step.rowCount);
    std::vector<QStringList> rows;
    rows.reserve(step.rows.size());
    for (const ballistics::GridRow& row : step.rows) {
        QStringList cells;
        cells.reserve(ballistics::TrajectoryColumns);
        // Rendered numbers are plain ASCII, so the cheaper conversion is exact.
        for (const std::string& cell : row)
            cells.append(QString::fromLatin1(cell.data(), static_cast<qsizetype>(cell.size())));
        rows.push_back(std::move(cells));
    }
    // Row 0 holds the headings, so results start at 1. Thirteen results fill rows 1 to 13, and the
    // clearing below starts at row 14.
    grid.setTexts(1, rows);
    // Rows an earlier, longer table wrote must not be taken for part of this one.
    grid.clearRows(1 + static_cast<int>(rows.size()));
    // Keep is a third state beside shown and hidden: both labels stay as the last table or
    // clearing left them.
    if (step.angleLabels != ballistics::AngleLabels::Keep) {
        const bool shown = step.angleLabels == ballistics::AngleLabels::Show;
        m_ui->Label36->setVisible(shown);
        m_ui->Label37->setVisible(shown);
    }
    m_ui->Label18->show();
}

// The save and the print show their status only once done; a failure leaves the line empty
// beside its message, not with the notice of an earlier success.
void TraiettoriaWindow::onCommand10Clicked()  // "SalvaTabella"
{
    showStatus({}, nullptr);
    // Read once and used for both the table file and the clip text, so the two carry the same
    // values.
    const ballistics::TrajectoryReportTexts texts = reportTexts();
    m_ui->griglia->selectAllCells();
    if (SaveTable(QString::fromUtf8(ballistics::TrajectoryFileName),
                  ballistics::TrajectoryTableFile(texts), ballistics::GridClipText(texts.grid),
                  m_context.messages))
        showStatus(ballistics::TrajectorySavedStatus, m_ui->Image3);
}

void TraiettoriaWindow::onCommand7Clicked()  // "Stampa Tabella"
{
    showStatus({}, nullptr);
    if (PrintTable(ballistics::TrajectoryPrintout(reportTexts()), m_context.printer,
                   m_context.messages))
        showStatus(ballistics::TablePrintedStatus, m_ui->Image4);
}

// Reads the boxes at the time of the click, so a report shows what the window shows, including an
// entry retyped after the table was computed.
ballistics::TrajectoryReportTexts TraiettoriaWindow::reportTexts() const
{
    return {.calibind = TextOf(m_ui->calibind), .marca = TextOf(m_ui->marca),
            .ball = TextOf(m_ui->ball), .calib = TextOf(m_ui->calib),
            .calibpoll = TextOf(m_ui->calibpoll), .peso = TextOf(m_ui->peso),
            .pesograni = TextOf(m_ui->pesograni), .coae = TextOf(m_ui->coae),
            .cb = TextOf(m_ui->cb), .angolo = TextOf(m_ui->angolo), .gee = TextOf(m_ui->GEE),
            .distmax = TextOf(m_ui->distmax), .intervallo = TextOf(m_ui->intervallo),
            .grid = GridTexts(*m_ui->griglia)};
}

// The status line under the table: a text with its icon (Image3 saved, Image4 printed).
void TraiettoriaWindow::showStatus(std::string_view text, QWidget* icon)
{
    // The length is passed because a string_view need not end in a null character. A null icon
    // equals neither image, so showStatus({}, nullptr) empties the line and hides both.
    SetBoxText(m_ui->Label27, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    m_ui->Image3->setVisible(icon == m_ui->Image3);
    m_ui->Image4->setVisible(icon == m_ui->Image4);
}

void TraiettoriaWindow::takeCartridge(const CartridgeRecord& record,
                                      database::CartridgeList list)
{
    // CartridgeWrites turns the record into effects for the window of that name, so a transfer
    // takes the same path into the boxes as a calculation.
    ApplyEffects(*this, database::CartridgeWrites("Traiettoria", record, list),
                 m_context.messages);
}

void TraiettoriaWindow::takeDiameter(const DiameterRecord& record)
{
    ApplyEffects(*this, database::DiameterWrites("Traiettoria", record),
                 m_context.messages);
}

void ShowTrajectoryExample(TraiettoriaWindow& window)
{
    // The keys are object names of widgets, since m_ui is private to the class. Writing a text is
    // not a mouse click, so the clearing handlers do not run and the order of the entries is free.
    // alt and temp keep what they hold.
    const std::pair<const char*, const char*> entries[] = {
        {"calibind", ".308 Win."}, {"marca", "Esempio"}, {"ball", "Spitzer"},
        {"calib", "7,82"},     {"peso", "10"},      {"velini", "850"},    {"velfini", "780"},
        {"tratto", "100"},     {"distmax", "300"},  {"azzera", "100"},    {"intervallo", "25"},
        {"velvento", "5"},     {"altottica", "40"}, {"angolo", "30"},
    };
    for (const auto& [box, text] : entries)
        SetBoxText(window.findChild<QWidget*>(QString::fromUtf8(box)), QString::fromUtf8(text));
    // click() runs the connected handler before it returns, so the coefficients are in their boxes
    // when Command4 reads them. The reverse order would compute the table without them.
    window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    window.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
}
