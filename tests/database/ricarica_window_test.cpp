/*
 * Drives the window of reloading tables through its controls and checks its grid, its two
 * searches, the storing of edited cells and the programs and windows it starts. init() prepares a
 * fresh database, a recorder that stands in for external programs and a test bed whose context
 * points to both; a test then calls open() before using the helpers that read through m_window.
 * Edits are typed into a real cell editor and reach the file only when the row is left or the
 * window closes, so tests first move on and then read with StoredText(). Messages are collected by
 * the bed and compared as text.
 */
#include "app/window_catalogue.h"
#include "database/windows/ricarica_window.h"
#include "support/recording_programs.h"
#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include "editable_fixture.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// What the grid cuts at its size: a heading that does not wrap into its two lines (drawn bold, as
// while a row is selected), a value wider than its cell, and columns beyond the grid's view.
QStringList CutColumns(QTableView& grid)
{
    QStringList cut;
    QHeaderView* header = grid.horizontalHeader();
    // The style keeps this margin on each side of a heading, so it is taken off twice, from the
    // width and from the height.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QAbstractItemView& view = grid;  // the values' widths are public on the base
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        const int valueWidth = view.sizeHintForColumn(column);
        const QString heading = grid.model()->headerData(column, Qt::Horizontal).toString();
        const int width = grid.columnWidth(column);
        const QRect space(0, 0, width - 2 * margin, header->height() - 2 * margin);
        // Wraps the heading at the width of the space. A single word that is too long makes the
        // result wider than the space, too many lines make it taller, so both sides are compared.
        // With a width of 80 and a margin of 4, a heading has 72 pixels.
        const QRect needed = metrics.boundingRect(space, Qt::AlignCenter | Qt::TextWordWrap,
                                                  heading);
        if (needed.width() > space.width() || needed.height() > space.height())
            cut << QStringLiteral("heading %1 (%2)").arg(heading).arg(width);
        // The value's width is compared with the whole column, without the heading's margin taken
        // off.
        if (valueWidth > width)
            cut << QStringLiteral("values of %1 (%2 > %3)").arg(heading).arg(valueWidth).arg(width);
    }
    // length() is the sum of all column widths; beyond the viewport's width the last columns could
    // be seen only by scrolling.
    if (header->length() > grid.viewport()->width())
        cut << QStringLiteral("%1 beyond %2").arg(header->length()).arg(grid.viewport()->width());
    return cut;
}

} // namespace

// Each test gets its own folder, recorder and bed from init(), so stored edits, the notes file and
// the list of started programs begin anew.
class RicaricaWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opening();
    void shippedRowsFitTheirColumns();
    void clickIntoASearchBoxEmptiesBoth();
    void search_data();
    void search();
    void editedCellIsStoredAndReadBack();
    void numberFieldRefusesAWord();
    void notesInTheEditor();
    void notesWhenNoEditorStarts();
    void calculator();
    void maintenance();

