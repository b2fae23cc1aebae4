/*
 * Lets the user choose two cartridges from the same table and hands them to the trajectory window
 * as a pair. Each projectile has its own List, with a source, a grid, search controls and nine
 * boxes, so moving in one leaves the other alone. A move of a source fills that projectile's
 * boxes, and a changed brand box may change the prompt. The boxes, not the sources, are what the
 * transfer reads, so a projectile whose boxes a mode button has emptied is handed on as empty
 * text. Fields, BoxNames and the record share one order, which must be changed in all three
 * together.
 */
#include "database/windows/riccomarativa_window.h"

#include "app/app_context.h"
#include "app/services/messages.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/window_set_up.h"
#include "ballistics/windows/traiettoria2cal_window.h"
#include "database/list_texts.h"
#include "database/search_lists.h"
#include "database/services/list_search.h"
#include "database/services/list_source.h"
#include "database/services/table_source.h"
#include "database/widgets/list_grid.h"
#include "database/widgets/search_combo.h"
#include "database/widgets/table_grid_model.h"
#include "ui_Riccomarativa.h"

#include <array>

using database::Projectile;

namespace {

// Must stand before Fields, which copies these strings while the file's constants are initialised
// from top to bottom.
const QString Velocities[3] = {QStringLiteral("V100"), QStringLiteral("V200"),
                               QStringLiteral("V300")};
// Entry i is the field shown in boxes[i]: for example Fields[4], "peso", goes into Peso1 or Peso2.
const QStringList Fields{QStringLiteral("Calibro"), QStringLiteral("Marca"),
                         QStringLiteral("Tipo di palla"), QStringLiteral("Diam"),
                         QStringLiteral("peso"), QStringLiteral("V0"), Velocities[0],
                         Velocities[1], Velocities[2]};
// Object names in the form, first index the projectile, second the field: BoxNames[1][6] is
// "V1002", the V100 box of the second projectile. The spelling must match the form exactly,
// capital letters included.
constexpr const char* BoxNames[2][9] = {
    {"calibro1", "marca1", "tipo1", "diam1", "Peso1", "V01", "V1001", "V2001", "V3001"},
    {"calibro2", "marca2", "tipo2", "diam2", "Peso2", "V02", "V1002", "V2002", "V3002"}};
// A mode button empties its boxes in this order: calibre, brand, diameter, weight, type, speeds.
constexpr int EmptyingOrder[9] = {0, 1, 3, 4, 2, 5, 6, 7, 8};

// The first calibre list has one more "17 Remington" in front.
const auto FirstCalibres = [] {
    // The copying loop starts again at entry 0, so a list A, B, C becomes A, A, B, C. The shared
    // list stays as it is for the second combo.
    std::array<std::string_view, database::searchlists::rifleCalibres.size() + 1> out{};
    out[0] = database::searchlists::rifleCalibres[0];
    for (std::size_t i = 0; i < database::searchlists::rifleCalibres.size(); ++i)
        out[i + 1] = database::searchlists::rifleCalibres[i];
    return out;
}();

// The result indexes both m_lists and the rows of BoxNames, so the two must keep the first
// projectile at 0.
int IndexOf(Projectile projectile)
{
    return projectile == Projectile::First ? 0 : 1;
}

} // namespace

