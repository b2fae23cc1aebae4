#include "app/widgets/box_text.h"
#include "app/window_catalogue.h"
#include "ballistics/windows/traiettoria_window.h"
#include "core/numbers.h"
#include "database/cartridge_transfer.h"
#include "database/windows/cartridge_list_window.h"
#include "support/search_combos.h"
#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include "database_fixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The order matters: boxes() joins the texts in it, and landedTargetsShowEveryWrite pairs the same
// positions with the record's fields, from calibre to v300. Object names are matched with their
// case, so "diam1" and "Peso1" stay as they are.
const QStringList Bound{"calibro1", "marca1", "tipo1", "diam1", "Peso1",
                        "V01",      "V1001",  "V2001", "V3001"};

// The blank at the end is part of the caption and is compared too.
const QString Inches24 = QStringLiteral("Velocità con canna da 24\" ");

// The calculators a cartridge list writes, standing in for those not built here: every control
// the transfer names, labels as labels, the penetration weight label with its mask.
QWidget* MakeTarget(const QString& kind)
{
    auto* window = new QWidget;
    // Sample values, used just to learn which controls are written; the effects' texts are thrown
    // away here.
    const CartridgeRecord any{"a", "b", "c", "1", "1", "1", "1", "1", "1"};
    for (const auto list : {database::CartridgeList::Rifle, database::CartridgeList::Pistol}) {
        for (const Effect& effect : database::CartridgeWrites(kind.toStdString(), any, list)) {
            const std::string name = std::holds_alternative<SetText>(effect)
                                         ? std::get<SetText>(effect).control
                                         : std::get<SetVisible>(effect).control;
            const QString objectName = QString::fromStdString(name);
            // A control may be written by both lists or more than once. It is built at its first
            // mention, and that mention alone decides whether it starts hidden.
            if (window->findChild<QWidget*>(objectName))
                continue;
            // The cast gives both branches a common type, since QLabel* and QLineEdit* do not
            // convert to each other.
            QWidget* control = objectName.startsWith("Label")
                                   ? static_cast<QWidget*>(new QLabel(window))
                                   : new QLineEdit(window);
            control->setObjectName(objectName);
            if (objectName == "Label57")
                control->setProperty("mask", QStringLiteral("###,##0.00"));
            // A control that the transfer is to show starts hidden, so finding it visible later
            // proves that the write arrived.
            if (std::holds_alternative<SetVisible>(effect))
                control->hide();
        }
    }
    return window;
}

} // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() around every run, so also
// around each row of a _data table. No state passes from one row to the next.
class CartridgeListWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void searchByCalibreAndBrand();
    void searchMiss_data();
    void searchMiss();
    void emptyKeyDoesNothing();
    void choosingFromAListEmptiesTheOther();
    void typedEntryIsNoChoice_data();
    void typedEntryIsNoChoice();
    void movingThroughTheGrid();
    void barrelCaption();
    void rifleTransferIntoEveryTarget();
    void pistolTransferIntoEveryTarget();
    void transferIntoOpenTargets();
    void landedTargetsShowEveryWrite_data();
    void landedTargetsShowEveryWrite();
    void missingTargetsArePassedOver();
    void nothingSelected();
    void unreadableDatabase();

private:
    CartridgeListWindow* open(const char* kind);
    QLineEdit* box(const char* name) const { return FindControl<QLineEdit>(*m_window, name); }
    QString boxes() const;
    QComboBox* combo(const char* name) const { return FindControl<QComboBox>(*m_window, name); }
    QTableView* grid() const { return FindControl<QTableView>(*m_window, "DBGrid1"); }
    QString caption() const { return FindControl<QLabel>(*m_window, "Label14")->text(); }
    // Types the key into the combo and clicks the search button that belongs to it.
    void search(const char* combo, const QString& key);
    void useStandIns();
    // Text of a control in another window, or a bracketed note if the window or control is absent.
    [[nodiscard]] QString target(const char* kind, const char* control) const;

    // Declared before m_bed, so on destruction the bed and its windows go before the directory
    // that holds their database.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WindowTestBed> m_bed;
    // Not owned: the window belongs to the bed's window manager. Each open() replaces it and
    // cleanup() clears it.
    CartridgeListWindow* m_window = nullptr;
};