private:
    RicaricaWindow* open();
    [[nodiscard]] QString box(const char* name) const
    {
        return FindControl<QLineEdit>(*m_window, name)->text();
    }
    QTableView* grid() const { return FindControl<QTableView>(*m_window, "DBGrid1"); }
    [[nodiscard]] QString cell(int row, int column) const
    {
        return grid()->model()->index(row, column).data().toString();
    }
    void typeIntoCell(int row, int column, const QString& text);
    // The notes are expected in the folder of the database, which is new for each test and so
    // starts without them.
    [[nodiscard]] QString notesPath() const { return m_dir->filePath("AppuntiRicarica.txt"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    // The context holds a plain pointer to this object. Declared before the bed, it is destroyed
    // after it.
    std::unique_ptr<RecordingPrograms> m_programs;
    std::unique_ptr<WindowTestBed> m_bed;
    RicaricaWindow* m_window = nullptr;
};

void RicaricaWindowTest::init()
{
    // A folder with blanks in its name, as the per-user folders may have.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/Dati di Pendravo XXXXXX");
    m_path = m_dir->filePath("cartucce.db");
    QVERIFY(MakeFixtureDatabase(m_path));
    QVERIFY(AddEditableTables(m_path));
    m_programs = std::make_unique<RecordingPrograms>();
    m_bed = std::make_unique<WindowTestBed>();
    m_bed->context.cartridgeDatabase = m_path;
    // Set before the catalogue is built from the context. The recorder stays owned by the test,
    // which can switch its programs off later.
    m_bed->context.programs = m_programs.get();
    m_bed->add(BuildCatalogue(m_bed->context));
    m_bed->windows.open("Indice");
}

void RicaricaWindowTest::cleanup()
{
    // Drops the bed while the recorder and the folder it refers to still exist; m_window is then
    // cleared, as it owns nothing.
    m_bed.reset();
    m_window = nullptr;
}

RicaricaWindow* RicaricaWindowTest::open()
{
    m_window = qobject_cast<RicaricaWindow*>(m_bed->windows.open("Ricarica"));
    Q_ASSERT(m_window);
    return m_window;
}

// Leaves the editor open with the text typed but no Enter sent, so storing depends on what the
// caller does next. Needs open() first and a cell within the visible part of the grid.
void RicaricaWindowTest::typeIntoCell(int row, int column, const QString& text)
{
    QTableView* view = grid();
    const QRect rect = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    // The editor of the cell left before goes first, so the one found is this cell's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The first click made the cell current; the double click opens its editor, which the view
    // creates as a child of its viewport.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    // With the old text selected, the keys replace it instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

void RicaricaWindowTest::opening()
{
    open();
    // The title ends with a blank, and so do the message titles compared below.
    QCOMPARE(m_window->windowTitle(), "Tabelle di ricarica ");
    QCOMPARE(grid()->model()->columnCount(), 13);
    // The field itself is named "Denominazione", so the headings are not simply the field names.
    QCOMPARE(grid()->model()->headerData(1, Qt::Horizontal).toString(), "Denominazione Calibro");
    QCOMPARE(grid()->model()->headerData(10, Qt::Horizontal).toString(), "Velocità m/s");
    QCOMPARE(cell(0, 1), "308 Winchester");
    // The field holds the number 41.5; the grid shows it with a decimal comma.
    QCOMPARE(cell(0, 8), "41,5");
    QCOMPARE(grid()->selectionModel()->currentIndex().row(), 0);
    QCOMPARE(box("cercaclib"), QString());
    QCOMPARE(FindControl(*m_window, "Image2")->toolTip(), "Cliccare per informazioni");
}

void RicaricaWindowTest::shippedRowsFitTheirColumns()
{
    // The rows that come with the program, in a copy, since the window may store.
    QFile::remove(m_path);
    QVERIFY(QFile::copy(QStringLiteral(PENDRAVO_DATABASE_FILE), m_path));
    // A copy can take over the permissions of its source, and the window needs to write to it.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    open();
    // The fixture has "HPBT" in this cell, so the longer text proves that the window reads the
    // copied file and the widths below are measured on its rows.
    QCOMPARE(cell(0, 3), "MatchKing HPBT");
    // Joined into one text, so a failure names each cut column with its width.
    QCOMPARE(CutColumns(*grid()).join(QStringLiteral("; ")), QString());
}

void RicaricaWindowTest::clickIntoASearchBoxEmptiesBoth()
{
    open();
    QTest::keyClicks(FindControl(*m_window, "cercaclib"), "308");
    // Moves on with the keyboard, since a click into the second box would empty the first.
    QTest::keyClick(FindControl(*m_window, "cercaclib"), Qt::Key_Tab);
    QTest::keyClicks(FindControl(*m_window, "cercapolvere"), "Hodgdon");
    // Reaching a box with the Tab key empties nothing; a click empties both.
    QCOMPARE(box("cercaclib"), "308");
    ClickControl(*m_window, "cercaclib");
    QCOMPARE(box("cercaclib"), QString());
    QCOMPARE(box("cercapolvere"), QString());
}

void RicaricaWindowTest::search_data()
{
    QTest::addColumn<QString>("searchBox");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("found");  // the calibre of the current row after the search
    QTest::addColumn<QString>("miss");
    QTest::newRow("calibre") << "cercaclib" << "223 remington" << "223 Remington" << "";
    QTest::newRow("calibre missing")
        << "cercaclib" << "243 Winchester" << "308 Winchester"
        << "[Tabelle di ricarica ] Calibro non trovato o digitato in maniera non corretta. "
           "(information)";
    // Equal keys in other letters come in the table's order.
    QTest::newRow("powder") << "cercapolvere" << "HODGDON" << "308 Winchester" << "";
    QTest::newRow("powder missing")
        << "cercapolvere" << "Ramshot" << "308 Winchester"
        << "[Tabelle di ricarica ] Polvere non trovata o nome digitato in maniera non corretta. "
           "(information)";
    // An empty key is no miss: the current row stays where search() put it, on the third row, and
    // no message appears.
    QTest::newRow("empty key") << "cercapolvere" << "" << "30-06 Springfield" << "";
}

void RicaricaWindowTest::search()
{
    QFETCH(QString, searchBox);
    QFETCH(QString, key);
    QFETCH(QString, found);
    QFETCH(QString, miss);
    open();
    QTableView* view = grid();
    // Starts on the third row, "30-06 Springfield", so both a hit and the return to the first row
    // after a miss are visible as moves. Its powder is "hodgdon", yet "HODGDON" must find row 0,
    // which comes first.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(2, 1)).center());
    const QByteArray name = searchBox.toUtf8();
    TypeInto(*m_window, name.constData(), key);
    // Each search box has its own button: Command3 for the calibre, Command4 for the powder.
    ClickControl(*m_window, searchBox == "cercaclib" ? "Command3" : "Command4");
    QCOMPARE(cell(view->selectionModel()->currentIndex().row(), 1), found);
    QCOMPARE(m_bed->messages.lines(), miss.isEmpty() ? QStringList() : QStringList{miss});
}

void RicaricaWindowTest::editedCellIsStoredAndReadBack()
{
    open();
    // Columns 9 and 11 are "Dose MAX Grani" and "Pressione Bar", both NULL in this row. Opening
    // the second editor ends the first within the same row, so one change of row must store both.
    typeIntoCell(1, 9, "25,5");
    typeIntoCell(1, 11, "3600");
    // Another row becomes current: the row is stored.
    QTableView* view = grid();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(2, 1)).center());
    QCOMPARE(StoredText(m_path, "Ricarica", "Dose MAX Grani", 2), "25,5");
    QCOMPARE(StoredText(m_path, "Ricarica", "Pressione Bar", 2), "3600");
    // A cell still being typed into when the window closes is stored too.
    typeIntoCell(2, 12, "Large Rifle Magnum");
    // Closes the window while the editor is still open, without leaving the row first.
    ClickControl(*m_window, "Command1");
    QVERIFY(!m_bed->windows.find("Ricarica"));
    open();
    // A reopened window reads from the file, so these values are not left over in the old grid.
    QCOMPARE(cell(1, 9), "25,5");
    QCOMPARE(cell(2, 12), "Large Rifle Magnum");
    QVERIFY(m_bed->messages.shown.empty());
    // No row is offered for adding, and the record number is not typed into.
    QCOMPARE(grid()->model()->rowCount(), 3);
    QVERIFY(!(grid()->model()->flags(grid()->model()->index(0, 0)) & Qt::ItemIsEditable));
}