RiccomarativaWindow::RiccomarativaWindow(AppContext& context)
    : m_context(context), m_ui(std::make_unique<Ui::Riccomarativa>())
{
    m_ui->setupUi(this);
    SetUpWindow(*this, m_context.windows);
    // The model and the boxes are still null here; setUpList fills them in and needs the other
    // pointers already set.
    m_lists[0] = {new TableSource(this), nullptr, m_ui->DBGrid1, m_ui->Label17, m_ui->Combo1,
                  m_ui->Command1, m_ui->Combo2, m_ui->Command4, {}};
    m_lists[1] = {new TableSource(this), nullptr, m_ui->DBGrid2, m_ui->Label18, m_ui->Comb12,
                  m_ui->Command8, m_ui->Combo3, m_ui->Command9, {}};
    FillSearchCombo(*m_ui->Combo1, FirstCalibres);
    FillSearchCombo(*m_ui->Comb12, database::searchlists::rifleCalibres);
    FillSearchCombo(*m_ui->Combo2, database::searchlists::rifleBrands);
    FillSearchCombo(*m_ui->Combo3, database::searchlists::rifleBrands);
    setUpList(Projectile::First);
    setUpList(Projectile::Second);
    showMode(Projectile::First);

    // textChanged also fires when the program writes the box, so the prompt reacts to a move in
    // the list and to a mode button's emptying, not only to typing.
    connect(m_ui->marca1, &QLineEdit::textChanged, this, &RiccomarativaWindow::onMarca1Changed);
    connect(m_ui->marca2, &QLineEdit::textChanged, this,
            [this] { setPrompt(database::SecondBrandPrompt); });
    connect(m_ui->Command6, &QPushButton::clicked, this,
            [this] { onModeClicked(Projectile::First); });
    connect(m_ui->Command7, &QPushButton::clicked, this,
            [this] { onModeClicked(Projectile::Second); });
    connect(m_ui->Command2, &QPushButton::clicked, this, &RiccomarativaWindow::onCommand2Clicked);
    connect(m_ui->Command3, &QPushButton::clicked, this,  // "Esci"
            [this] { m_context.windows.close(objectName()); });

    // Set before the lists open, because filling a brand box may replace it. It stays on view when
    // no row is loaded.
    setPrompt(database::ChooserStartPrompt);
    // The first list fills first, so the second brand's prompt is the one shown at opening. A
    // file that cannot be read is reported once, for both lists.
    const TableSource::Request request{QStringLiteral("CartucceCarabina"),
                                       QStringList{QStringLiteral("ID")} + Fields,
                                       {QStringLiteral("calibro"), QStringLiteral("marca")}};
    if (OpenListSource(*m_lists[0].source, request, m_context, windowTitle()))
        OpenListSource(*m_lists[1].source, request, m_context, windowTitle());
}

// Defaulted here and not in the header, where Ui::Riccomarativa is only declared and unique_ptr
// could not delete it.
RiccomarativaWindow::~RiccomarativaWindow() = default;

RiccomarativaWindow::List& RiccomarativaWindow::list(Projectile projectile)
{
    return m_lists[IndexOf(projectile)];
}

void RiccomarativaWindow::setUpList(Projectile projectile)
{
    List& own = list(projectile);
    for (int i = 0; i < 9; ++i) {
        // The pointers are kept for the life of the window: showCurrent writes through them,
        // onModeClicked empties them and shownRecord reads them.
        own.boxes[i] = findChild<QLineEdit*>(QString::fromUtf8(BoxNames[IndexOf(projectile)][i]));
        own.boxes[i]->setDragEnabled(true);
    }
    own.model = new TableGridModel(
        *own.source, CartridgeGridColumns(QStringLiteral("Tipo di palla"), Velocities), this);
    SetUpListGrid(*own.grid, *own.model, *own.source, {30, 140, 100, 110, 42, 40, 40, 40, 40, 40});
    ShowHeadingsOnTwoLines(*own.grid);
    EmptyOnChoice(*own.calibreCombo, *own.brandCombo);
    EmptyOnChoice(*own.brandCombo, *own.calibreCombo);
    // The projectile is captured by value, so each source fills its own row of boxes, even while
    // its grid is hidden.
    connect(own.source, &TableSource::currentChanged, this,
            [this, projectile](int position) { showCurrent(projectile, position); });
    connect(own.calibreSearch, &QPushButton::clicked, this,
            [this, projectile] { search(projectile, false); });
    connect(own.brandSearch, &QPushButton::clicked, this,
            [this, projectile] { search(projectile, true); });
}

void RiccomarativaWindow::showCurrent(Projectile projectile, int position)
{
    List& own = list(projectile);
    // Values are fetched by field name, so the ID that stands first in the request does not shift
    // them. Calibre is written before brand, so the calibre box is already up to date when the
    // brand's textChanged runs.
    for (int i = 0; i < 9; ++i)
        SetBoxText(own.boxes[i], own.source->currentText(Fields[i]));
    // The second projectile's V200 is shown in Text8 too. That box is not one of the nine, so the
    // mode buttons and shownRecord pass it by.
    if (projectile == Projectile::Second)
        SetBoxText(m_ui->Text8, own.source->currentText(Velocities[1]));
    ShowCurrentRow(*own.grid, position);
}

