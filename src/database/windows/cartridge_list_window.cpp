/*
 * Runs a search-and-pick window over one of two cartridge tables, chosen by the value given to the
 * constructor. The constructor builds the matching form, finds its widgets by object name,
 * connects the signals and opens the table source last, so that a signal sent during opening
 * already reaches its slot. After that the source's current row leads: each change of it refills
 * nine bound boxes and marks the row in the grid. The searches work on the source, while the
 * transfer reads its texts back from the bound boxes.
 */
#include "database/windows/cartridge_list_window.h"

#include "app/app_context.h"
#include "app/services/messages.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/window_set_up.h"
#include "database/list_texts.h"
#include "database/search_lists.h"
#include "database/services/list_search.h"
#include "database/services/list_source.h"
#include "database/services/table_source.h"
#include "database/widgets/list_grid.h"
#include "database/widgets/search_combo.h"
#include "database/widgets/table_grid_model.h"
#include "database/windows/transfer_writer.h"
#include "ui_trova.h"
#include "ui_trovapist.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <span>

namespace {

// What tells the two lists apart.
struct ListProfile
{
    QString caption;
    QString table;
    QString bulletType;              // the field, blanks and capitals as the table has them
    QString velocities[3];           // the three down-range fields
    // The spans own nothing: they view the lists in database::searchlists, which must live as long
    // as the static profiles.
    std::span<const std::string_view> calibres;
    std::span<const std::string_view> brands;
    // Set for the rifle list only, where a change in marca1 may rewrite Label14.
    bool barrelCaption;
};

// The two profiles are built on the first call and live until the program ends, so callers may
// keep the reference. Any value other than Rifle gives the pistol profile.
const ListProfile& ProfileOf(database::CartridgeList list)
{
    using namespace database::searchlists;
    // The initialisers go by member order, and several neighbours are plain strings, so swapping
    // two members in ListProfile would compile and mix up the texts.
    static const ListProfile rifle{QStringLiteral("Elenco cartucce da carabina"),
                                   QStringLiteral("CartucceCarabina"),
                                   QStringLiteral("Tipo di palla"),
                                   {"V100", "V200", "V300"},
                                   rifleCalibres,
                                   rifleBrands,
                                   true};
    static const ListProfile pistol{QStringLiteral("Elenco cartucce da pistola"),
                                    QStringLiteral("CartuccePistola"),
                                    QStringLiteral("Tipo di  Palla"),
                                    {"V25", "V50", "V75"},
                                    pistolCalibres,
                                    pistolBrands,
                                    false};
    return list == database::CartridgeList::Rifle ? rifle : pistol;
}

// The record's fields in the order of the bound boxes.
QStringList FieldsOf(const ListProfile& profile)
{
    // The position is what ties the lists together: index i means the same value here, in
    // BoundNames, in StagedNames and in CartridgeRecord. Index 6, for example, is V100 for rifle
    // and V25 for pistol, and both go into the box V1001.
    return {QStringLiteral("Calibro"), QStringLiteral("Marca"), profile.bulletType,
            QStringLiteral("Diam"),    QStringLiteral("peso"),  QStringLiteral("V0"),
            profile.velocities[0],     profile.velocities[1],   profile.velocities[2]};
}

// Both forms need a QLineEdit under each of these names, capitals included, because the
// constructor uses the boxes as soon as it has looked them up.
constexpr const char* BoundNames[9] = {"calibro1", "marca1", "tipo1", "diam1", "Peso1",
                                       "V01",      "V1001",  "V2001", "V3001"};
// These are box names, not fields: on the pistol list the box V100 receives the value of the field
// V25.
constexpr const char* StagedNames[9] = {"calibro", "marca", "tipo", "diam", "peso",
                                        "V0",      "V100",  "V200", "V300"};

} // namespace

CartridgeListWindow::CartridgeListWindow(AppContext& context, database::CartridgeList list)
    : m_context(context), m_list(list), m_source(new TableSource(this))
{
    // The form object is a temporary, but the widgets it creates are children of this window and
    // outlive it. As the two forms are unrelated types, the widgets are looked up by name
    // afterwards.
    if (list == database::CartridgeList::Rifle)
        Ui::trova().setupUi(this);
    else
        Ui::trovapist().setupUi(this);
    SetUpWindow(*this, m_context.windows);
    m_grid = findChild<QTableView*>(QStringLiteral("DBGrid1"));
    m_combo1 = findChild<QComboBox*>(QStringLiteral("Combo1"));
    m_combo2 = findChild<QComboBox*>(QStringLiteral("Combo2"));
    for (int i = 0; i < 9; ++i) {
        m_bound[i] = findChild<QLineEdit*>(QString::fromUtf8(BoundNames[i]));
        m_staged[i] = findChild<QLineEdit*>(QString::fromUtf8(StagedNames[i]));
        // Selected text can then be dragged out of the box, which a QLineEdit does not offer by
        // default.
        m_bound[i]->setDragEnabled(true);
    }
    setUpCombos();
    setUpGrid();

    connect(m_source, &TableSource::currentChanged, this, &CartridgeListWindow::showCurrent);
    // textChanged also fires for text set by the program, unlike textEdited, so the caption can
    // follow the current row and not just typing.
    if (ProfileOf(list).barrelCaption)
        connect(m_bound[1], &QLineEdit::textChanged, this, &CartridgeListWindow::onMarca1Changed);
    // The lookup happens at run time, so a button renamed in either form has to be renamed here
    // too; the compiler will not notice a difference.
    const auto button = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromUtf8(name));
    };
    connect(button("Command1"), &QPushButton::clicked, this,
            &CartridgeListWindow::onCommand1Clicked);
    connect(button("Command4"), &QPushButton::clicked, this,
            &CartridgeListWindow::onCommand4Clicked);
    connect(button("Command2"), &QPushButton::clicked, this,
            &CartridgeListWindow::onCommand2Clicked);
    connect(button("Command3"), &QPushButton::clicked, this,  // "Esci"
            [this] { m_context.windows.close(objectName()); });
    openSource();
}