void CartridgeListWindowTest::init()
{
    // Assigning a new directory deletes the previous test's one; cleanup() has already closed the
    // windows that used it.
    m_dir = std::make_unique<QTemporaryDir>();
    const QString path = m_dir->filePath("cartucce.db");
    // A failure here ends init(), and Qt Test then skips the test itself.
    QVERIFY(MakeFixtureDatabase(path));
    m_bed = std::make_unique<WindowTestBed>();
    m_bed->context.cartridgeDatabase = path;
    m_bed->add(BuildCatalogue(m_bed->context));
    // Some other window stays open, as the main menu does, so closing a list ends nothing.
    m_bed->windows.open("energia");
}

void CartridgeListWindowTest::cleanup()
{
    // Takes down the windows while the database directory still exists.
    m_bed.reset();
    m_window = nullptr;
}

CartridgeListWindow* CartridgeListWindowTest::open(const char* kind)
{
    // The cast yields null for any window that is not a cartridge list, so kind must be "trova" or
    // "trovapist".
    m_window = qobject_cast<CartridgeListWindow*>(m_bed->windows.open(QString::fromUtf8(kind)));
    Q_ASSERT(m_window);
    return m_window;
}

QString CartridgeListWindowTest::boxes() const
{
    // Empty boxes keep their place: a record without its last velocity ends in "|", and nine empty
    // boxes give eight bars.
    QStringList texts;
    for (const QString& name : Bound)
        texts << box(name.toUtf8().constData())->text();
    return texts.join('|');
}

void CartridgeListWindowTest::search(const char* name, const QString& key)
{
    // The key goes in as key presses and not through a setter, so the combo's handling of typed
    // text is exercised. The old text is cleared first, as the keys would otherwise be added to
    // it.
    QComboBox* c = combo(name);
    c->lineEdit()->clear();
    QTest::keyClicks(c->lineEdit(), key);
    // QByteArray makes this a comparison of characters; == between two plain char pointers would
    // compare addresses.
    ClickControl(*m_window, name == QByteArray("Combo1") ? "Command1" : "Command4");
}

// Every target kind becomes a stand-in; Traiettoria stays the real window.
void CartridgeListWindowTest::useStandIns()
{
    // Starts from the full catalogue, so the lists and the kinds not named below keep their real
    // windows.
    Catalogue catalogue = BuildCatalogue(m_bed->context);
    for (WindowSpec& spec : catalogue) {
        if (QStringList{"penetrazione", "pistola", "cb", "arresto", "Gittata", "canna"}.contains(
                spec.kind)) {
            // Copied into the lambda by value, because the lambda is called long after this loop
            // variable and the local catalogue are gone.
            const QString kind = spec.kind;
            spec.create = [kind] { return MakeTarget(kind); };
        }
    }
    m_bed->windows.setCatalogue(std::move(catalogue));
}

QString CartridgeListWindowTest::target(const char* kind, const char* control) const
{
    QWidget* window = m_bed->windows.find(QString::fromUtf8(kind));
    if (!window)
        return QStringLiteral("(no window)");
    // A missing control leaves c null, both casts below then give null too, and the last line
    // reports it. A failed comparison thus shows a readable note instead of a crash.
    QWidget* c = window->findChild<QWidget*>(QString::fromUtf8(control));
    if (auto* label = qobject_cast<QLabel*>(c))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(c))
        return edit->text();
    return QStringLiteral("(no control)");
}

void CartridgeListWindowTest::opening_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<int>("calibres");
    QTest::addColumn<int>("brands");
    // This record has no V300, hence the bar at the end of the expected boxes. The blanks in front
    // of the headings are part of them.
    QTest::newRow("rifle") << "trova" << "Elenco cartucce da carabina"
                           << "308 Winchester|Remington|Core-Lokt|0,308|150|2820|2533|2263|"
                           << QStringList{"ID", "             Calibro", "             Marca",
                                          "         Tipo di palla", "Diam", "Peso", "V0",
                                          "V100", "V200", "V300"}
                           << 163 << 22;
    // The pistol's bullet type is its own field, with two blanks.
    QTest::newRow("pistol") << "trovapist" << "Elenco cartucce da pistola"
                            << "9 mm Luger|Fiocchi|FMJ|0,355|115|1180|1100|1035|980"
                            << QStringList{"ID", "             Calibro", "             Marca",
                                           "         Tipo di palla", "Diam", "Peso", "V0",
                                           "V25", "V50", "V75"}
                            << 38 << 14;
}

