/*
 * Drives the maintenance windows with simulated clicks and keys on a real SQLite file, then reads
 * the file back with separate SQL. Whole runs start at the entry window: the recording file dialog
 * hands over a path, and a ModalScript acts in each modal window while the starting click is still
 * waiting. Other tests open a MaintenanceConnection themselves, put the table or row id into the
 * shared MaintenanceState and show one dialog directly. Answers and script steps must be set
 * before the click that uses them. init() gives every test a new folder, file, state and window
 * bed, and cleanup() takes them down in dependency order.
 */
#include "database/maintenance_state.h"
#include "database/services/maintenance_connection.h"
#include "database/windows/frm_rec32_dialog.h"
#include "database/windows/frm_record_dialog.h"
#include "database/windows/gestionedb_window.h"
#include "maintenance_fixture.h"
#include "support/modal_script.h"
#include "support/read_only_folder.h"
#include "support/recording_file_dialog.h"
#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// The list as the user sees it: the headers, then one line per row, cells joined by "|".
QStringList Shown(const QDialog& list)
{
    const auto* view = FindControl<QTreeWidget>(list, "lstRecords");
    QStringList headers;
    for (int column = 0; column < view->columnCount(); ++column)
        headers << view->headerItem()->text(column);
    QStringList lines{headers.join(QLatin1Char('|'))};
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < view->columnCount(); ++column)
            cells << view->topLevelItem(row)->text(column);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

