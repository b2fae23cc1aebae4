#include "database/windows/cartridge_list_window.h"

#include "app/app_context.h"
#include "app/services/messages.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/help_icon.h"
#include "app/widgets/pictures.h"
#include "database/list_texts.h"
#include "database/search_lists.h"
#include "database/services/cartridge_database.h"
#include "database/services/list_search.h"
#include "database/services/table_source.h"
#include "database/widgets/table_grid_model.h"
#include "database/windows/transfer_writer.h"
#include "ui_trova.h"
#include "ui_trovapist.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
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
    std::span<const std::string_view> calibres;
    std::span<const std::string_view> brands;
    bool barrelCaption;
};

const ListProfile& ProfileOf(database::CartridgeList list)
{
    using namespace database::searchlists;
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
    return {QStringLiteral("Calibro"), QStringLiteral("Marca"), profile.bulletType,
            QStringLiteral("Diam"),    QStringLiteral("peso"),  QStringLiteral("V0"),
            profile.velocities[0],     profile.velocities[1],   profile.velocities[2]};
}

constexpr const char* BoundNames[9] = {"calibro1", "marca1", "tipo1", "diam1", "Peso1",
                                       "V01",      "V1001",  "V2001", "V3001"};
constexpr const char* StagedNames[9] = {"calibro", "marca", "tipo", "diam", "peso",
                                        "V0",      "V100",  "V200", "V300"};

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

CartridgeListWindow::CartridgeListWindow(AppContext& context, database::CartridgeList list)
    : m_context(context), m_list(list), m_source(new TableSource(this))
{
    if (list == database::CartridgeList::Rifle)
        Ui::trova().setupUi(this);
    else
        Ui::trovapist().setupUi(this);
    setWindowIcon(ProgramIcon());
    ConnectHelpIcons(*this, m_context.windows);
    auto* title = findChild<QLabel*>(QStringLiteral("Label5"));
    QFont font = title->font();
    font.setPointSizeF(9.75);
    title->setFont(font);
    m_grid = findChild<QTableView*>(QStringLiteral("DBGrid1"));
    m_combo1 = findChild<QComboBox*>(QStringLiteral("Combo1"));
    m_combo2 = findChild<QComboBox*>(QStringLiteral("Combo2"));
    for (int i = 0; i < 9; ++i) {
        m_bound[i] = findChild<QLineEdit*>(QString::fromUtf8(BoundNames[i]));
        m_staged[i] = findChild<QLineEdit*>(QString::fromUtf8(StagedNames[i]));
        m_bound[i]->setDragEnabled(true);
    }
    setUpCombos();
    setUpGrid();

    connect(m_source, &TableSource::currentChanged, this, &CartridgeListWindow::showCurrent);
    if (ProfileOf(list).barrelCaption)
        connect(m_bound[1], &QLineEdit::textChanged, this, &CartridgeListWindow::onMarca1Changed);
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
    for (const std::string_view item : profile.calibres)
        m_combo1->addItem(Q(item));
    for (const std::string_view item : profile.brands)
        m_combo2->addItem(Q(item));
    // The lists are fixed: Enter adds nothing, and nothing completes a typed key into an entry.
    for (QComboBox* combo : {m_combo1, m_combo2}) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    // Only a choice from a list empties the other combo; typing does not.
    connect(m_combo1, &QComboBox::activated, this, [this] { m_combo2->setEditText(QString()); });
    connect(m_combo2, &QComboBox::activated, this, [this] { m_combo1->setEditText(QString()); });
}

void CartridgeListWindow::setUpGrid()
{
    const QStringList fields = FieldsOf(ProfileOf(m_list));
    const QString velocity[3] = {ProfileOf(m_list).velocities[0],
                                 ProfileOf(m_list).velocities[1],
                                 ProfileOf(m_list).velocities[2]};
    m_model = new TableGridModel(
        *m_source,
        {{QStringLiteral("ID"), QStringLiteral("ID")},
         {QStringLiteral("             Calibro"), fields[0]},
         {QStringLiteral("             Marca"), fields[1]},
         {QStringLiteral("         Tipo di palla"), fields[2]},
         {QStringLiteral("Diam"), fields[3]},
         {QStringLiteral("Peso"), QStringLiteral("Peso")},
         {QStringLiteral("V0"), fields[5]},
         {velocity[0], velocity[0]},
         {velocity[1], velocity[1]},
         {velocity[2], velocity[2]}},
        this);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(17);
    m_grid->verticalHeader()->setFixedWidth(14);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const auto setWidths = [this] {
        const int widths[10] = {30, 140, 100, 110, 42, 40, 40, 40, 40, 40};
        for (int column = 0; column < 10; ++column)
            m_grid->setColumnWidth(column, widths[column]);
    };
    setWidths();
    connect(m_model, &QAbstractItemModel::modelReset, this, setWidths);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) { m_source->setCurrent(index.row()); });
}

void CartridgeListWindow::openSource()
{
    const QString path = m_context.cartridgeDatabase.isEmpty() ? CartridgeDatabasePath()
                                                               : m_context.cartridgeDatabase;
    const ListProfile& profile = ProfileOf(m_list);
    QStringList fields = FieldsOf(profile);
    fields.prepend(QStringLiteral("ID"));
    const QString error = m_source->open(
        path, {profile.table, fields, {QStringLiteral("calibro"), QStringLiteral("marca")}});
    if (!error.isEmpty())
        m_context.messages.show(database::DatabaseUnreadable(
            path.toStdString(), error.toStdString(), profile.caption.toStdString()));
}

void CartridgeListWindow::showCurrent(int position)
{
    const QStringList fields = FieldsOf(ProfileOf(m_list));
    for (int i = 0; i < 9; ++i)
        SetBoxText(m_bound[i], m_source->currentText(fields[i]));
    QItemSelectionModel* selection = m_grid->selectionModel();
    const QModelIndex row = m_model->index(position, 0);
    if (!row.isValid()) {
        selection->clear();
        return;
    }
    if (selection->currentIndex().row() != position)
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect
                                            | QItemSelectionModel::Rows);
    else
        selection->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->scrollTo(row);
}

void CartridgeListWindow::onMarca1Changed(const QString& brand)
{
    // Any other brand leaves the caption of the last known one.
    if (const auto caption = database::BarrelCaption(brand.toStdString()))
        SetBoxText(findChild<QLabel*>(QStringLiteral("Label14")), QString::fromStdString(*caption));
}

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

CartridgeRecord CartridgeListWindow::shownRecord() const
{
    return {TextOf(m_bound[0]), TextOf(m_bound[1]), TextOf(m_bound[2]),
            TextOf(m_bound[3]), TextOf(m_bound[4]), TextOf(m_bound[5]),
            TextOf(m_bound[6]), TextOf(m_bound[7]), TextOf(m_bound[8])};
}

void CartridgeListWindow::stage(const CartridgeRecord& record)
{
    const std::string* texts[9] = {&record.calibre, &record.brand, &record.bulletType,
                                   &record.diameterInches, &record.weightGrains, &record.v0,
                                   &record.v100, &record.v200, &record.v300};
    for (int i = 0; i < 9; ++i)
        SetBoxText(m_staged[i], QString::fromStdString(*texts[i]));
}