void CartridgeListWindowTest::opening()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, first);
    QFETCH(QStringList, headings);
    QFETCH(int, calibres);
    QFETCH(int, brands);

    open(kind.toUtf8().constData());
    QCOMPARE(m_window->windowTitle(), caption);
    QCOMPARE(boxes(), first);
    QStringList shown;
    for (int c = 0; c < grid()->model()->columnCount(); ++c)
        shown << grid()->model()->headerData(c, Qt::Horizontal).toString();
    // Comparing whole lists checks the number of columns and their order along with the texts.
    QCOMPARE(shown, headings);
    QCOMPARE(grid()->currentIndex().row(), 0);
    QCOMPARE(combo("Combo1")->count(), calibres);
    QCOMPARE(combo("Combo2")->count(), brands);
    QCOMPARE(combo("Combo1")->currentText(), QString());
    QCOMPARE(combo("Combo2")->currentText(), QString());
    QVERIFY(box("calibro1")->isReadOnly());
    // This is a different control from "diam1": it is not filled from the record and keeps the
    // text it was built with.
    QCOMPARE(FindControl<QLineEdit>(*m_window, "diam")->text(), "Text8");
    QVERIFY(m_bed->messages.shown.empty());
    // The help icon opens the lists' help; the list stays open.
    ClickControl(*m_window, "Image2");
    QVERIFY(m_bed->windows.find("aiutodatabase")->isVisible());
    QVERIFY(m_window->isVisible());
    ClickControl(*m_window, "Command3");  // "Esci"
    QVERIFY(!m_bed->windows.find(kind));
}

void CartridgeListWindowTest::searchByCalibreAndBrand()
{
    open("trova");
    // Letter case is ignored; the grid then runs in calibre order with the find highlighted.
    search("Combo1", "308 WINCHESTER");
    QCOMPARE(box("calibro1")->text(), "308 Winchester");
    QCOMPARE(box("marca1")->text(), "Remington");
    // The same cartridge was at row 0 on opening. Row 2, with "22 Hornet" now at the top, shows
    // that the grid was sorted again and the selection moved along with the record.
    QCOMPARE(grid()->currentIndex().row(), 2);
    QCOMPARE(grid()->model()->index(0, 1).data().toString(), "22 Hornet");
    QVERIFY(grid()->selectionModel()->isRowSelected(2, {}));
    // A search by brand switches to brand order.
    search("Combo2", "sako");
    QCOMPARE(box("marca1")->text(), "Sako");
    // Column 2 is the brand, as column 1 is the calibre; Federal at the top proves the new order.
    QCOMPARE(grid()->model()->index(0, 2).data().toString(), "Federal");
    QVERIFY(m_bed->messages.shown.empty());
    // The grid keeps its look through the new orders.
    QCOMPARE(grid()->columnWidth(1), 140);
}

void CartridgeListWindowTest::searchMiss_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("rifle calibre")
        << "trova" << "Combo1" << "12/76 Canna Liscia"
        << "[Elenco cartucce da carabina] Calibro non trovato o digitato in maniera non "
           "corretta. (information)";
    QTest::newRow("rifle brand")
        << "trova" << "Combo2" << "Blaser"
        << "[Elenco cartucce da carabina] Marca non trovata o digitata in maniera non corretta. "
           "(information)";
    // The blank is typed as part of the key, and the search is expected to fail with it.
    QTest::newRow("pistol calibre, trailing blank")
        << "trovapist" << "Combo1" << "45 ACP "
        << "[Elenco cartucce da pistola] Calibro non trovato o digitato in maniera non "
           "corretta. (information)";
}

