/*
 * Drives the window that lists the editable bullet diameters through its controls, and checks what
 * it shows, what other windows receive and what the SQLite file holds. Before a test, init() makes
 * a fresh database and test bed; the test then calls open(), which sets the pointer that the
 * reading and clicking helpers need. Edits are followed from a box or cell into the grid and, once
 * the row is left or the window closed, into the file, which StoredText() reads over its own
 * connection. Grid rows count from 0 and record numbers from 1, so row 2 is record 3.
 */
#include "app/window_catalogue.h"
#include "database/cartridge_transfer.h"
#include "database/windows/palle_window.h"
#include "support/read_only_folder.h"
#include "support/search_combos.h"
#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include "editable_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

} // namespace

// Qt Test runs init() before and cleanup() after each test; the slots ending in _data only supply
// the rows for the test of the same name.
class PalleWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opening();
    void search_data();
    void search();
    void emptyKeyAndChoiceFromAList();
    void typedEntryIsNoChoice_data();
    void typedEntryIsNoChoice();
    void transferIntoClosedTargets();
    void transferIntoOpenTargets();
    void rowWithoutInchesIsRefused();
    void rowWithoutMillimetresEmptiesTheBoxes();
    void typedBoxIsStoredAndTransferred();
    void typedCellIsStoredOnClosing();
    void storeIntoReadOnlyDatabase();

private:
    PalleWindow* open();
    [[nodiscard]] QString text(const char* name) const
    {
        return FindControl<QLineEdit>(*m_window, name)->text();
    }
    [[nodiscard]] QString target(const char* kind, const char* control) const;
    QTableView* grid() const { return FindControl<QTableView>(*m_window, "DBGrid1"); }
    void clickRow(int row);

    // Members are destroyed in reverse order, so the bed goes before the folder that holds its
    // database.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<WindowTestBed> m_bed;
    // Not owned. It is stale once the list has closed, until open() sets it again.
    PalleWindow* m_window = nullptr;
};

void PalleWindowTest::init()
{
    // Replacing the pointer deletes the folder of the test before, so an edit stored by one test
    // cannot reach the next.
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath("cartucce.db");
    QVERIFY(MakeFixtureDatabase(m_path));
    // Must come second: it inserts into an index table that it does not create itself.
    QVERIFY(AddEditableTables(m_path));
    m_bed = std::make_unique<WindowTestBed>();
    m_bed->context.cartridgeDatabase = m_path;
    m_bed->add(BuildCatalogue(m_bed->context));
    m_bed->windows.open("Indice");  // the main menu stays open, so closing the list ends nothing
}

void PalleWindowTest::cleanup()
{
    m_bed.reset();
    m_window = nullptr;
}

PalleWindow* PalleWindowTest::open()
{
    m_window = qobject_cast<PalleWindow*>(m_bed->windows.open("PALLE"));
    Q_ASSERT(m_window);
    return m_window;
}

// Looks the window up by kind, not through m_window, so it still works after the list has closed.
// A missing window or control gives a marked text, which cannot pass for an empty box where a test
// expects QString().
QString PalleWindowTest::target(const char* kind, const char* control) const
{
    QWidget* window = m_bed->windows.find(QString::fromUtf8(kind));
    if (!window)
        return QStringLiteral("(no window)");
    auto* box = window->findChild<QLineEdit*>(QString::fromUtf8(control));
    return box ? box->text() : QStringLiteral("(no control)");
}