void ClickRow(const QDialog& list, int row)
{
    auto* view = FindControl<QTreeWidget>(list, "lstRecords");
    // The item's rectangle is in viewport coordinates, which is why the click goes to the viewport
    // and not to the view.
    const QRect cell = view->visualItemRect(view->topLevelItem(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// A failed check returns from this helper only, before items[0] is read; the calling step goes on.
void ClickTable(const QDialog& chooser, const QString& table)
{
    auto* list = FindControl<QListWidget>(chooser, "lstTables");
    const QList<QListWidgetItem*> items = list->findItems(table, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items[0]).center());
}

// Typing replaces the selected old text. An empty text sends no key and leaves the box as it was,
// so emptying a box takes clear() instead.
void TypeValue(const QDialog& dialog, int index, const QString& text)
{
    // The temporary behind qPrintable lives until the end of the whole expression, long enough for
    // the lookup; do not keep the pointer in a variable.
    auto* box = FindControl<QLineEdit>(dialog, qPrintable(QStringLiteral("txtFieldValue_%1")
                                                              .arg(index)));
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The index counts fields from 0 in table order, so in Cartucce 0 is ID and 3 is Diam.
QString ValueText(const QDialog& dialog, int index)
{
    return FindControl<QLineEdit>(dialog, qPrintable(QStringLiteral("txtFieldValue_%1")
                                                         .arg(index)))->text();
}

} // namespace

// Each slot gets its own file and objects from init(), so the tests do not depend on their order.
class MaintenanceWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wholeRun();
    void runsRememberThePath();
    void chooserWaitsForARealChoice();
    void unusableFile_data();
    void unusableFile();
    void deleteAsksAndReloads();
    void emptyTable();
    void missingTable();
    void equalFirstColumnsStayApart();
    void refusedAddAndEdit();
    void editWritesChangedBoxesOnly();
    void pairsFitTheFields();
    void nameBoxesShowTheirNameSelected();
    void listLayoutFollowsTheWindow();
    void enterPressesTheFocusedButton();
    void helpIcon();

private:
    GestionedbWindow* openEntry();
    void startRun();
    // Lies in the temporary folder, so the path is new for each test and valid only between init()
    // and cleanup().
    [[nodiscard]] QString file() const { return m_dir->filePath(QStringLiteral("cartucce.db")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // A run changes the process's working folder; this is the one to go back to.
    QString m_startFolder;
    // Owned by the test through plain pointers, like the state below: the windows only get
    // references, so both must outlive the bed.
    RecordingOpenFileDialog* m_openDialog = nullptr;
    database::MaintenanceState* m_state = nullptr;
    std::unique_ptr<WindowTestBed> m_bed;
};

void MaintenanceWindowsTest::initTestCase()
{
    m_startFolder = QDir::currentPath();
}

void MaintenanceWindowsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Two records: 1 is the 308 Winchester, 2 is the 22 Hornet with a NULL Diam.
    MakeDatabase(file(), CartridgeTable());
    m_openDialog = new RecordingOpenFileDialog;
    m_state = new database::MaintenanceState;
    m_bed = std::make_unique<WindowTestBed>();
    // The factory runs when the window is opened, not here, and reads both pointers at that
    // moment.
    m_bed->add(QStringLiteral("gestionedb"), Placement::centred(), [this](AppContext& context) {
        return new GestionedbWindow(context, *m_openDialog, *m_state);
    });
    // Empty widgets are enough for these two, as the tests only ask whether they are open.
    for (const char* kind : {"aiutogestionedb", "Indice"})
        m_bed->add(QString::fromUtf8(kind), Placement::centred(), [](AppContext&) {
            return new QWidget;
        });
    // Opened up front so that a test can check that it is still there after a failed run.
    m_bed->windows.open(QStringLiteral("Indice"));
}

void MaintenanceWindowsTest::cleanup()
{
    // The bed goes first, because its windows hold references to the state and the file dialog
    // deleted next.
    m_bed.reset();
    delete m_state;
    delete m_openDialog;
    // Must come before the folder is removed: a run makes that folder the current one, and Windows
    // does not delete a process's current folder.
    QDir::setCurrent(m_startFolder);
    m_dir.reset();
    // No run leaves a connection behind.
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

GestionedbWindow* MaintenanceWindowsTest::openEntry()
{
    // Gives null when nothing was opened or the window is of another class; startRun() checks for
    // it.
    return qobject_cast<GestionedbWindow*>(m_bed->windows.open(QStringLiteral("gestionedb")));
}

// A click on "Scegli il database da aprire  " runs the whole maintenance before it returns.
void MaintenanceWindowsTest::startRun()
{
    GestionedbWindow* entry = openEntry();
    QVERIFY(entry);
    ClickControl(*entry, "Command1");
    // Looked up by name, since the pointer may no longer be valid once the run has replaced the
    // entry window.
    QVERIFY(!m_bed->windows.find(QStringLiteral("gestionedb")));
}

// Dialog answered, table chosen, a record added, another edited, a third deleted, and the file
// read back with SQL.
void MaintenanceWindowsTest::wholeRun()
{
    // Everything is prepared before startRun(), which comes back only when the last window has
    // closed.
    m_openDialog->answers = {file()};
    m_bed->messages.answers = {Answer::Yes};
    ModalScript script;
    script.then("frmTables", [](QDialog& chooser) { ClickTable(chooser, "Cartucce"); });
    script.then("frmRec32", [](QDialog& list) {
        QCOMPARE(list.windowTitle(), "Records presenti nel database");
        // The NULL Diam of record 2 shows as an empty last cell.
        QCOMPARE(Shown(list), (QStringList{"ID|Calibro|Marca|Diam",
                                           "1|308 Winchester|Norma|0,308",
                                           "2|22 Hornet|RWS|"}));
        // The click returns after the frmAdd step further down has run inside it, so the next line
        // already sees the new row.
        ClickControl(list, "cmdButton_0");  // "Aggiungi"
        // The ID box was left empty and the database numbered the record 3.
        QCOMPARE(Shown(list).last(), "3|9,3 x 62|Sako|");
        ClickRow(list, 1);
        ClickControl(list, "cmdButton_1");  // "Modifica"
        // Row 0 is record 1 again, because the list was read anew after the edit.
        ClickRow(list, 0);
        ClickControl(list, "cmdButton_2");  // "Elimina", answered Yes
        QCOMPARE(Shown(list), (QStringList{"ID|Calibro|Marca|Diam", "2|22 Hornet|RWS|0,224",
                                           "3|9,3 x 62|Sako|"}));
        QTest::keyClick(&list, Qt::Key_Escape);
    });
    script.then("frmAdd", [](QDialog& add) {
        QCOMPARE(add.windowTitle(), "Aggiungi record");
        QCOMPARE(ValueText(add, 0), "");
        TypeValue(add, 1, "9,3 x 62");
        TypeValue(add, 2, "Sako");
        ClickControl(add, "cmdAdd");
    });
    script.then("frmEdit", [](QDialog& edit) {
        QCOMPARE(edit.windowTitle(), "Modifica Campo");
        QCOMPARE(ValueText(edit, 1), "22 Hornet");
        QCOMPARE(ValueText(edit, 3), "");  // NULL
        TypeValue(edit, 3, "0,224");
        // Return in a value box confirms the edit just as cmdEdit does; the 0,224 expected in the
        // list proves it.
        QTest::keyClick(FindControl<QLineEdit>(edit, "txtFieldValue_3"), Qt::Key_Return);
    });
    startRun();

    QVERIFY(script.done());
    QCOMPARE(script.unexpected, QStringList());
    QCOMPARE(m_bed->messages.lines(), QStringList{
        "[Records presenti nel database] Eliminare  definitivamente il record selezionato? "
        "(question)"});
    // The box left alone when adding was stored as NULL, not as empty text.
    QCOMPARE(Rows(file(), QStringLiteral("SELECT * FROM Cartucce")),
             (QStringList{"2|22 Hornet|RWS|0,224", "3|9,3 x 62|Sako|NULL"}));
    QCOMPARE(m_state->recordCriterion.firstColumn, "ID");
    // The criterion ends at the edited record 2, not at record 1, which was deleted.
    QCOMPARE(m_state->recordCriterion.text, "2");
    // The dialog as asked for, and the chosen file's folder as the working folder.
    QCOMPARE(m_openDialog->requests.size(), std::size_t{1});
    // Reading front() relies on the size check above, which leaves the test when it fails.
    const OpenFileRequest& request = m_openDialog->requests.front();
    QCOMPARE(request.title, "Apri il database da modificare");
    QCOMPARE(request.filters,
             (QStringList{"Database SQLite (*.db)", "Tutti i tipi di files (*)"}));
    QCOMPARE(request.defaultSuffix, "db");
    QCOMPARE(request.initialPath, "");
    // The temporary path may contain a symbolic link, as on macOS, while currentPath() gives the
    // resolved folder; hence the canonical form.
    QCOMPARE(QDir::currentPath(), QDir(m_dir->path()).canonicalPath());
    QCOMPARE(m_bed->quits, 0);
}

// The next dialog starts from the last chosen file; a cancelled one forgets it and opens
// nothing. Closing the chooser without a choice ends the run, as it did after a chosen table.
void MaintenanceWindowsTest::runsRememberThePath()
{
    // Four runs: two with a file, two cancelled. Only the first two open a chooser, and only the
    // first one reaches the list.
    m_openDialog->answers = {file(), file(), std::nullopt, std::nullopt};
    ModalScript script;
    script.then("frmTables", [](QDialog& chooser) { ClickTable(chooser, "Cartucce"); });
    script.then("frmRec32", [](QDialog& list) { ClickControl(list, "cmdButton_3"); });
    script.then("frmTables", [](QDialog& chooser) { QTest::keyClick(&chooser, Qt::Key_Escape); });
    startRun();
    QCOMPARE(m_state->selectedTable, "Cartucce");
    startRun();
    // The second run does not keep "Cartucce" from the first, otherwise leaving the chooser would
    // open the old table.
    QCOMPARE(m_state->selectedTable, "");
    // The path is remembered from the file dialog on, even though no table was chosen.
    QCOMPARE(m_state->databasePath, file().toStdString());
    startRun();
    QCOMPARE(m_state->databasePath, "");
    startRun();

    QVERIFY(script.done());
    QCOMPARE(script.seen, (QStringList{"frmTables", "frmRec32", "frmTables"}));
    QCOMPARE(script.unexpected, QStringList());
    QStringList initial;
    for (const OpenFileRequest& request : m_openDialog->requests)
        initial << request.initialPath;
    // The third dialog still starts from the file and its cancelling clears the path, so the
    // fourth starts empty.
    QCOMPARE(initial, (QStringList{"", file(), file(), ""}));
}

// Focus alone chooses nothing; the first arrow key chooses the first table.
void MaintenanceWindowsTest::chooserWaitsForARealChoice()
{
    // Adds to the file that init() made, so Cartucce is still in it.
    MakeDatabase(file(), {QStringLiteral("CREATE TABLE \"Appunti\" (Nota TEXT)"),
                          QStringLiteral("CREATE TABLE zeta (z)")});
    m_openDialog->answers = {file()};
    ModalScript script;
    script.then("frmTables", [](QDialog& chooser) {
        auto* list = FindControl<QListWidget>(chooser, "lstTables");
        // Appunti, Cartucce and zeta. The sqlite_sequence table, which AUTOINCREMENT brings along,
        // is not listed.
        QCOMPARE(list->count(), 3);
        list->setFocus(Qt::TabFocusReason);
        // Gives a choice wrongly queued by the focus change the time to close the window before it
        // is checked.
        QCoreApplication::processEvents();
        QVERIFY(chooser.isVisible());
        QTest::keyClick(list, Qt::Key_Down);
    });
    script.then("frmRec32", [](QDialog& list) {
        // The table has no records, so only its header is left.
        QCOMPARE(Shown(list), QStringList{"Nota"});
        list.reject();
    });
    startRun();
    QVERIFY(script.done());
    QCOMPARE(m_state->selectedTable, "Appunti");
}

void MaintenanceWindowsTest::unusableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a database") << "text" << "file is not a database";
    QTest::newRow("read-only file") << "read-only" << "attempt to write a readonly database";
}

// The reason in a message; no chooser, no connection left, the program goes on.
void MaintenanceWindowsTest::unusableFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString path = file();
    std::unique_ptr<ReadOnlyFolder> readOnly;
    // SQLite does not read a file's content when it opens it, so plain text under a .db name is
    // found out only at the first access.
    if (kind == QStringLiteral("text")) {
        path = m_dir->filePath(QStringLiteral("appunti ricarica.db"));
        QFile notes(path);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("308 Winchester: 150 grani, polvere N140, innesco Federal 210.\n");
    } else {
        // Both the file and its folder are closed to writing, since SQLite also needs to create a
        // journal beside the file.
        QFile::setPermissions(path, QFile::ReadOwner);
        readOnly = std::make_unique<ReadOnlyFolder>(m_dir->path());
        if (!readOnly->usable())
            QSKIP("this process can write into any folder");
    }
    m_openDialog->answers = {path};
    // Has no steps, so a chooser that opened in spite of the failure would be noted as unexpected.
    ModalScript script;
    startRun();
    // Write access is given back before the checks, as a failing check leaves the test and
    // cleanup() still has to remove the folder.
    readOnly.reset();
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(script.unexpected, QStringList());
    QCOMPARE(m_bed->messages.lines(), QStringList{"[Gestione dei database] Impossibile aprire il "
                                              "database\r\n" + path + "\r\n" + reason
                                              + " (exclamation)"});
    QCOMPARE(m_bed->quits, 0);
    QVERIFY(m_bed->windows.find(QStringLiteral("Indice")));
}

// "Elimina" always asks and always reloads; No deletes nothing.
void MaintenanceWindowsTest::deleteAsksAndReloads()
{
    // A local connection closes when the test ends, early exits included, and so before cleanup()
    // looks for connections left open. The dialog is declared after it and is destroyed first.
    database::MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file(), reason));
    // The list takes its table from the state, so this must be set before the dialog is made.
    m_state->selectedTable = "Cartucce";
    FrmRec32Dialog list(connection, *m_state, m_bed->messages);
    // Shown, not executed: the call returns at once and the test itself drives the window.
    list.show();
    m_bed->messages.answers = {Answer::No};
    ClickRow(list, 1);
    // Changed behind the list's back. "Sako" can appear in row 0 only if the table is read again
    // after the No.
    MakeDatabase(file(), {QStringLiteral("UPDATE Cartucce SET Marca = 'Sako' WHERE ID = 1")});
    ClickControl(list, "cmdButton_2");
    QCOMPARE(m_bed->messages.shown.size(), std::size_t{1});
    QCOMPARE(m_bed->messages.shown[0].buttons, Buttons::YesNo);
    QCOMPARE(Shown(list), (QStringList{"ID|Calibro|Marca|Diam", "1|308 Winchester|Sako|0,308",
                                       "2|22 Hornet|RWS|"}));
    // After a load the first row is the selected one.
    auto* view = FindControl<QTreeWidget>(list, "lstRecords");
    QCOMPARE(view->selectedItems(), QList<QTreeWidgetItem*>{view->topLevelItem(0)});
}