CartridgeListWindow::~CartridgeListWindow() = default;

void CartridgeListWindow::setUpCombos()
{
    const ListProfile& profile = ProfileOf(m_list);
    FillSearchCombo(*m_combo1, profile.calibres);
    FillSearchCombo(*m_combo2, profile.brands);
    EmptyOnChoice(*m_combo1, *m_combo2);
    EmptyOnChoice(*m_combo2, *m_combo1);
}

void CartridgeListWindow::setUpGrid()
{
    const ListProfile& profile = ProfileOf(m_list);
    // The model keeps a reference to the source, which therefore has to exist before it and stay
    // for as long as the model is used.
    m_model = new TableGridModel(
        *m_source, CartridgeGridColumns(profile.bulletType, profile.velocities), this);
    // The widths go by position and have to follow the order of the grid's columns.
    SetUpListGrid(*m_grid, *m_model, *m_source, {30, 140, 100, 110, 42, 40, 40, 40, 40, 40});
}

void CartridgeListWindow::openSource()
{
    const ListProfile& profile = ProfileOf(m_list);
    // ID is read from the table but has no box, so it is added here and not in FieldsOf, whose
    // indexes must stay in step with the nine boxes.
    QStringList fields = FieldsOf(profile);
    fields.prepend(QStringLiteral("ID"));
    // The two names in the inner list are the ones the search buttons later pass to ListSearch.
    OpenListSource(*m_source,
                   {profile.table, fields, {QStringLiteral("calibro"), QStringLiteral("marca")}},
                   m_context, profile.caption);
}

// The texts come from the source's own current record; the position serves only to mark the grid
// row.
void CartridgeListWindow::showCurrent(int position)
{
    const QStringList fields = FieldsOf(ProfileOf(m_list));
    for (int i = 0; i < 9; ++i)
        SetBoxText(m_bound[i], m_source->currentText(fields[i]));
    ShowCurrentRow(*m_grid, position);
}

void CartridgeListWindow::onMarca1Changed(const QString& brand)
{
    // Any other brand leaves the caption of the last known one.
    if (const auto caption = database::BarrelCaption(brand.toStdString()))
        SetBoxText(findChild<QLabel*>(QStringLiteral("Label14")), QString::fromStdString(*caption));
}

// Searches for whatever the combo shows, typed or chosen. The message for a miss is built
// beforehand and handed over with the search.
void CartridgeListWindow::onCommand1Clicked()
{
    ListSearch(*m_source, m_combo1->currentText(), QStringLiteral("calibro"),
               database::NotFoundBox(database::CalibreNotFound, windowTitle().toStdString()),
               m_context.messages);
}

void CartridgeListWindow::onCommand4Clicked()
{
    ListSearch(*m_source, m_combo2->currentText(), QStringLiteral("marca"),
               database::NotFoundBox(database::BrandNotFound, windowTitle().toStdString()),
               m_context.messages);
}

// The record is read once, so the check, the staged boxes and the transfer all see the same texts.
// A refusal shows its message and leaves the window open with nothing staged or written.
void CartridgeListWindow::onCommand2Clicked()
{
    const CartridgeRecord record = shownRecord();
    if (const auto refusal = database::CartridgeRefusal(record)) {
        m_context.messages.show(*refusal);
        return;
    }
    stage(record);
    WriteIntoTargets(database::CartridgeTransfer(record, m_list), m_context);
    m_context.windows.close(objectName());
}

// The record is filled by position, so m_bound must keep the order of its members. For a pistol
// cartridge v100, v200 and v300 therefore carry V25, V50 and V75.
CartridgeRecord CartridgeListWindow::shownRecord() const
{
    return {TextOf(m_bound[0]), TextOf(m_bound[1]), TextOf(m_bound[2]),
            TextOf(m_bound[3]), TextOf(m_bound[4]), TextOf(m_bound[5]),
            TextOf(m_bound[6]), TextOf(m_bound[7]), TextOf(m_bound[8])};
}

void CartridgeListWindow::stage(const CartridgeRecord& record)
{
    // The pointers follow the order of StagedNames and refer into the caller's record, which
    // outlives the loop.
    const std::string* texts[9] = {&record.calibre, &record.brand, &record.bulletType,
                                   &record.diameterInches, &record.weightGrains, &record.v0,
                                   &record.v100, &record.v200, &record.v300};
    for (int i = 0; i < 9; ++i)
        SetBoxText(m_staged[i], QString::fromStdString(*texts[i]));
}