void RicaricaWindowTest::numberFieldRefusesAWord()
{
    open();
    // Column 8 is "Dose Min Grani", the one field of the table declared REAL. The refusal comes
    // when the click on the next row tries to store it.
    typeIntoCell(0, 8, "tanta");
    QTableView* view = grid();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(1, 1)).center());
    QCOMPARE(m_bed->messages.shown.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(m_bed->messages.shown[0].message.title),
             "Tabelle di ricarica ");
    QVERIFY(QString::fromStdString(m_bed->messages.shown[0].message.text)
                .endsWith("Il valore \"tanta\" non è un numero, come vuole il campo "
                          "\"Dose Min Grani\"."));
    // After the refusal the grid shows the old value again, with its comma, while the file still
    // holds the number, read back as "41.5".
    QCOMPARE(cell(0, 8), "41,5");
    QCOMPARE(StoredText(m_path, "Ricarica", "Dose Min Grani", 1), "41.5");
}

void RicaricaWindowTest::notesInTheEditor()
{
    open();
    QVERIFY(!QFile::exists(notesPath()));
    ClickControl(*m_window, "Command5");
    // The missing file is made empty, then handed whole to the editor, blanks and all.
    QCOMPARE(m_programs->started, QStringList{"editor " + notesPath()});
    QVERIFY(QFile::exists(notesPath()));
    QCOMPARE(QFileInfo(notesPath()).size(), 0);
    // An existing file is left as it is; a second press starts another editor.
    QFile notes(notesPath());
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("Appunti\r\n");
    notes.close();
    ClickControl(*m_window, "Command5");
    QCOMPARE(m_programs->started.size(), 2);
    // "Appunti" and the two line-end characters make 9 bytes; 0 would mean that the second press
    // had emptied the file.
    QCOMPARE(QFileInfo(notesPath()).size(), 9);
    QVERIFY(m_bed->messages.shown.empty());
}