// With no row to select, "Modifica" opens nothing and "Elimina" asks and deletes nothing.
void MaintenanceWindowsTest::emptyTable()
{
    // Leaves the table and its columns in place, so the header can still be checked.
    MakeDatabase(file(), {QStringLiteral("DELETE FROM Cartucce")});
    database::MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file(), reason));
    m_state->selectedTable = "Cartucce";
    FrmRec32Dialog list(connection, *m_state, m_bed->messages);
    list.show();
    // Without steps it only watches: a window opened by "Modifica" would end up in unexpected.
    ModalScript script;
    ClickControl(list, "cmdButton_1");
    // Even a Yes has nothing to act on, and no second message may follow.
    m_bed->messages.answers = {Answer::Yes};
    ClickControl(list, "cmdButton_2");
    QCOMPARE(script.unexpected, QStringList());
    QCOMPARE(m_bed->messages.shown.size(), std::size_t{1});
    QCOMPARE(Shown(list), QStringList{"ID|Calibro|Marca|Diam"});
    // Enter presses "Esci".
    QTest::keyClick(FindControl(list, "lstRecords"), Qt::Key_Return);
    QVERIFY(!list.isVisible());
}

// A table gone since the chooser listed it: told once, an empty list, the run goes on.
void MaintenanceWindowsTest::missingTable()
{
    database::MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file(), reason));
    // This table does not exist in the file, which has the same effect as one dropped after it was
    // listed.
    m_state->selectedTable = "Diametri";
    FrmRec32Dialog list(connection, *m_state, m_bed->messages);
    list.show();
    QCOMPARE(m_bed->messages.lines(), QStringList{"[Records presenti nel database] Impossibile "
                                              "leggere la tabella \"Diametri\"\r\nno such "
                                              "table: Diametri (exclamation)"});
    QCOMPARE(FindControl<QTreeWidget>(list, "lstRecords")->topLevelItemCount(), 0);
    m_bed->messages.answers = {Answer::Yes};
    ClickControl(list, "cmdButton_2");
    // One message from the failed load and one question. The reload after the Yes fails again, but
    // silently.
    QCOMPARE(m_bed->messages.shown.size(), std::size_t{2});
    QVERIFY(list.isVisible());
}