void CartridgeListWindowTest::searchMiss()
{
    QFETCH(QString, kind);
    QFETCH(QString, combo);
    QFETCH(QString, key);
    QFETCH(QString, message);
    open(kind.toUtf8().constData());
    // Moves away from the first record and into brand order, so that the return to row 0 and to
    // table order below is a visible change.
    search("Combo2", "Remington");
    QCOMPARE(grid()->currentIndex().row(), 2);
    // Created after the first search, so it records just the changes that the failed search
    // causes.
    QSignalSpy brands(box("marca1"), &QLineEdit::textChanged);
    search(combo.toUtf8().constData(), key);
    QCOMPARE(m_bed->messages.lines(), QStringList{message});
    // The boxes go from record to record, never through the empty text.
    for (const QList<QVariant>& change : brands)
        QVERIFY(!change.at(0).toString().isEmpty());
    // Back at the first record in the table's own order.
    QCOMPARE(grid()->currentIndex().row(), 0);
    // Column 0 is the ID; 1 followed by 2 means the sorting by brand has been dropped.
    QCOMPARE(grid()->model()->index(0, 0).data().toString(), "1");
    QCOMPARE(grid()->model()->index(1, 0).data().toString(), "2");
}

void CartridgeListWindowTest::emptyKeyDoesNothing()
{
    open("trova");
    // Leaves a record other than the first one selected, so an empty search that wrongly reset the
    // list would show in the box.
    search("Combo1", "22 Hornet");
    ClickControl(*m_window, "Command4");  // Combo2 is empty
    QCOMPARE(box("calibro1")->text(), "22 Hornet");
    QVERIFY(m_bed->messages.shown.empty());
}

void CartridgeListWindowTest::choosingFromAListEmptiesTheOther()
{
    open("trova");
    QTest::keyClicks(combo("Combo2")->lineEdit(), "Norma");
    // Typing into the calibre combo leaves the brand.
    QTest::keyClicks(combo("Combo1")->lineEdit(), "308");
    QCOMPARE(combo("Combo2")->currentText(), "Norma");
    // Enter adds nothing to the fixed list, and nothing completes the key.
    QTest::keyClick(combo("Combo1")->lineEdit(), Qt::Key_Return);
    // The same count as on opening; an editable combo may otherwise insert the typed text as a new
    // entry on Enter.
    QCOMPARE(combo("Combo1")->count(), 163);
    QCOMPARE(combo("Combo1")->currentText(), "308");
    // A typed key that is an entry in other letters stays as typed, and is no choice.
    QTest::keyClicks(combo("Combo1"), " winchester");
    QTest::keyClick(combo("Combo1"), Qt::Key_Return);
    QCOMPARE(combo("Combo1")->currentText(), "308 winchester");
    QCOMPARE(combo("Combo2")->currentText(), "Norma");
    // Typing is never completed into an entry.
    combo("Combo1")->lineEdit()->clear();
    QTest::keyClicks(combo("Combo1"), "223 r");
    QCOMPARE(combo("Combo1")->currentText(), "223 r");
    // A choice from the list does.
    const int entry = combo("Combo1")->findText("308 Winchester");
    combo("Combo1")->setCurrentIndex(entry);
    // Setting the index from code does not emit activated(), which Qt keeps for choices made by
    // the user, so the test emits it itself.
    emit combo("Combo1")->activated(entry);
    QCOMPARE(combo("Combo1")->currentText(), "308 Winchester");
    QCOMPARE(combo("Combo2")->currentText(), QString());
    // An arrow key in a closed combo counts as a user's choice, so here no signal has to be
    // emitted by hand.
    QTest::keyClick(combo("Combo2"), Qt::Key_Down);
    QCOMPARE(combo("Combo2")->currentText(), "A-Square");
    QCOMPARE(combo("Combo1")->currentText(), QString());
}

void CartridgeListWindowTest::typedEntryIsNoChoice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typedInto");
    QTest::addColumn<QString>("key");        // an entry of that combo's list, typed whole
    QTest::addColumn<QString>("chosen");     // the other combo, after a choice from its list
    QTest::addColumn<QString>("leaveBy");    // "tab" or its "Cerca"
    // Leaving a combo whose typed key equals an entry must not count as choosing that entry.
    for (const char* leaveBy : {"tab", "Cerca"}) {
        // Each way of leaving runs with both lists and both combos, eight rows in all. The name
        // goes into the row title so that a failure tells which way it was.
        const QByteArray by(leaveBy);
        QTest::newRow("trova brand, " + by)
            << "trova" << "Combo2" << "Norma" << "17 Remington" << leaveBy;
        QTest::newRow("trova calibre, " + by)
            << "trova" << "Combo1" << "308 Winchester" << "A-Square" << leaveBy;
        QTest::newRow("trovapist brand, " + by)
            << "trovapist" << "Combo2" << "Fiocchi" << "22 LR" << leaveBy;
        QTest::newRow("trovapist calibre, " + by)
            << "trovapist" << "Combo1" << "9 mm Luger" << "Black Hill" << leaveBy;
    }
}