void PalleWindowTest::clickRow(int row)
{
    QTableView* view = grid();
    // visualRect() is in viewport coordinates, so the click goes to the viewport. Column 1 is the
    // designation; column 0 holds the record number.
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

void PalleWindowTest::opening()
{
    open();
    QCOMPARE(m_window->windowTitle(), "Elenco calibri");
    // The first record is current on opening, without a click, and fills the three boxes.
    QCOMPARE(text("calibro1"), "308 Winchester");
    QCOMPARE(text("diam1"), "0,308");
    QCOMPARE(text("diam"), "7,82");
    QCOMPARE(grid()->model()->rowCount(), 6);
    QCOMPARE(grid()->model()->headerData(3, Qt::Horizontal).toString(), "Diametro pollici");
    // Both lists begin with an empty item and keep their duplicates and odd texts.
    auto* combo1 = FindControl<QComboBox>(*m_window, "Combo1");
    auto* combo2 = FindControl<QComboBox>(*m_window, "Combo2");
    // The combos do not follow the table: it has 6 rows, this list 465 entries after the empty
    // one.
    QCOMPARE(combo1->count(), 466);
    QCOMPARE(combo2->count(), 54);
    QCOMPARE(combo1->itemText(0), QString());
    QCOMPARE(combo1->itemText(1), "14-222 Remington");
    QCOMPARE(combo1->itemText(446), "\"458 x 2\"\" American\"");
    // findText() gives the first match, 454, while 456 holds the same text; dropping duplicates
    // would shift the later positions.
    QCOMPARE(combo1->findText("495 A-Square"), 454);
    QCOMPARE(combo1->itemText(456), "495 A-Square");
    QCOMPARE(combo1->itemText(465), "700 Nitro Express");
    // The larger 0,585 stands before 0,511, so sorting this list would break the expected order.
    QCOMPARE(combo2->itemText(50), "0,585");
    QCOMPARE(combo2->itemText(51), "0,511");
    QCOMPARE(combo1->currentText(), QString());
    QCOMPARE(combo2->currentText(), QString());
    QCOMPARE(FindControl(*m_window, "Image2")->toolTip(), QString());
}

void PalleWindowTest::search_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("designation");  // shown after the search
    QTest::addColumn<QString>("miss");         // the message, empty when found
    const QString miss = QStringLiteral(
        "[Elenco calibri] Calibro non trovato o digitato in maniera non corretta. (information)");
    // Letter case is ignored; equal keys come in the table's order.
    QTest::newRow("designation, other case")
        << "Combo1" << "308 WINCHESTER" << "308 Winchester" << "";
    QTest::newRow("designation found") << "Combo1" << "10 mm Auto" << "10 mm Auto" << "";
    QTest::newRow("designation missing") << "Combo1" << "17 HMR" << "308 Winchester" << miss;
    // The inch key is a text: "0,40" finds only "0,40"; its miss reports with the calibre text.
    QTest::newRow("inches found") << "Combo2" << "0,355" << "9 x 19 mm Luger" << "";
    QTest::newRow("inches as written") << "Combo2" << "0,40" << "10 mm Auto" << "";
    QTest::newRow("inches written otherwise") << "Combo2" << "0,4" << "308 Winchester" << miss;
}

void PalleWindowTest::search()
{
    QFETCH(QString, combo);
    QFETCH(QString, key);
    QFETCH(QString, designation);
    QFETCH(QString, miss);
    open();
    // Starts on "Senza pollici", which no data row expects, so a right result proves that the list
    // moved. "308 WINCHESTER" matches rows 0 and 5 and must end on row 0, although row 5 has the
    // very spelling typed.
    clickRow(3);
    auto* box = FindControl<QComboBox>(*m_window, combo.toUtf8().constData());
    QTest::keyClicks(box->lineEdit(), key);
    ClickControl(*m_window, combo == "Combo1" ? "Command2" : "Command4");
    QCOMPARE(text("calibro1"), designation);
    QCOMPARE(m_bed->messages.lines(), miss.isEmpty() ? QStringList() : QStringList{miss});
    // A miss leaves the list on its first row, in the table's own order.
    if (!miss.isEmpty())
        QCOMPARE(grid()->selectionModel()->currentIndex().row(), 0);
}

void PalleWindowTest::emptyKeyAndChoiceFromAList()
{
    open();
    // Row 2 is not where a miss would lead, so staying on "10 mm Auto" shows that an empty key
    // neither moves the list nor counts as a miss.
    clickRow(2);
    ClickControl(*m_window, "Command2");
    ClickControl(*m_window, "Command4");
    QCOMPARE(text("calibro1"), "10 mm Auto");
    QVERIFY(m_bed->messages.shown.empty());
    // Choosing an item of one list, the empty one included, empties the other.
    auto* combo1 = FindControl<QComboBox>(*m_window, "Combo1");
    auto* combo2 = FindControl<QComboBox>(*m_window, "Combo2");
    QTest::keyClicks(combo1->lineEdit(), "308");
    QTest::keyClicks(combo2->lineEdit(), "0,3");
    QCOMPARE(combo1->currentText(), "308");
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the user, so
    // the signal is emitted by hand.
    combo2->setCurrentIndex(0);
    emit combo2->activated(0);
    QCOMPARE(combo1->currentText(), QString());
}

