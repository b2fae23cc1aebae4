/*
 * Drives the cartridge chooser window through its buttons, grids, searches and typed keys, then
 * reads back its boxes, its prompt and the messages shown. For each test, init() makes a fresh
 * database and a bed of recording doubles, open() puts the chooser into m_window, on which the
 * helpers act, and cleanup() drops the bed. The chooser holds two projectiles, each with its own
 * nine boxes, grid and searches, and two mode buttons switch between them. Taking the pair closes
 * the chooser and sends both, converted to metric units, to the trajectory window.
 */
#include "app/window_catalogue.h"
#include "database/windows/riccomarativa_window.h"
#include "support/search_combos.h"
#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include "editable_fixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString Chooser = QStringLiteral("Riccomarativa");
const QString Pair = QStringLiteral("traiettoria2cal");
// First and Second name matching boxes in the same order, so one list of expected values serves
// either row. The tests for an emptied row compare with nine empty strings, a count that has to
// follow the length of these lists.
const QStringList First{"calibro1", "marca1", "tipo1", "diam1", "Peso1",
                        "V01",      "V1001",  "V2001", "V3001"};
const QStringList Second{"calibro2", "marca2", "tipo2", "diam2", "Peso2",
                         "V02",      "V1002",  "V2002", "V3002"};

// Returns a placeholder naming the control when it is missing or is neither a label nor a line
// edit. The comparison then fails with the name in view, whereas FindControl would end the whole
// run.
QString TextIn(const QWidget& window, const QString& name)
{
    QWidget* control = window.findChild<QWidget*>(name);
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    return QStringLiteral("(no control %1)").arg(name);
}