void CartridgeListWindowTest::typedEntryIsNoChoice()
{
    QFETCH(QString, kind);
    QFETCH(QString, typedInto);
    QFETCH(QString, key);
    QFETCH(QString, chosen);
    QFETCH(QString, leaveBy);
    open(kind.toUtf8().constData());
    m_window->activateWindow();
    // Keyboard focus takes effect only in the active window, and this test depends on the combo
    // really gaining and losing it.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    const bool calibre = typedInto == "Combo1";
    QComboBox* typed = combo(calibre ? "Combo1" : "Combo2");
    QComboBox* other = combo(calibre ? "Combo2" : "Combo1");
    // Fills the other combo through a real choice, so that its text is there to be lost if the
    // typed key were taken for one.
    ChooseByArrowKey(*other);
    QCOMPARE(other->currentText(), chosen);

    const char* cerca = calibre ? "Command1" : "Command4";
    // A null button name stands for leaving with Tab; otherwise the combo loses focus through a
    // click on its own search button.
    TypeAndLeave(*m_window, *typed, key, leaveBy == "tab" ? nullptr : cerca);
    QVERIFY(!typed->hasFocus());
    QCOMPARE(typed->currentText(), key);
    QCOMPARE(other->currentText(), chosen);
    // The drop-down list still chooses.
    ChooseFromDropDown(*typed);
    // The counterpart of the check above: a real choice must still empty the other combo, so the
    // rule did not switch choosing off altogether.
    QVERIFY(typed->findText(typed->currentText()) >= 0);
    QCOMPARE(other->currentText(), QString());
}

void CartridgeListWindowTest::movingThroughTheGrid()
{
    open("trova");
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Down);
    QCOMPARE(box("calibro1")->text(), "223 Remington");
    // visualRect() is in viewport coordinates, which is why the click goes to the viewport and not
    // to the grid.
    const QRect row = grid()->visualRect(grid()->model()->index(4, 1));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(boxes(), "7,5 x 55  Swiss|RWS|TMR|0,308|167|2690|2460|2240|2030");
}

void CartridgeListWindowTest::barrelCaption()
{
    open("trova");
    QCOMPARE(caption(), Inches24);  // the first record's Remington
    // Moves the grid's current row directly, without a search, so the table keeps its own order
    // and the row numbers stay fixed.
    const auto moveTo = [this](int row) {
        grid()->selectionModel()->setCurrentIndex(grid()->model()->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect);
    };
    // A brand without a caption, and one spelled in small letters, leave the last caption.
    moveTo(2);
    QCOMPARE(box("marca1")->text(), "Sako");
    QCOMPARE(caption(), Inches24);
    // Changes the caption before the row spelled "remington" is visited. Had that row matched
    // Remington, the 24-inch caption would return; the 61 cm one staying shows that case counts.
    moveTo(1);
    QCOMPARE(caption(), "Velocità con canna da 61 cm ");
    moveTo(3);
    QCOMPARE(box("marca1")->text(), "remington");
    QCOMPARE(caption(), "Velocità con canna da 61 cm ");
    moveTo(4);
    QCOMPARE(caption(), "Velocità con canna da 60 cm ");
    // The re-read of a failed search shows the first record's caption again.
    search("Combo1", "12/76 Canna Liscia");
    QCOMPARE(caption(), Inches24);
    // The pistol list has none.
    open("trovapist");
    // Looked up directly, since caption() would dereference a label that does not exist here.
    QVERIFY(!m_window->findChild<QLabel*>("Label14"));
}