// Rows whose first column is equal are still different records: the selected one alone is
// edited or deleted.
void MaintenanceWindowsTest::equalFirstColumnsStayApart()
{
    // No key and three equal first columns, so only the row id tells the records apart. The quotes
    // and comma in the text would also break a condition pasted together from it.
    MakeDatabase(file(), {
        QStringLiteral("CREATE TABLE Ricarica (Denominazione TEXT, \"Marca Polvere\" TEXT)"),
        QStringLiteral("INSERT INTO Ricarica VALUES ('308 \"Win\", 7,62', 'Vihtavuori'), "
                       "('308 \"Win\", 7,62', 'Hodgdon'), ('308 \"Win\", 7,62', 'Alliant')"),
    });
    database::MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file(), reason));
    m_state->selectedTable = "Ricarica";
    FrmRec32Dialog list(connection, *m_state, m_bed->messages);
    list.show();
    ModalScript script;
    script.then("frmEdit", [](QDialog& edit) {
        QCOMPARE(ValueText(edit, 1), "Hodgdon");
        TypeValue(edit, 1, "Norma");
        ClickControl(edit, "cmdEdit");
    });
    ClickRow(list, 1);
    ClickControl(list, "cmdButton_1");
    QVERIFY(script.done());
    // These two describe all three rows equally well, so they cannot be what the update was aimed
    // at.
    QCOMPARE(m_state->recordCriterion.firstColumn, "Denominazione");
    QCOMPARE(m_state->recordCriterion.text, "308 \"Win\", 7,62");
    m_bed->messages.answers = {Answer::Yes};
    ClickRow(list, 2);
    ClickControl(list, "cmdButton_2");
    // Hodgdon became Norma and Alliant was deleted; an action by the first column would have
    // changed all three rows.
    QCOMPARE(Rows(file(), QStringLiteral("SELECT \"Marca Polvere\" FROM Ricarica")),
             (QStringList{"Vihtavuori", "Norma"}));
    QCOMPARE(Shown(list).size(), 3);
}