void RicaricaWindowTest::notesWhenNoEditorStarts()
{
    m_programs->editorAvailable = false;
    open();
    ClickControl(*m_window, "Command5");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Tabelle di ricarica ] Impossibile aprire gli appunti " + notesPath()
                         + ": nessun editor di testo si è potuto avviare. (exclamation)"});
    // A failed start is only reported; the window stays open.
    QVERIFY(m_bed->windows.find("Ricarica"));
}

void RicaricaWindowTest::calculator()
{
    open();
    ClickControl(*m_window, "Command6");
    ClickControl(*m_window, "Command6");
    // The inner parentheses are needed: without them the macro would take the comma between the
    // two texts as the end of an argument.
    QCOMPARE(m_programs->started, (QStringList{"calculator", "calculator"}));
    QVERIFY(m_bed->messages.shown.empty());
    // Switched off with the window already open: whether the calculator can start is asked at each
    // press.
    m_programs->calculatorAvailable = false;
    ClickControl(*m_window, "Command6");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Tabelle di ricarica ] Impossibile avviare la calcolatrice: nessuno di "
                         "questi programmi si è potuto avviare: gnome-calculator, kcalc, "
                         "galculator, mate-calc, qalculate-gtk, xcalc. (exclamation)"});
}

void RicaricaWindowTest::maintenance()
{
    open();
    ClickControl(*m_window, "Command2");
    QWidget* maintenance = m_bed->windows.find("gestionedb");
    QVERIFY(maintenance && maintenance->isVisible());
    // Not being modal, it leaves the tables usable, which the click on Command1 below relies on.
    QVERIFY(!maintenance->isModal());
    QVERIFY(m_bed->windows.find("Ricarica"));
    ClickControl(*m_window, "Command1");
    QVERIFY(!m_bed->windows.find("Ricarica"));
    // The maintenance window does not depend on the one that opened it and outlives its closing.
    QVERIFY(m_bed->windows.find("gestionedb"));
}

// Creates the QApplication for the widgets and runs the slots; the include below supplies the
// meta-object code that Q_OBJECT needs in a source file.
QTEST_MAIN(RicaricaWindowTest)
#include "ricarica_window_test.moc"