void PalleWindowTest::typedEntryIsNoChoice_data()
{
    QTest::addColumn<QString>("typedInto");
    QTest::addColumn<QString>("key");     // an entry of its list, typed whole
    QTest::addColumn<QString>("chosen");  // the other combo, after a choice from its list
    QTest::addColumn<bool>("byTab");      // else by a click on its "Cerca"
    // Leaving a combo whose typed key equals an entry is no choice of that entry.
    QTest::newRow("inches, tab") << "Combo2" << "0,308" << "14-222 Remington" << true;
    QTest::newRow("inches, Cerca") << "Combo2" << "0,308" << "14-222 Remington" << false;
    QTest::newRow("designation, tab") << "Combo1" << "10 mm Auto" << "0,14" << true;
    QTest::newRow("designation, Cerca") << "Combo1" << "10 mm Auto" << "0,14" << false;
}

void PalleWindowTest::typedEntryIsNoChoice()
{
    QFETCH(QString, typedInto);
    QFETCH(QString, key);
    QFETCH(QString, chosen);
    QFETCH(bool, byTab);
    open();
    m_window->activateWindow();
    // Leaving a combo is a change of keyboard focus, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    const bool designation = typedInto == "Combo1";
    auto* typed = FindControl<QComboBox>(*m_window, designation ? "Combo1" : "Combo2");
    auto* other = FindControl<QComboBox>(*m_window, designation ? "Combo2" : "Combo1");
    ChooseByArrowKey(*other, 2);  // past the empty first item
    // Confirms that the choice took hold; without it the last comparison would prove nothing.
    QCOMPARE(other->currentText(), chosen);
    // A null button means leaving by Tab; otherwise the click goes to the search button of the
    // combo typed into.
    TypeAndLeave(*m_window, *typed, key, byTab ? nullptr : designation ? "Command2" : "Command4");
    QCOMPARE(typed->currentText(), key);
    // Had leaving counted as a choice of the matching entry, this combo would now be empty, as in
    // emptyKeyAndChoiceFromAList().
    QCOMPARE(other->currentText(), chosen);
}

void PalleWindowTest::transferIntoClosedTargets()
{
    open();
    clickRow(1);
    ClickControl(*m_window, "Command3");
    // Written as they stand, designation first, in every target; the list closes.
    for (const char* kind : {"penetrazione", "pistola"}) {
        // One control name has two uses: here calib takes the designation and calibro the
        // millimetres, while in the next group calibind takes the designation and calib the
        // millimetres.
        QCOMPARE(target(kind, "calib"), "9 x 19 mm Luger");
        QCOMPARE(target(kind, "calibro"), "9,02");
    }
    for (const char* kind : {"arresto", "cb", "Gittata", "Traiettoria"}) {
        QCOMPARE(target(kind, "calibind"), "9 x 19 mm Luger");
        QCOMPARE(target(kind, "calib"), "9,02");
    }
    QVERIFY(!m_bed->windows.find("PALLE"));
    QVERIFY(!m_bed->windows.find("traiettoria2cal"));
    // find() also returns windows that are not visible: the targets exist and hold the values, but
    // the transfer does not show them.
    QVERIFY(!m_bed->windows.find("Traiettoria")->isVisible());
    QVERIFY(!m_bed->windows.find("cb")->isVisible());
    // Opened later, the trajectory window shows them.
    QWidget* trajectory = m_bed->windows.open("Traiettoria");
    QCOMPARE(FindControl<QLineEdit>(*trajectory, "calib")->text(), "9,02");
    QCOMPARE(FindControl<QLineEdit>(*trajectory, "peso")->text(), QString());
}

void PalleWindowTest::transferIntoOpenTargets()
{
    QWidget* trajectory = m_bed->windows.open("Traiettoria");
    TypeInto(*trajectory, "peso", "10");
    m_bed->windows.open("cb");
    open();
    // No row was clicked, so the record current on opening is transferred. The weight typed before
    // must survive it.
    ClickControl(*m_window, "Command3");
    QCOMPARE(FindControl<QLineEdit>(*trajectory, "calib")->text(), "7,82");
    QCOMPARE(FindControl<QLineEdit>(*trajectory, "calibind")->text(), "308 Winchester");
    QCOMPARE(FindControl<QLineEdit>(*trajectory, "peso")->text(), "10");
    QCOMPARE(target("cb", "calib"), "7,82");
    QVERIFY(m_bed->windows.find("cb")->isVisible());
}

void PalleWindowTest::rowWithoutInchesIsRefused()
{
    open();
    // Row 3 has its millimetres but no inches. The missing inch diameter alone causes the refusal,
    // though the targets receive the millimetres.
    clickRow(3);
    QCOMPARE(text("diam"), "5,00");
    ClickControl(*m_window, "Command3");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Attenzione] Non si è selezionato nessun proiettile dall'elenco! "
                         "(exclamation)"});
    QVERIFY(m_bed->windows.find("PALLE"));
    // The refusal comes before any work on this target: its window was not even created.
    QVERIFY(!m_bed->windows.find("cb"));
}