// A refusal: the window's title and the reason, nothing written, the list shows the truth.
void MaintenanceWindowsTest::refusedAddAndEdit()
{
    m_openDialog->answers = {file()};
    ModalScript script;
    script.then("frmTables", [](QDialog& chooser) { ClickTable(chooser, "Cartucce"); });
    script.then("frmRec32", [](QDialog& list) {
        ClickControl(list, "cmdButton_0");
        ClickControl(list, "cmdButton_1");
        // Header and two records: the refused add left no row, and the list is usable again.
        QCOMPARE(Shown(list).size(), 3);
        list.reject();
    });
    script.then("frmAdd", [](QDialog& add) {
        // One refused box stops the whole record, so the valid Calibro typed next is not stored
        // either.
        TypeValue(add, 0, "7");
        TypeValue(add, 1, "7 x 64");
        ClickControl(add, "cmdAdd");
    });
    script.then("frmEdit", [](QDialog& edit) {
        // The list selects its first row after loading, so this is record 1 and its ID "1" is
        // replaced by "9".
        TypeValue(edit, 0, "9");
        TypeValue(edit, 2, "Sako");
        ClickControl(edit, "cmdEdit");
    });
    startRun();
    QVERIFY(script.done());
    const QString refusal = "Il campo \"ID\" è un contatore: il suo valore lo dà il database. "
                            "(exclamation)";
    // The reason is the same twice; only the title tells which window refused.
    QCOMPARE(m_bed->messages.lines(), (QStringList{"[Aggiungi record] " + refusal,
                                               "[Modifica Campo] " + refusal}));
    QCOMPARE(Rows(file(), QStringLiteral("SELECT * FROM Cartucce")),
             (QStringList{"1|308 Winchester|Norma|0,308", "2|22 Hornet|RWS|NULL"}));
}

