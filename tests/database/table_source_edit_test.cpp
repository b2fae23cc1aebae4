/*
 * Checks how TableSource holds typed changes to the current record and when it writes them to the
 * database file. An edit shows at once but reaches the file when another record becomes current,
 * when the index changes or when storePending() is called. If the write fails, the whole record
 * returns to its stored values and the reason is reported. The tests therefore compare two views:
 * source.text() for what the user sees and stored() for what the file holds.
 */
#include "database/services/table_source.h"
#include "support/read_only_folder.h"

#include "editable_fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Table, fields, indexes and, last, the flag that permits editing.
const TableSource::Request Reloading{
    QStringLiteral("Ricarica"),
    {QStringLiteral("ID"), QStringLiteral("Denominazione"), QStringLiteral("Dose Min Grani")},
    {QStringLiteral("Denominazione calibro")},
    true};

} // namespace

class TableSourceEditTest : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void heldUntilAnotherRecordIsCurrent();
    void heldChangeStoredBeforeASearch();
    void storedInTheFieldsType();
    void refusedValueIsReadBack();
    void recordNumberAndReadOnlySourceTakeNothing();
    void readOnlyFileReportsAndReadsBack();
    void lockedDatabaseReportsAndReadsBack();

private:
    // Reads by record ID from the file and not through the source under test. Position and ID
    // differ: in table order, position 0 is ID 1 and position 2 is ID 3.
    [[nodiscard]] QString stored(const char* field, int id) const
    {
        return StoredText(m_path, QStringLiteral("Ricarica"), QString::fromUtf8(field), id);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

// Every test writes to its file or tries to, so each starts from a new copy with the editable
// tables added.
void TableSourceEditTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath("cartucce.db");
    QVERIFY(MakeFixtureDatabase(m_path));
    QVERIFY(AddEditableTables(m_path));
}

void TableSourceEditTest::heldUntilAnotherRecordIsCurrent()
{
    TableSource source;
    QCOMPARE(source.open(m_path, Reloading), QString());
    QSignalSpy changed(&source, &TableSource::rowChanged);
    QVERIFY(source.edit(0, "denominazione", "308 Win."));
    // Shown at once, in the file only once the record is left.
    QCOMPARE(source.text(0, "Denominazione"), "308 Win.");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(stored("Denominazione", 1), "308 Winchester");
    // Just the current record takes edits. Position 0 is current here, so an edit at 1 is refused
    // and leaves the held change alone.
    QVERIFY(!source.edit(1, "Denominazione", "not the current record"));
    source.setCurrent(2);
    QCOMPARE(stored("Denominazione", 1), "308 Win.");
    QCOMPARE(source.text(0, "Denominazione"), "308 Win.");
    // Emptying a field stores a missing value.
    QVERIFY(source.edit(2, "Denominazione", ""));
    QCOMPARE(source.storePending(), QString());
    // "(null)" is how the fixture helper reports NULL, which keeps it apart from an empty string
    // in the field.
    QCOMPARE(stored("Denominazione", 3), "(null)");
}

void TableSourceEditTest::heldChangeStoredBeforeASearch()
{
    TableSource source;
    QCOMPARE(source.open(m_path, Reloading), QString());
    QVERIFY(source.edit(0, "Denominazione", "Zeta"));
    // Changing the order moves rows, so the held change is written first, and the new order
    // already counts "Zeta".
    QVERIFY(source.setIndex("Denominazione calibro"));
    QCOMPARE(stored("Denominazione", 1), "Zeta");
    // The new order puts the edited record last, and it stays current.
    QCOMPARE(source.current(), 2);
    // The current record is followed by identity, not by position: ID 1 moves from 0 to 2.
    QCOMPARE(source.currentText("ID"), "1");
}

void TableSourceEditTest::storedInTheFieldsType()
{
    TableSource source;
    QCOMPARE(source.open(m_path, Reloading), QString());
    QVERIFY(source.edit(0, "Dose Min Grani", "42,25"));
    QCOMPARE(source.storePending(), QString());
    // The comma text is turned into a number before it is written, and comes back with a comma
    // when shown.
    QCOMPARE(stored("Dose Min Grani", 1), "42.25");
    QCOMPARE(source.text(0, "Dose Min Grani"), "42,25");
}

void TableSourceEditTest::refusedValueIsReadBack()
{
    TableSource source;
    QCOMPARE(source.open(m_path, Reloading), QString());
    QSignalSpy failed(&source, &TableSource::storeFailed);
    QVERIFY(source.edit(0, "Denominazione", "308 W"));
    // The first change is valid on its own. It shares the record with a bad one, so leaving the
    // record must store neither.
    QVERIFY(source.edit(0, "Dose Min Grani", "molta"));
    source.setCurrent(1);
    // Nothing of the record is written, and it shows what the file holds.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(),
             "Il valore \"molta\" non è un numero, come vuole il campo \"Dose Min Grani\".");
    QCOMPARE(stored("Denominazione", 1), "308 Winchester");
    QCOMPARE(source.text(0, "Denominazione"), "308 Winchester");
    QCOMPARE(source.text(0, "Dose Min Grani"), "41,5");
}

void TableSourceEditTest::recordNumberAndReadOnlySourceTakeNothing()
{
    TableSource source;
    QCOMPARE(source.open(m_path, Reloading), QString());
    QVERIFY(!source.isEditable("ID"));
    QVERIFY(!source.edit(0, "ID", "9"));
    TableSource readOnly;
    // A copy of the same request, so the flag is the sole difference between the two sources.
    TableSource::Request request = Reloading;
    request.editable = false;
    QCOMPARE(readOnly.open(m_path, request), QString());
    QVERIFY(!readOnly.isEditable("Denominazione"));
    QVERIFY(!readOnly.edit(0, "Denominazione", "x"));
}

void TableSourceEditTest::readOnlyFileReportsAndReadsBack()
{
    TableSource source;
    QCOMPARE(source.open(m_path, Reloading), QString());
    // The edit is made while the file can still be written, so the failure can come only from
    // storing it.
    QVERIFY(source.edit(0, "Denominazione", "308 W"));
    QFile::setPermissions(m_path, QFile::ReadOwner);
    // The folder has to be closed as well, because SQLite creates its journal beside the database.
    // Some accounts, such as root, ignore these permissions, hence the skip.
    const ReadOnlyFolder folder(m_dir->path());
    if (!folder.usable())
        QSKIP("the folder cannot be made read-only here");
    QVERIFY(!source.storePending().isEmpty());
    QCOMPARE(source.text(0, "Denominazione"), "308 Winchester");
    // Makes the file writable again so that the temporary folder can be removed.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

void TableSourceEditTest::lockedDatabaseReportsAndReadsBack()
{
    TableSource source;
    QCOMPARE(source.open(m_path, Reloading, 50), QString());
    QVERIFY(source.edit(0, "Denominazione", "308 W"));
    // Another program holds the file for writing.
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(m_path);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
        QVERIFY(source.storePending().contains("locked"));
        // The old text must be back while the other connection still holds its lock.
        QCOMPARE(source.text(0, "Denominazione"), "308 Winchester");
        lock.exec("ROLLBACK");
    }
    QSqlDatabase::removeDatabase("other");
    // Checked after the rollback, since an exclusive lock can keep readers out as well.
    QCOMPARE(stored("Denominazione", 1), "308 Winchester");
}

// A core application without a GUI is enough here, as no widget is made.
QTEST_GUILESS_MAIN(TableSourceEditTest)
#include "table_source_edit_test.moc"