void CartridgeListWindowTest::rifleTransferIntoEveryTarget()
{
    // Has to come before the transfer, which creates its targets from whatever catalogue is set at
    // that moment.
    useStandIns();
    open("trova");
    search("Combo2", "Federal");
    ClickControl(*m_window, "Command2");
    // Carries out deletions queued with deleteLater() at once, because no event loop runs between
    // the click and the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The list closes; the targets were created unseen and hold the cartridge.
    QVERIFY(!m_bed->windows.find("trova"));
    for (const char* kind : {"penetrazione", "cb", "Traiettoria", "arresto", "Gittata", "canna"}) {
        QVERIFY2(m_bed->windows.find(kind), kind);
        QVERIFY2(!m_bed->windows.find(kind)->isVisible(), kind);
    }
    QVERIFY(!m_bed->windows.find("pistola"));
    // Inches become millimetres: 0,308 x 25,4 = 7,8232. Velocities go from feet to metres per
    // second, so 2820 x 0,3048 = 859,536 in "arresto" below.
    QCOMPARE(target("penetrazione", "calibro"), "7,8232");
    QCOMPARE(target("penetrazione", "peso"), "150");
    QCOMPARE(target("penetrazione", "velo300"), "612,3432");
    // The label's mask keeps two decimals, so 9,7197 grams shows as 9,72, while the unmasked box
    // in "cb" keeps 9,7197.
    QCOMPARE(target("penetrazione", "Label57"), "9,72");
    QCOMPARE(target("penetrazione", "Label43"), "300 yd");
    QCOMPARE(target("penetrazione", "Label65"), "91,44 m ");
    QCOMPARE(target("cb", "peso"), "9,7197");
    QCOMPARE(target("cb", "tratto"), "91,44");
    QCOMPARE(target("arresto", "velo"), "859,536");
    QCOMPARE(target("Gittata", "Label18"), "Pollici ");
    QCOMPARE(target("canna", "Label24"), "308 Winchester");
    // The window itself is still hidden, so isVisible() would be false; isVisibleTo() tells
    // whether the label would show along with its window.
    QVERIFY(m_bed->windows.find("canna")->findChild<QLabel*>("Label23")->isVisibleTo(
        m_bed->windows.find("canna")));
    // Opened later, the trajectory window shows what was written into it unseen.
    QWidget* trajectory = m_bed->windows.open("Traiettoria");
    QCOMPARE(FindControl<QLineEdit>(*trajectory, "calib")->text(), "7,8232");
    QCOMPARE(FindControl<QLineEdit>(*trajectory, "velfini")->text(), "772,0584");
    QCOMPARE(FindControl<QLabel>(*trajectory, "Label39")->text(), "0,308");
    QVERIFY(FindControl<QLabel>(*trajectory, "Label40")->isVisible());
    QVERIFY(m_bed->messages.shown.empty());
}

void CartridgeListWindowTest::pistolTransferIntoEveryTarget()
{
    useStandIns();
    open("trovapist");
    ClickControl(*m_window, "Command2");
    QVERIFY(!m_bed->windows.find("trovapist"));
    QVERIFY(!m_bed->windows.find("canna"));
    QVERIFY(!m_bed->windows.find("penetrazione"));
    // 0,355 x 25,4 = 9,017, and the velocities are 1180, 1100 and 1035 x 0,3048. The boxes named
    // for 100 and 200 thus take the figures for 25 and 50 yards.
    QCOMPARE(target("pistola", "calibro"), "9,017");
    QCOMPARE(target("pistola", "peso"), "115");
    QCOMPARE(target("pistola", "velocita"), "359,664");
    QCOMPARE(target("pistola", "velo100"), "335,28");
    QCOMPARE(target("pistola", "velo200"), "315,468");
    QCOMPARE(target("pistola", "Label57"), "7,45");
    QCOMPARE(target("pistola", "Label21"), "25 yd");
    QCOMPARE(target("pistola", "Label66"), "45,72 m");
    QCOMPARE(target("cb", "calib"), "9,017");
    QCOMPARE(target("cb", "peso"), "7,45177");
    QCOMPARE(target("cb", "velini"), "359,664");
    // The final velocity belongs to the distance beside it: 1035 ft/s at 50 yards, which is 45,72
    // m. The rifle list uses its 100-yard figure with 91,44 m instead.
    QCOMPARE(target("cb", "velfini"), "315,468");
    QCOMPARE(target("cb", "tratto"), "45,72");
    QCOMPARE(target("cb", "Label5"), "(50 iarde)");
    QCOMPARE(target("Traiettoria", "Label26"), " ( 50 iarde )");
    QCOMPARE(target("Gittata", "Label16"), "(50 iarde)");
}