// Only a box whose text differs from its text at opening is written; an emptied text box writes
// the empty text. A record that is gone shows the names with empty boxes and changes nothing.
void MaintenanceWindowsTest::editWritesChangedBoxesOnly()
{
    // The trigger adds a row for each updated record, even when the values stay the same, so
    // counting Scritture counts the real writes.
    MakeDatabase(file(), {QStringLiteral("CREATE TABLE Scritture (n)"),
                          QStringLiteral("CREATE TRIGGER conta AFTER UPDATE ON Cartucce "
                                         "BEGIN INSERT INTO Scritture VALUES (1); END")});
    database::MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file(), reason));
    m_state->selectedTable = "Cartucce";
    // Set by hand, as no list is there to select the record that the dialog loads.
    m_state->recordCriterion.rowId = 1;
    const auto edit = [&](const std::function<void(QDialog&)>& typing) {
        FrmRecordDialog dialog(FrmRecordDialog::Kind::Edit, connection, *m_state, m_bed->messages);
        dialog.show();
        typing(dialog);
        ClickControl(dialog, "cmdEdit");
        // The window closes in all three cases below, including those that write nothing. A
        // failure here leaves only this lambda.
        QVERIFY(!dialog.isVisible());
    };
    edit([](QDialog&) {});
    QCOMPARE(Rows(file(), QStringLiteral("SELECT count(*) FROM Scritture")), QStringList{"0"});
    edit([](QDialog& dialog) {
        // Emptied with clear(), because TypeValue() with an empty text would type nothing.
        FindControl<QLineEdit>(dialog, "txtFieldValue_2")->clear();
        TypeValue(dialog, 3, "0,308");  // the same text again
    });
    // quote() writes empty text as '' and a NULL as NULL, so the two cannot be confused.
    QCOMPARE(Rows(file(), QStringLiteral("SELECT ID, Calibro, quote(Marca), Diam FROM Cartucce "
                                         "WHERE ID = 1")),
             QStringList{"1|308 Winchester|''|0,308"});
    // Exactly one update in total: none from the untouched dialog, one from this one.
    QCOMPARE(Rows(file(), QStringLiteral("SELECT count(*) FROM Scritture")), QStringList{"1"});

    // No record has this id. The update then matches nothing and must neither insert a record nor
    // report an error.
    m_state->recordCriterion.rowId = 99;
    edit([](QDialog& dialog) {
        QCOMPARE(FindControl<QLineEdit>(dialog, "txtFieldName_3")->text(), "Diam");
        QCOMPARE(ValueText(dialog, 1), "");
        TypeValue(dialog, 1, "nessuno");
    });
    QCOMPARE(Rows(file(), QStringLiteral("SELECT count(*) FROM Cartucce")), QStringList{"2"});
    QCOMPARE(m_bed->messages.lines(), QStringList());
}