// Which grid, badge and search controls are on view; both rows of boxes always are.
void RiccomarativaWindow::showMode(Projectile projectile)
{
    // Both lists are visited, so one call shows one set of controls and hides the other. Only
    // visibility changes: sources, rows and box texts stay as they are.
    for (const Projectile p : {Projectile::First, Projectile::Second}) {
        const bool shown = p == projectile;
        List& own = list(p);
        QWidget* const controls[] = {own.grid,          own.badge,      own.calibreCombo,
                                     own.calibreSearch, own.brandCombo, own.brandSearch};
        for (QWidget* control : controls)
            control->setVisible(shown);
    }
}

void RiccomarativaWindow::onModeClicked(Projectile projectile)
{
    showMode(projectile);
    // The list stays on its row: the projectile counts as not chosen until its list moves.
    for (const int i : EmptyingOrder)
        SetBoxText(list(projectile).boxes[i], QString());
    // Must come after the emptying: clearing a brand box fires textChanged, whose handler may set
    // another prompt, and the last one written stays.
    setPrompt(database::ModePrompt(projectile));
}

void RiccomarativaWindow::onMarca1Changed()
{
    // The first brand's prompt depends on whether the second calibre box has text to offer; when
    // the rule returns no value, the prompt on view is kept.
    if (const auto prompt = database::FirstBrandPrompt(TextOf(m_ui->calibro2)))
        setPrompt(*prompt);
}

void RiccomarativaWindow::search(Projectile projectile, bool byBrand)
{
    // byBrand selects the combo, the field and the not-found text together. For instance
    // search(Projectile::Second, true) takes the text of Combo3 and looks in "marca" of the second
    // source. A hit that moves the source reaches the boxes through showCurrent.
    List& own = list(projectile);
    const QComboBox* combo = byBrand ? own.brandCombo : own.calibreCombo;
    ListSearch(*own.source, combo->currentText(),
               byBrand ? QStringLiteral("marca") : QStringLiteral("calibro"),
               database::NotFoundBox(byBrand ? database::BrandNotFound : database::CalibreNotFound,
                                     windowTitle().toStdString()),
               m_context.messages);
}

void RiccomarativaWindow::onCommand2Clicked()
{
    // Both records are taken from the boxes as shown, before any window is touched. A refusal
    // shows its message and returns, leaving the chooser open with its boxes unchanged.
    const CartridgeRecord first = shownRecord(Projectile::First);
    const CartridgeRecord second = shownRecord(Projectile::Second);
    if (const auto refusal = database::PairRefusal(first, second)) {
        m_context.messages.show(*refusal);
        return;
    }
    const QString target = QStringLiteral("traiettoria2cal");
    if (m_context.windows.builds(target)) {
        // The values are handed over before the window is opened below, so it comes up with the
        // pair already in place. The pointer is tested because get may give none.
        if (auto* window = m_context.windows.get<Traiettoria2calWindow>(target))
            window->takeCartridges(first, second);
    }
    m_context.windows.open(target);
    // Last step, as the chooser has nothing more to do once the pair is handed over. The registry
    // knows the window by its object name.
    m_context.windows.close(objectName());
}

void RiccomarativaWindow::setPrompt(std::string_view text)
{
    // The length is passed along because a string_view need not end in a zero byte.
    SetBoxText(m_ui->Label19, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

CartridgeRecord RiccomarativaWindow::shownRecord(Projectile projectile) const
{
    // Reads m_lists directly because list() is not const. The record is filled by position, so the
    // indices below must keep the order of its members: 0 calibre, 1 brand, 2 type, 3 diameter, 4
    // weight, 5 to 8 the speeds.
    const List& own = m_lists[IndexOf(projectile)];
    return {TextOf(own.boxes[0]), TextOf(own.boxes[1]), TextOf(own.boxes[2]),
            TextOf(own.boxes[3]), TextOf(own.boxes[4]), TextOf(own.boxes[5]),
            TextOf(own.boxes[6]), TextOf(own.boxes[7]), TextOf(own.boxes[8])};
}