void CartridgeListWindowTest::transferIntoOpenTargets()
{
    useStandIns();
    QWidget* trajectory = m_bed->windows.open("Traiettoria");
    QWidget* coefficients = m_bed->windows.open("cb");
    // A text that the transfer does not write; it has to survive the writes to the other controls
    // of that window.
    FindControl<QLabel>(*trajectory, "indic")->setText("Dati immessi personalizzati ");
    open("trova");
    m_window->activateWindow();
    ClickControl(*m_window, "Command2");
    // Comparing pointers proves that the open window was written to and not replaced by a new one.
    QCOMPARE(m_bed->windows.find("Traiettoria"), trajectory);
    QCOMPARE(m_bed->windows.find("cb"), coefficients);
    QVERIFY(trajectory->isVisible());
    QCOMPARE(FindControl<QLineEdit>(*trajectory, "calibind")->text(), "308 Winchester");
    QCOMPARE(FindControl<QLabel>(*trajectory, "indic")->text(), "Dati immessi personalizzati ");
    QCOMPARE(target("cb", "velfini"), "772,0584");
    // A figure the record lacks empties its box: the first rifle row has no V300.
    QCOMPARE(target("penetrazione", "velo300"), "");
}

void CartridgeListWindowTest::landedTargetsShowEveryWrite_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("targetsOpen");
    QTest::newRow("rifle, targets closed") << "trova" << false;
    QTest::newRow("pistol, targets open") << "trovapist" << true;
}

// The program's own windows that have landed take every write of the table: each text as the
// control shows it through its mask, each label made visible.
void CartridgeListWindowTest::landedTargetsShowEveryWrite()
{
    QFETCH(QString, list);
    QFETCH(bool, targetsOpen);
    const auto kind = list == "trova" ? database::CartridgeList::Rifle
                                      : database::CartridgeList::Pistol;
    open(list.toUtf8().constData());
    // The record is rebuilt from what the list shows, so the expected writes need no second copy
    // of the fixture. This has to happen before the click, as the transfer closes the list.
    CartridgeRecord shown;
    // Same order as Bound; the two are paired by index below.
    std::string* fields[9] = {&shown.calibre, &shown.brand, &shown.bulletType,
                              &shown.diameterInches, &shown.weightGrains, &shown.v0,
                              &shown.v100, &shown.v200, &shown.v300};
    for (int i = 0; i < 9; ++i)
        *fields[i] = box(Bound[i].toUtf8().constData())->text().toStdString();
    const std::vector<database::TargetWrites> writes = database::CartridgeTransfer(shown, kind);
    if (targetsOpen) {
        for (const database::TargetWrites& target : writes) {
            if (m_bed->windows.builds(QString::fromStdString(target.target)))
                m_bed->windows.open(QString::fromStdString(target.target));
        }
        m_window->activateWindow();
    }
    ClickControl(*m_window, "Command2");
    int checked = 0;
    for (const database::TargetWrites& target : writes) {
        const QString name = QString::fromStdString(target.target);
        // The transfer table may name kinds that the catalogue cannot build; those have no window
        // to check.
        if (!m_bed->windows.builds(name))
            continue;
        QWidget* window = m_bed->windows.find(name);
        QVERIFY2(window, qPrintable(name));
        // The transfer must leave visibility as it was: targets already open stay open, and newly
        // created ones stay unseen.
        QCOMPARE(window->isVisible(), targetsOpen);
        for (const Effect& effect : target.effects) {
            if (const auto* set = std::get_if<SetText>(&effect)) {
                const QString controlName = QString::fromStdString(set->control);
                QWidget* control = window->findChild<QWidget*>(controlName);
                QVERIFY2(control, qPrintable(name + " " + controlName));
                // The mask is read from the real control, so the expected text follows the
                // window's own format: with "###,##0.00", 9,7197 is expected as 9,72. Without a
                // mask the text is expected unchanged.
                const QVariant mask = control->property("mask");
                const QString expected = QString::fromStdString(
                    mask.isValid() ? FormatWithMask(set->text, mask.toString().toStdString())
                                   : set->text);
                QCOMPARE(BoxText(control), expected);
            } else {
                // An effect is either a text or a visibility here; std::get throws on any other
                // kind, which fails the test.
                const auto& show = std::get<SetVisible>(effect);
                const QString controlName = QString::fromStdString(show.control);
                QWidget* control = window->findChild<QWidget*>(controlName);
                QVERIFY2(control, qPrintable(name + " " + controlName));
                QVERIFY(control->isVisibleTo(window));
            }
            ++checked;
        }
    }
    // Guards against an empty pass, in which every target was skipped and nothing was compared.
    QVERIFY(checked > 0);
    QVERIFY(m_bed->messages.shown.empty());
}