// One pair per field, 375 twips apart, the window as tall as they need, buttons at the bottom,
// tab order name, value, name, value.
void MaintenanceWindowsTest::pairsFitTheFields()
{
    QStringList columns;
    // Numbered from 1, so that "Campo 1" is field 1 once ID has taken place 0.
    for (int i = 0; i < 12; ++i)
        columns << QStringLiteral("\"Campo %1\" TEXT").arg(i + 1);
    MakeDatabase(file(), {QStringLiteral("CREATE TABLE Ricarica (ID INTEGER PRIMARY KEY, %1)")
                              .arg(columns.join(QStringLiteral(", ")))});
    database::MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file(), reason));
    m_state->selectedTable = "Ricarica";
    FrmRecordDialog add(FrmRecordDialog::Kind::Add, connection, *m_state, m_bed->messages);
    add.show();
    QCOMPARE(add.height(), tw(5810));
    QWidget* previous = nullptr;
    for (int i = 0; i < 13; ++i) {
        const QString index = QString::number(i);
        auto* name = FindControl<QLineEdit>(add, qPrintable("txtFieldName_" + index));
        auto* value = FindControl<QLineEdit>(add, qPrintable("txtFieldValue_" + index));
        // The first top is 90 twips and the thirteenth 90 + 375 * 12 = 4590; names and values
        // share the same rows.
        QCOMPARE(name->geometry(), QRect(tw(150), tw(90 + 375 * i), tw(1245), tw(375)));
        QCOMPARE(value->geometry(), QRect(tw(1980), tw(90 + 375 * i), tw(2415), tw(375)));
        QVERIFY(name->isReadOnly());
        QCOMPARE(name->text(), i == 0 ? QStringLiteral("ID") : QStringLiteral("Campo %1").arg(i));
        // Skipped for the first pair, which has no value box before it; from then on each value
        // box must lead to the next name.
        if (previous)
            QCOMPARE(previous->nextInFocusChain(), name);
        QCOMPARE(name->nextInFocusChain(), value);
        previous = value;
    }
    // The window's height less the button's own, so the buttons end exactly at the lower edge.
    for (const char* button : {"cmdAdd", "cmdCancel"})
        QCOMPARE(FindControl(add, button)->y(), tw(5810) - tw(345));
    // Esc is "Esci": nothing is written.
    TypeValue(add, 1, "scritto?");
    // The key is sent to the box that has just been typed in, so it must get through to the dialog
    // and not only to the field.
    QTest::keyClick(FindControl(add, "txtFieldValue_1"), Qt::Key_Escape);
    QVERIFY(!add.isVisible());
    QCOMPARE(Rows(file(), QStringLiteral("SELECT count(*) FROM Ricarica")), QStringList{"0"});
}