void PalleWindowTest::rowWithoutMillimetresEmptiesTheBoxes()
{
    QWidget* trajectory = m_bed->windows.open("Traiettoria");
    // A value already in the box tells being emptied by the transfer from being left alone.
    TypeInto(*trajectory, "calib", "7,82");
    open();
    clickRow(4);
    ClickControl(*m_window, "Command3");
    QVERIFY(m_bed->messages.shown.empty());
    QCOMPARE(FindControl<QLineEdit>(*trajectory, "calib")->text(), QString());
    QCOMPARE(FindControl<QLineEdit>(*trajectory, "calibind")->text(), "Senza millimetri");
    QCOMPARE(target("penetrazione", "calibro"), QString());
}

void PalleWindowTest::typedBoxIsStoredAndTransferred()
{
    open();
    // The key is added after the loaded text, so "7,82" becomes "7,825".
    QTest::keyClicks(FindControl<QLineEdit>(*m_window, "diam"), "5");
    QCOMPARE(text("diam"), "7,825");
    // The grid shows the change at once; the file takes it when another row becomes current.
    QCOMPARE(grid()->model()->index(0, 2).data().toString(), "7,825");
    QCOMPARE(StoredText(m_path, "Diametri", "Diametro mm", 1), "7,82");
    // Leaving row 0 is what stores record 1; until then the file keeps "7,82".
    clickRow(1);
    QCOMPARE(StoredText(m_path, "Diametri", "Diametro mm", 1), "7,825");
    clickRow(0);
    ClickControl(*m_window, "Command3");
    QCOMPARE(target("cb", "calib"), "7,825");
    QVERIFY(m_bed->messages.shown.empty());
}

void PalleWindowTest::typedCellIsStoredOnClosing()
{
    open();
    clickRow(2);
    QTableView* view = grid();
    view->setCurrentIndex(view->model()->index(2, 1));
    QTest::keyClicks(view, "X");  // a key opens the cell and replaces its text
    QCOMPARE(text("calibro1"), "X");
    // Closes the list with the cell still being edited: the text must reach the file without Enter
    // or a change of row.
    ClickControl(*m_window, "Command1");
    QCOMPARE(StoredText(m_path, "Diametri", "Calibro", 3), "X");
    // Reopened, the list reads the stored text; the record number cannot be typed into.
    open();
    QCOMPARE(grid()->model()->index(2, 1).data().toString(), "X");
    QVERIFY(!(grid()->model()->flags(grid()->model()->index(2, 0)) & Qt::ItemIsEditable));
}

void PalleWindowTest::storeIntoReadOnlyDatabase()
{
    open();
    QTest::keyClicks(FindControl<QLineEdit>(*m_window, "calibro1"), " Win");
    // Done after opening, so the rows are already loaded and the edit is pending. The file stays
    // readable for the checks below.
    QFile::setPermissions(m_path, QFile::ReadOwner);
    {
        // SQLite keeps its journal beside the database, so the folder is closed to writing as
        // well. The block ends the life of this object before the file's permissions are given
        // back.
        const ReadOnlyFolder folder(m_dir->path());
        if (!folder.usable())
            QSKIP("the folder cannot be made read-only here");
        // Leaving the edited row starts the store that must fail.
        clickRow(1);
    }
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(m_bed->messages.shown.size(), std::size_t(1));
    const Message& failure = m_bed->messages.shown.front().message;
    QCOMPARE(QString::fromStdString(failure.title), "Elenco calibri");
    QCOMPARE(failure.icon, Icon::Exclamation);
    // Only the start is compared; the reason after the colon is left open.
    QVERIFY(QString::fromStdString(failure.text)
                .startsWith("La modifica non è stata salvata nel database " + m_path + ": "));
    // The row shows the stored value again, and the move went on.
    QCOMPARE(grid()->model()->index(0, 1).data().toString(), "308 Winchester");
    QCOMPARE(text("calibro1"), "9 x 19 mm Luger");
    QCOMPARE(StoredText(m_path, "Diametri", "Calibro", 1), "308 Winchester");
}

// QTEST_MAIN creates the QApplication that widgets need. The include below brings in the
// meta-object code of the class declared in this source file.
QTEST_MAIN(PalleWindowTest)
#include "palle_window_test.moc"