// Two more rifle rows: a calibre written "0" and a cartridge without its velocity at 100 yards.
bool AddChooserRows(const QString& path)
{
    // A named connection leaves the default one alone.
    const QString name = QStringLiteral("chooser-rows");
    bool ok = false;
    {
        // The handle and the query live in this inner block because both must be gone before
        // removeDatabase(); otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        // Each step runs only if the one before it succeeded, so the result is false after a first
        // failure.
        ok = ok && query.exec("INSERT INTO \"CartucceCarabina\" VALUES (NULL, '0', 'Zero', 'Z', "
                              "'0,308', '150', '2800', '2500', '2200', '1900')");
        ok = ok && query.exec("INSERT INTO \"CartucceCarabina\" VALUES (NULL, '9,3 x 62', "
                              "'Norma', 'Oryx', '0,366', '286', '2360', NULL, '1820', '1580')");
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

class RiccomarativaWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opening();
    void choosingBothWithEveryPrompt();
    void pairTransferIntoTheTrajectoryWindow();
    void typedBrandAndMissingVelocity();
    void takenRightAfterOpening();
    void searchesMoveOnlyTheirList();
    void typedEntryIsNoChoice();

private:
    RiccomarativaWindow* open();
    [[nodiscard]] QString text(const QString& name) const { return TextIn(*m_window, name); }
    [[nodiscard]] QString prompt() const { return text("Label19"); }
    [[nodiscard]] QStringList row(const QStringList& names) const;
    // isVisibleTo() asks whether the control would show if the window did, so the answer does not
    // depend on the window being on screen.
    [[nodiscard]] bool shown(const char* name) const
    {
        return FindControl(*m_window, name)->isVisibleTo(m_window);
    }
    void clickRow(const char* gridName, int row);
    void search(const char* combo, const char* button, const QString& key);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<WindowTestBed> m_bed;
    // Not owned: the pointer is valid only after open() and while the chooser exists, so a test
    // must not use the helpers once the chooser has closed.
    RiccomarativaWindow* m_window = nullptr;
};

void RiccomarativaWindowTest::init()
{
    // Replacing the pointer also deletes the previous test's folder; by then cleanup() has dropped
    // the windows that used its database.
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath("cartucce.db");
    QVERIFY(MakeFixtureDatabase(m_path));
    QVERIFY(AddChooserRows(m_path));
    m_bed = std::make_unique<WindowTestBed>();
    m_bed->context.cartridgeDatabase = m_path;
    m_bed->add(BuildCatalogue(m_bed->context));
    m_bed->windows.open("Indice");
}

void RiccomarativaWindowTest::cleanup()
{
    // The windows go with the bed, so m_window would dangle if it were not cleared next.
    m_bed.reset();
    m_window = nullptr;
}

RiccomarativaWindow* RiccomarativaWindowTest::open()
{
    m_window = qobject_cast<RiccomarativaWindow*>(m_bed->windows.open(Chooser));
    Q_ASSERT(m_window);
    return m_window;
}

QStringList RiccomarativaWindowTest::row(const QStringList& names) const
{
    QStringList texts;
    for (const QString& name : names)
        texts << text(name);
    return texts;
}

// Rows count from zero. visualRect() answers in viewport coordinates, so the click goes to the
// viewport and not to the view itself.
void RiccomarativaWindowTest::clickRow(const char* gridName, int row)
{
    auto* view = FindControl<QTableView>(*m_window, gridName);
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// The keys are added to whatever the combo already holds, so a second search in the same combo
// needs its text emptied first.
void RiccomarativaWindowTest::search(const char* combo, const char* button, const QString& key)
{
    QTest::keyClicks(FindControl<QComboBox>(*m_window, combo)->lineEdit(), key);
    ClickControl(*m_window, button);
}

void RiccomarativaWindowTest::opening()
{
    open();
    QCOMPARE(m_window->windowTitle(), "Ricerca proiettili per il calcolo comparativo");
    // Both lists stand on the first row; the second list fills last, so its prompt shows.
    const QStringList firstRow{"308 Winchester", "Remington", "Core-Lokt", "0,308", "150",
                               "2820",           "2533",      "2263",      ""};
    QCOMPARE(row(First), firstRow);
    QCOMPARE(row(Second), firstRow);
    QCOMPARE(text("Text8"), "2263");
    QCOMPARE(prompt(), "Ora premere il pusante preleva dati");
    auto* combo1 = FindControl<QComboBox>(*m_window, "Combo1");
    // Equal entries are kept: "17 Remington" stands at both 0 and 1, so the count is not one of
    // distinct calibres.
    QCOMPARE(combo1->count(), 164);
    QCOMPARE(combo1->itemText(0), "17 Remington");
    QCOMPARE(combo1->itemText(1), "17 Remington");
    QCOMPARE(combo1->itemText(2), "204 Ruger");
    QCOMPARE(FindControl<QComboBox>(*m_window, "Comb12")->count(), 163);
    QCOMPARE(FindControl<QComboBox>(*m_window, "Combo3")->itemText(21), "Winchester");
    // The first projectile's grid, badge and searches are on view.
    for (const char* name : {"DBGrid1", "Label17", "Combo1", "Command1", "Combo2", "Command4"})
        QVERIFY2(shown(name), name);
    for (const char* name : {"DBGrid2", "Label18", "Comb12", "Command8", "Combo3", "Command9"})
        QVERIFY2(!shown(name), name);
    // Both grids head their columns on two lines.
    for (const char* name : {"DBGrid1", "DBGrid2"}) {
        const QHeaderView* header = FindControl<QTableView>(*m_window, name)->horizontalHeader();
        QVERIFY(header->defaultAlignment().toInt() & Qt::TextWordWrap);
        QVERIFY(header->height() >= 2 * header->fontMetrics().lineSpacing());
    }
    QVERIFY(FindControl<QLineEdit>(*m_window, "calibro1")->isReadOnly());
    QVERIFY(!FindControl<QLineEdit>(*m_window, "marca2")->isReadOnly());
    // "Esci" closes the chooser and writes nothing.
    ClickControl(*m_window, "Command3");
    QVERIFY(!m_bed->windows.find(Chooser));
    QVERIFY(!m_bed->windows.find(Pair));
}

void RiccomarativaWindowTest::choosingBothWithEveryPrompt()
{
    open();
    // A mode button empties its own row only and writes its prompt last.
    ClickControl(*m_window, "Command6");
    // The prompts are compared to the letter, and their spelling tells which list wrote last: the
    // second list gives "pusante", a click in the first list gives "pulsante".
    QCOMPARE(prompt(), "Selezionare il proiettile n°1 e premere preleva dati");
    QCOMPARE(row(First), QStringList(9, QString()));
    QCOMPARE(text("calibro2"), "308 Winchester");
    ClickControl(*m_window, "Command2");
    // Two spaces follow the bracket here and one in the message for N°2, because this text itself
    // begins with a space.
    QCOMPARE(m_bed->messages.lines().last(),
             "[Attenzione]  Proiettile N°1 Non si è selezionata nessuna cartuccia dall'elenco! "
             "(exclamation)");
    // A row of the first list, with a second cartridge chosen.
    clickRow("DBGrid1", 1);
    QCOMPARE(text("calibro1"), "223 Remington");
    QCOMPARE(prompt(), "Ora premere il pulsante preleva dati");

    ClickControl(*m_window, "Command7");
    QCOMPARE(prompt(), "Selezionare il proiettile n°2 e premere preleva dati");
    QVERIFY(shown("DBGrid2") && !shown("DBGrid1") && shown("Label18") && !shown("Label17"));
    QVERIFY(shown("Comb12") && !shown("Combo1"));
    QCOMPARE(row(Second), QStringList(9, QString()));
    // Text8 is not one of the nine boxes in Second, so emptying that row leaves its value
    // standing.
    QCOMPARE(text("Text8"), "2263");
    QCOMPARE(text("calibro1"), "223 Remington");
    ClickControl(*m_window, "Command2");
    QCOMPARE(m_bed->messages.lines().last(),
             "[Attenzione] Proiettile N°2 Non si è selezionata nessuna cartuccia dall'elenco! "
             "(exclamation)");

    // A row of the first list with no second cartridge.
    ClickControl(*m_window, "Command6");
    clickRow("DBGrid1", 4);
    QCOMPARE(text("calibro1"), "7,5 x 55  Swiss");
    QCOMPARE(prompt(), "Ora premere il pulsante 2° proiettile");
    // The second list's search moves only the second list.
    ClickControl(*m_window, "Command7");
    // The key is typed in capitals and still finds "223 Remington".
    search("Comb12", "Command8", "223 REMINGTON");
    QCOMPARE(text("calibro2"), "223 Remington");
    QCOMPARE(text("calibro1"), "7,5 x 55  Swiss");
    QCOMPARE(prompt(), "Ora premere il pusante preleva dati");
    // A second calibre written "0" leaves the prompt as it was.
    FindControl<QComboBox>(*m_window, "Comb12")->setEditText(QString());
    search("Comb12", "Command8", "0");
    QCOMPARE(text("calibro2"), "0");
    ClickControl(*m_window, "Command6");
    // With "0" as the second calibre, the click writes neither the prompt for a chosen second
    // cartridge nor the one for a missing one; what Command6 wrote stays.
    clickRow("DBGrid1", 5);
    QCOMPARE(text("calibro1"), "308 Winchester");
    QCOMPARE(prompt(), "Selezionare il proiettile n°1 e premere preleva dati");
    // Only the two refused transfers gave a message; the searches that found a row were silent.
    QCOMPARE(m_bed->messages.shown.size(), std::size_t(2));
}

void RiccomarativaWindowTest::pairTransferIntoTheTrajectoryWindow()
{
    open();
    ClickControl(*m_window, "Command7");
    // The first projectile is still the row taken at opening, since Command7 emptied only the
    // second.
    clickRow("DBGrid2", 1);
    ClickControl(*m_window, "Command2");
    QVERIFY(!m_bed->windows.find(Chooser));
    QWidget* pair = m_bed->windows.find(Pair);
    QVERIFY(pair && pair->isVisible());
    // Worked from the first row: 0,308 inches x 25,4 = 7,8232 mm; 150 grains x 0,064798 = 9,7197
    // g; 2820 feet per second x 0,3048 = 859,536 m/s; 100 yards = 91,44 m.
    const std::pair<const char*, const char*> expected[] = {
        {"calibind", "308 Winchester"}, {"marca", "Remington"}, {"ball", "Core-Lokt"},
        {"calib", "7,8232"}, {"peso", "9,7197"}, {"velini", "859,536"},
        {"velfini", "772,0584"}, {"tratto", "91,44"}, {"Label26", "( 100 iarde )"},
        {"calibind2", "223 Remington"}, {"marca2", "Norma"}, {"ball2", "FMJ"},
        {"calib2", "5,6896"}, {"peso2", "3,56389"}, {"velini2", "987,552"},
        {"velfini2", "838,2"}, {"tratto2", "91,44"}};
    for (const auto& [name, value] : expected)
        QCOMPARE(TextIn(*pair, name), QString::fromUtf8(value));
    QVERIFY(m_bed->messages.shown.empty());
}

void RiccomarativaWindowTest::typedBrandAndMissingVelocity()
{
    // The trajectory window is open with typed data; the chooser comes from the main menu.
    QWidget* pair = m_bed->windows.open(Pair);
    // The typed 700 is there to be overwritten: without it, an empty box after the transfer would
    // prove nothing.
    TypeInto(*pair, "velfini2", "700");
    open();
    ClickControl(*m_window, "Command7");
    clickRow("DBGrid2", 7);
    QCOMPARE(text("calibro2"), "9,3 x 62");
    // The keys go straight to the box with no click before them, so they extend "Norma" to "Norma
    // Mia".
    QTest::keyClicks(FindControl<QLineEdit>(*m_window, "marca2"), " Mia");
    QCOMPARE(prompt(), "Ora premere il pusante preleva dati");
    ClickControl(*m_window, "Command2");
    QCOMPARE(TextIn(*pair, "marca2"), "Norma Mia");
    // The row has no velocity at 100 yards, so the transfer clears the old 700 instead of leaving
    // it beside the new cartridge. The initial velocity still arrives: 2360 x 0,3048 = 719,328.
    QCOMPARE(TextIn(*pair, "velfini2"), QString());
    QCOMPARE(TextIn(*pair, "velini2"), "719,328");
    QCOMPARE(TextIn(*pair, "tratto2"), "91,44");
    // The table keeps its own brand.
    QCOMPARE(StoredText(m_path, "CartucceCarabina", "Marca", 8), "Norma");
}

void RiccomarativaWindowTest::takenRightAfterOpening()
{
    open();
    // The rows shown at opening count as chosen, so no click in a grid is needed and both
    // projectiles are the same cartridge.
    ClickControl(*m_window, "Command2");
    QWidget* pair = m_bed->windows.find(Pair);
    QVERIFY(pair);
    QCOMPARE(TextIn(*pair, "calibind"), "308 Winchester");
    QCOMPARE(TextIn(*pair, "calibind2"), "308 Winchester");
    QCOMPARE(TextIn(*pair, "calib2"), "7,8232");
}

void RiccomarativaWindowTest::searchesMoveOnlyTheirList()
{
    open();
    search("Combo2", "Command4", "rws");
    QCOMPARE(text("calibro1"), "7,5 x 55  Swiss");
    QCOMPARE(text("calibro2"), "308 Winchester");
    ClickControl(*m_window, "Command7");
    search("Combo3", "Command9", "Lapua");
    // Comparing the whole list also shows that the earlier search for "rws" gave no message.
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Ricerca proiettili per il calcolo comparativo] Marca non trovata o "
                         "digitata in maniera non corretta. (information)"});
    // Command7 had just emptied this row, so the calibre here means that even a search without a
    // match fills it again, from the row where the second list stands.
    QCOMPARE(text("calibro2"), "308 Winchester");
    QCOMPARE(text("calibro1"), "7,5 x 55  Swiss");
    // Switching modes keeps the other projectile's combo texts.
    QCOMPARE(FindControl<QComboBox>(*m_window, "Combo2")->currentText(), "rws");
}