void CartridgeListWindowTest::missingTargetsArePassedOver()
{
    // A target the catalogue does not build: the transfer creates every other target, unseen,
    // and passes that one over.
    Catalogue catalogue = BuildCatalogue(m_bed->context);
    std::erase_if(catalogue, [](const WindowSpec& spec) { return spec.kind == "Gittata"; });
    m_bed->windows.setCatalogue(std::move(catalogue));
    open("trova");
    ClickControl(*m_window, "Command2");
    QVERIFY(!m_bed->windows.find("Gittata"));
    for (const char* kind : {"penetrazione", "cb", "Traiettoria", "arresto", "canna"}) {
        QVERIFY2(m_bed->windows.find(kind), kind);
        QVERIFY2(!m_bed->windows.find(kind)->isVisible(), kind);
    }
}

void CartridgeListWindowTest::nothingSelected()
{
    {
        // A named connection of its own, kept apart from any that the program opens. The inner
        // block destroys the query and the handle first, since Qt warns about removeDatabase()
        // while a connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "empty");
        db.setDatabaseName(m_bed->context.cartridgeDatabase);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("DELETE FROM \"CartucceCarabina\""));
    }
    QSqlDatabase::removeDatabase("empty");
    // Opened after the rows are deleted, so the list meets an empty table from the start.
    open("trova");
    QCOMPARE(boxes(), "||||||||");
    // An empty table: the search reports the miss.
    search("Combo1", "308 Winchester");
    ClickControl(*m_window, "Command2");
    QCOMPARE(m_bed->messages.lines(),
             (QStringList{"[Elenco cartucce da carabina] Calibro non trovato o digitato in "
                          "maniera non corretta. (information)",
                          QString::fromUtf8("[Attenzione] Non si è selezionata nessuna cartuccia "
                                            "dall'elenco! (exclamation)")}));
    // Without a cartridge the transfer warns, keeps the list open and creates no target.
    QVERIFY(m_bed->windows.find("trova"));
    QVERIFY(!m_bed->windows.find("Traiettoria"));
}

void CartridgeListWindowTest::unreadableDatabase()
{
    const QString missing = m_dir->filePath("nessuno/cartucce.db");
    // Set after init() has built the catalogue and before the list opens, which works because the
    // list uses the path found in the context at opening.
    m_bed->context.cartridgeDatabase = missing;
    open("trova");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Elenco cartucce da carabina] Impossibile leggere il database " + missing
                         + ": il file non esiste. (exclamation)"});
    QCOMPARE(boxes(), "||||||||");
    QCOMPARE(grid()->model()->rowCount(), 0);
    // The searches do nothing at all; the transfer warns.
    search("Combo1", "308 Winchester");
    search("Combo2", "Norma");
    // Still just the message from opening: neither search reported a miss, unlike with a table
    // that is readable but empty.
    QCOMPARE(m_bed->messages.shown.size(), std::size_t(1));
    ClickControl(*m_window, "Command2");
    QCOMPARE(m_bed->messages.shown.size(), std::size_t(2));
    QVERIFY(m_bed->windows.find("trova"));
    // The failed read must not leave a new database file behind.
    QVERIFY(!QFileInfo::exists(missing));
}

QTEST_MAIN(CartridgeListWindowTest)
#include "cartridge_list_window_test.moc"