// The window opens on the first name box with its whole name selected, and each name box
// reached with Tab shows its name selected; the others show no highlight meanwhile.
void MaintenanceWindowsTest::nameBoxesShowTheirNameSelected()
{
    database::MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file(), reason));
    m_state->selectedTable = "Cartucce";
    // Needed by the Edit pass, which loads this record.
    m_state->recordCriterion.rowId = 2;
    for (const auto kind : {FrmRecordDialog::Kind::Add, FrmRecordDialog::Kind::Edit}) {
        FrmRecordDialog dialog(kind, connection, *m_state, m_bed->messages);
        dialog.show();
        // Keyboard focus, and the selection that comes with it, is reliable only once the window
        // is active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* first = FindControl<QLineEdit>(dialog, "txtFieldName_0");
        QCOMPARE(dialog.focusWidget(), first);
        QCOMPARE(first->selectedText(), "ID");
        QCOMPARE(FindControl<QLineEdit>(dialog, "txtFieldName_1")->selectedText(), "");
        // Two Tabs are needed, as the order runs from the name through its value box to the next
        // name.
        QTest::keyClick(first, Qt::Key_Tab);
        QTest::keyClick(FindControl(dialog, "txtFieldValue_0"), Qt::Key_Tab);
        QCOMPARE(FindControl<QLineEdit>(dialog, "txtFieldName_1")->selectedText(), "Calibro");
        dialog.reject();
    }
}

// The list fills the window above the buttons; the buttons keep to the bottom right corner.
void MaintenanceWindowsTest::listLayoutFollowsTheWindow()
{
    database::MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file(), reason));
    m_state->selectedTable = "Cartucce";
    FrmRec32Dialog list(connection, *m_state, m_bed->messages);
    list.show();
    list.resize(1200, 400);
    // The list leaves 23 pixels for the buttons and one between them: 400 - 23 - 1 = 376.
    QCOMPARE(FindControl(list, "lstRecords")->geometry(), QRect(0, 0, 1200, 400 - 23 - 1));
    const char* const buttons[] = {"cmdButton_0", "cmdButton_1", "cmdButton_2", "cmdButton_3"};
    // Counted from the right edge: the left sides are 900, 975, 1050 and 1125, and the last button
    // ends at 1200.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(FindControl(list, buttons[i])->geometry(),
                 QRect(1200 - (4 - i) * 75, 400 - 23, 75, 23));
    // Here 10 - 23 - 1 would be -14; the height must stop at 0.
    list.resize(200, 10);
    QCOMPARE(FindControl(list, "lstRecords")->height(), 0);
}

// Enter presses "Esci" from the list; a button that has the focus takes Enter itself, as
// "Elimina" does here: it asks, and the list stays open.
void MaintenanceWindowsTest::enterPressesTheFocusedButton()
{
    database::MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file(), reason));
    m_state->selectedTable = "Cartucce";
    FrmRec32Dialog list(connection, *m_state, m_bed->messages);
    list.show();
    // Without an active window setFocus() would not take effect yet, and the test is about who has
    // the focus.
    QVERIFY(QTest::qWaitForWindowActive(&list));
    // With No the record stays, and the window must survive the question.
    m_bed->messages.answers = {Answer::No};
    QWidget* remove = FindControl(list, "cmdButton_2");
    remove->setFocus(Qt::TabFocusReason);
    QTest::keyClick(remove, Qt::Key_Return);
    QCOMPARE(m_bed->messages.shown.size(), std::size_t{1});
    QVERIFY(list.isVisible());
    QWidget* records = FindControl(list, "lstRecords");
    records->setFocus(Qt::TabFocusReason);
    QTest::keyClick(records, Qt::Key_Return);
    QVERIFY(!list.isVisible());
    // Still the one question from before: Enter in the list left the window without pressing
    // "Elimina" again.
    QCOMPARE(m_bed->messages.shown.size(), std::size_t{1});
}

void MaintenanceWindowsTest::helpIcon()
{
    GestionedbWindow* entry = openEntry();
    QCOMPARE(entry->windowTitle(), "Gestione dei database");
    // Read as a property, so the test need not know the control's class. The two blanks at the end
    // belong to the caption.
    QCOMPARE(FindControl(*entry, "Command1")->property("text").toString(),
             "Scegli il database da aprire  ");
    QCOMPARE(FindControl(*entry, "Image3")->toolTip(), "Aiuto sulla gestione database");
    ClickControl(*entry, "Image3");
    // Help opens beside the entry window and does not replace it, unlike the start of a run.
    QVERIFY(m_bed->windows.find(QStringLiteral("aiutogestionedb")));
    QVERIFY(m_bed->windows.find(QStringLiteral("gestionedb")));
}

// Creates the application object that widgets, focus and simulated input need.
QTEST_MAIN(MaintenanceWindowsTest)
#include "maintenance_windows_test.moc"