void RiccomarativaWindowTest::typedEntryIsNoChoice()
{
    open();
    // Leaving a combo depends on keyboard focus, which moves properly only in an active window,
    // hence the wait.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    const auto combo = [this](const char* name) { return FindControl<QComboBox>(*m_window, name); };
    // Each projectile's pair: a brand chosen, then a calibre of the list typed whole and left,
    // by Tab in the first pair and by "Cerca" in the second.
    ChooseByArrowKey(*combo("Combo2"));
    // Typing a calibre that is in the list must not count as choosing it: a choice would empty the
    // brand combo, which has to keep "A-Square".
    TypeAndLeave(*m_window, *combo("Combo1"), "308 Winchester", nullptr);
    QCOMPARE(combo("Combo1")->currentText(), "308 Winchester");
    QCOMPARE(combo("Combo2")->currentText(), "A-Square");
    ClickControl(*m_window, "Command7");  // "2° Proiettile"
    ChooseByArrowKey(*combo("Combo3"));
    TypeAndLeave(*m_window, *combo("Comb12"), "7 x 65 R", "Command8");
    QCOMPARE(combo("Comb12")->currentText(), "7 x 65 R");
    QCOMPARE(combo("Combo3")->currentText(), "A-Square");
    // A choice from the list still empties the other of its pair only.
    ChooseFromDropDown(*combo("Comb12"));
    QCOMPARE(combo("Combo3")->currentText(), QString());
    QCOMPARE(combo("Combo2")->currentText(), "A-Square");
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output is included below, after
// the class; without it the meta-object would be missing at link time.
QTEST_MAIN(RiccomarativaWindowTest)
#include "riccomarativa_window_test.moc"
