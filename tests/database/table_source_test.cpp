/*
 * Checks TableSource as a reader of the cartridge table, and the copying of the database to the
 * user's folder. open() validates the file, the table, the fields and the indexes, and returns an
 * empty text on success or a reason on failure. After that the source serves rows by position with
 * one of them current, or -1 for none. An index must be set before seekEqual() can find anything,
 * and requery() returns to table order. Further tests put a second connection beside the source to
 * show which locks it tolerates and which it reports.
 */
#include "database/services/cartridge_database.h"
#include "database/services/table_source.h"

#include "database_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The last member, editable, is left at its default, and storeWritesByRowid() shows that such a
// source refuses to store.
const TableSource::Request Rifle{QStringLiteral("CartucceCarabina"),
                                 {"ID", "Calibro", "Marca", "Tipo di palla", "Diam", "Peso",
                                  "V0", "V100", "V200", "V300"},
                                 {"calibro", "marca"}};

// Gives the raw bytes, so a comparison notices even a change that no query would show. A file that
// cannot be opened gives an empty array.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TableSourceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void opensAtFirstRecordInTableOrder();
    void numbersComeOutAsItalianText();
    void seek_data();
    void seek();
    void repeatedKeysInIndexOrder();
    void requeryDropsTheIndex();
    void emptyTable();
    void unusableFile_data();
    void unusableFile();
    void missingPartsOfTheFile_data();
    void missingPartsOfTheFile();
    void writeLockOfAnotherConnection();
    void exclusiveLockIsReportedNotFatal();
    void storeWritesByRowid();
    void installCopiesOnceAndKeepsChanges();

private:
    // Names a file inside the folder of the current test, so the names can repeat from one test to
    // the next.
    QString path(const char* name) const { return m_dir->filePath(QString::fromUtf8(name)); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;
};

void TableSourceTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = path("cartucce.db");
    QVERIFY(MakeFixtureDatabase(m_db));
}

void TableSourceTest::opensAtFirstRecordInTableOrder()
{
    TableSource source;
    // Attached before open(), so the single signal counted below is the move to the first record
    // made by opening.
    QSignalSpy current(&source, &TableSource::currentChanged);
    QCOMPARE(source.open(m_db, Rifle), QString());
    QVERIFY(source.isOpen());
    QCOMPARE(source.rowCount(), 6);
    QCOMPARE(source.current(), 0);
    QCOMPARE(current.count(), 1);
    QCOMPARE(source.currentText("Calibro"), "308 Winchester");
    // Field names are matched without regard to case.
    QCOMPARE(source.currentText("PESO"), "150");
    QCOMPARE(source.text(5, "calibro"), "308 Winchester");
    // Six rows end at position 5. A position past the end and an unknown field both give an empty
    // text instead of an error.
    QCOMPARE(source.text(6, "Calibro"), QString());
    QCOMPARE(source.text(0, "Nessuno"), QString());
}

void TableSourceTest::numbersComeOutAsItalianText()
{
    TableSource source;
    QCOMPARE(source.open(m_db, Rifle), QString());
    // A REAL and an INTEGER field read as the box shows them; a TEXT keeps its writing; NULL is
    // the empty text.
    QCOMPARE(source.currentText("Diam"), "0,308");
    QCOMPARE(source.currentText("V0"), "2820");
    QCOMPARE(source.text(1, "Diam"), "0,224");
    // The first row has no velocity at 300, so a stored NULL reads the same as a field that does
    // not exist.
    QCOMPARE(source.currentText("V300"), QString());
    QCOMPARE(source.currentText("ID"), "1");
}

// An empty calibre in a row stands for an expected miss, and seek() derives its other expectations
// from that.
void TableSourceTest::seek_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("calibre");
    QTest::addColumn<QString>("brand");

    // Letter case is ignored, in the key and in the index name.
    QTest::newRow("calibre in capitals") << "calibro" << "223 REMINGTON" << "223 Remington"
                                         << "Norma";
    QTest::newRow("index name in capitals") << "CALIBRO" << "22 hornet" << "22 Hornet"
                                            << "remington";
    QTest::newRow("brand") << "marca" << "sako" << "308 winchester" << "Sako";
    // Nothing is trimmed: a trailing blank finds nothing.
    QTest::newRow("trailing blank") << "calibro" << "223 Remington " << "" << "";
    QTest::newRow("absent") << "calibro" << "12/76 Canna Liscia" << "" << "";
    // Two blanks find only a row written with two.
    QTest::newRow("two blanks") << "calibro" << "7,5 x 55  Swiss" << "7,5 x 55  Swiss" << "RWS";
    QTest::newRow("one blank") << "calibro" << "7,5 x 55 Swiss" << "" << "";
}

void TableSourceTest::seek()
{
    QFETCH(QString, index);
    QFETCH(QString, key);
    QFETCH(QString, calibre);
    QFETCH(QString, brand);

    TableSource source;
    QCOMPARE(source.open(m_db, Rifle), QString());
    QVERIFY(source.setIndex(index));
    // Attached after setIndex(), so the count covers the seek alone.
    QSignalSpy moves(&source, &TableSource::currentChanged);
    QCOMPARE(source.seekEqual(key), !calibre.isEmpty());
    // A miss announces no move: the boxes never show the empty text on the way.
    QCOMPARE(moves.count(), calibre.isEmpty() ? 0 : 1);
    QCOMPARE(source.currentText("Calibro"), calibre);
    QCOMPARE(source.currentText("Marca"), brand);
    // A miss leaves no current record. For "223 Remington " with its trailing blank, seekEqual()
    // gives false, no signal is sent, both texts are empty and the position is negative.
    QCOMPARE(source.current() < 0, calibre.isEmpty());
}

// Shows that a seek lands on the first of several equal keys and that the rest can be read by
// walking forward from there.
void TableSourceTest::repeatedKeysInIndexOrder()
{
    TableSource source;
    QCOMPARE(source.open(m_db, Rifle), QString());
    QVERIFY(source.setIndex("calibro"));
    QVERIFY(source.seekEqual("308 winchester"));
    // Equal keys, whatever their case, follow in the table's own order.
    QStringList following;
    // Starts at the found position, so a seek that landed on a later match would lose ID 1 from
    // the list. ID 3 is written in small letters and still belongs between 1 and 6.
    for (int p = source.current(); p < source.rowCount(); ++p) {
        if (source.text(p, "Calibro").compare("308 Winchester", Qt::CaseInsensitive) == 0)
            following << source.text(p, "ID") + " " + source.text(p, "Marca");
    }
    QCOMPARE(following, (QStringList{"1 Remington", "3 Sako", "6 Federal"}));
    // A search by brand switches the order.
    QVERIFY(source.setIndex("marca"));
    QVERIFY(source.seekEqual("REMINGTON"));
    QCOMPARE(source.currentText("ID"), "1");
    // IDs 1 and 4 are written "Remington" and "remington", so they are neighbours in brand order
    // although they are apart in the table.
    QCOMPARE(source.text(source.current() + 1, "ID"), "4");
    // This name is not among the indexes of the request, so it is refused.
    QVERIFY(!source.setIndex("Diametro Pollici"));
}

void TableSourceTest::requeryDropsTheIndex()
{
    TableSource source;
    QCOMPARE(source.open(m_db, Rifle), QString());
    QVERIFY(source.setIndex("calibro"));
    QVERIFY(source.seekEqual("22 Hornet"));
    // In calibre order "22 Hornet" comes before "223 Remington", because a blank sorts before a
    // digit, so ID 4 stands first.
    QCOMPARE(source.text(0, "ID"), "4");
    // Attached after the seek, so the one signal counted is the return to the first record.
    QSignalSpy current(&source, &TableSource::currentChanged);
    QCOMPARE(source.requery(), QString());
    QCOMPARE(source.current(), 0);
    QCOMPARE(source.text(0, "ID"), "1");
    QCOMPARE(current.count(), 1);
    // No index any more: a seek finds nothing.
    QVERIFY(!source.seekEqual("22 Hornet"));
    QCOMPARE(source.current(), -1);
    // A failed seek leaves the source without a current record, and moveFirst() brings it back to
    // a valid one.
    source.moveFirst();
    QCOMPARE(source.currentText("ID"), "1");
}

void TableSourceTest::emptyTable()
{
    {
        // The rows are removed through a connection of its own, which the inner block ends before
        // removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "empty");
        db.setDatabaseName(m_db);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("DELETE FROM \"CartucceCarabina\""));
    }
    QSqlDatabase::removeDatabase("empty");
    TableSource source;
    QCOMPARE(source.open(m_db, Rifle), QString());
    // A table without rows is a valid state and not an error: indexes can be set, seeks miss, and
    // moveFirst() has nowhere to go and leaves the position at -1.
    QVERIFY(source.isOpen());
    QCOMPARE(source.rowCount(), 0);
    QCOMPARE(source.current(), -1);
    QCOMPARE(source.currentText("Calibro"), QString());
    QVERIFY(source.setIndex("calibro"));
    QVERIFY(!source.seekEqual("308 Winchester"));
    source.moveFirst();
    QCOMPARE(source.current(), -1);
}

void TableSourceTest::unusableFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text file") << QByteArray("ID;Calibro\n1;308\n")
                               << "il file non è un database di Pendravo.";
    // SQLite itself accepts a file of zero length as a new, empty database, so this refusal has to
    // come from a check made by the program.
    QTest::newRow("empty file") << QByteArray() << "il file non è un database di Pendravo.";
    // SQLite's header with garbage behind it: the engine's own reason.
    QTest::newRow("corrupt") << QByteArray("SQLite format 3\0", 16) + QByteArray(2048, 'x')
                             << "";
}

void TableSourceTest::unusableFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    const QString file = path("rotto.db");
    {
        // The inner block closes the file, so its contents are on disk before the source opens it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(contents);
    }
    TableSource source;
    const QString error = source.open(file, Rifle);
    QVERIFY(!error.isEmpty());
    if (!reason.isEmpty())
        QCOMPARE(error, reason);
    QVERIFY(!source.isOpen());
    QCOMPARE(source.rowCount(), 0);
    QCOMPARE(source.current(), -1);
    // After a failed open() the source acts as if empty: no rows, no current record and no index
    // to set.
    QVERIFY(!source.setIndex("calibro"));
    // The file is left as it was.
    QCOMPARE(Contents(file), contents);
}

void TableSourceTest::missingPartsOfTheFile_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("indexes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("table") << "Diametri" << QStringList{} << QStringList{}
                           << "manca la tabella \"Diametri\".";
    // "Calibro" exists and "V75" does not, so the message must name the field that is missing and
    // not the first one asked for.
    QTest::newRow("field") << "CartucceCarabina" << QStringList{"Calibro", "V75"}
                           << QStringList{}
                           << "manca il campo \"V75\" nella tabella \"CartucceCarabina\".";
    QTest::newRow("index") << "CartucceCarabina" << QStringList{} << QStringList{"diametro"}
                           << "manca l'indice \"diametro\" della tabella \"CartucceCarabina\".";
}

void TableSourceTest::missingPartsOfTheFile()
{
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, indexes);
    QFETCH(QString, reason);
    TableSource source;
    // The request is built from the data row. The parts the row does not test are left empty, so
    // they cannot fail first.
    QCOMPARE(source.open(m_db, {table, fields, indexes}), reason);
    QVERIFY(!source.isOpen());
    QCOMPARE(source.rowCount(), 0);

    // A file without the index catalogue lacks every index.
    const QString bare = path("bare.db");
    // The same source is opened again after a failure. "calibro" is reported because it comes
    // first among the indexes of the request.
    QVERIFY(MakeFixtureDatabase(bare, FixtureParts::WithoutCatalogue));
    QCOMPARE(source.open(bare, Rifle),
             "manca l'indice \"calibro\" della tabella \"CartucceCarabina\".");
    // The missing file is not created by trying to open it.
    const QString missing = path("altrove/cartucce.db");
    // SQLite would by default create a missing file on opening, so its absence has to be noticed
    // beforehand.
    QCOMPARE(source.open(missing, Rifle), "il file non esiste.");
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(!QFileInfo::exists(path("altrove")));
}

void TableSourceTest::writeLockOfAnotherConnection()
{
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "writer");
    other.setDatabaseName(m_db);
    QVERIFY(other.open());
    {
        QSqlQuery query(other);
        // BEGIN IMMEDIATE reserves the right to write but still lets others read the committed
        // rows. That is the difference from the exclusive lock in the next test.
        QVERIFY(query.exec("BEGIN IMMEDIATE"));
        QVERIFY(query.exec("UPDATE \"CartucceCarabina\" SET \"Marca\" = 'Nuova' WHERE rowid = 1"));
        // The list reads the last committed rows while the other holds its write lock...
        TableSource source;
        QCOMPARE(source.open(m_db, Rifle, 200), QString());
        QCOMPARE(source.currentText("Marca"), "Remington");
        // ...and, once open, holds no lock that would stop the other from committing.
        QVERIFY2(query.exec("COMMIT"), qPrintable(query.lastError().text()));
        // Rows are kept as they were read, so the brand stays "Remington" after the commit until
        // requery() reads "Nuova".
        QCOMPARE(source.currentText("Marca"), "Remington");
        QCOMPARE(source.requery(), QString());
        QCOMPARE(source.currentText("Marca"), "Nuova");
    }
    other.close();
    // The variable outlives the block above, so it must let go of the connection before
    // removeDatabase is called.
    other = {};
    QSqlDatabase::removeDatabase("writer");
}

void TableSourceTest::exclusiveLockIsReportedNotFatal()
{
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "exclusive");
    other.setDatabaseName(m_db);
    QVERIFY(other.open());
    {
        QSqlQuery query(other);
        QVERIFY(query.exec("BEGIN EXCLUSIVE"));
        TableSource source;
        const QString error = source.open(m_db, Rifle, 50);
        QVERIFY2(error.contains("locked"), qPrintable(error));
        QVERIFY(!source.isOpen());
        QVERIFY(query.exec("ROLLBACK"));
        // The source remembers the file and the request of the failed open(), so once the lock is
        // gone requery() is enough to load the six rows.
        QCOMPARE(source.requery(), QString());
        QCOMPARE(source.rowCount(), 6);
    }
    other.close();
    other = {};
    QSqlDatabase::removeDatabase("exclusive");
}

void TableSourceTest::storeWritesByRowid()
{
    TableSource readOnly;
    QCOMPARE(readOnly.open(m_db, Rifle), QString());
    // store() reports failure as a text, so a source opened without the editable flag must give a
    // reason here.
    QVERIFY(!readOnly.store("Calibro", "x").isEmpty());

    TableSource source;
    TableSource::Request editable = Rifle;
    editable.editable = true;
    QCOMPARE(source.open(m_db, editable), QString());
    source.setCurrent(2);
    // A quote in the value is data, never SQL.
    const QString value = QStringLiteral("7 x 57 \"R\"'); DROP TABLE x; --");
    QCOMPARE(source.store("calibro", value), QString());
    QCOMPARE(source.currentText("Calibro"), value);
    // A second source reads the file while the first is still open, which proves that store()
    // writes at once and does not hold the change back as edit() does.
    TableSource again;
    QCOMPARE(again.open(m_db, Rifle), QString());
    QCOMPARE(again.text(2, "Calibro"), value);
    // The neighbouring row and the row count show that just the current record was changed and
    // that nothing in the value ran as a statement.
    QCOMPARE(again.text(1, "Calibro"), "223 Remington");
    QCOMPARE(again.rowCount(), 6);
}

void TableSourceTest::installCopiesOnceAndKeepsChanges()
{
    const QString target = path("utente/Pendravo/cartucce.db");
    // The target comes first and the file to copy from second. The folders "utente" and "Pendravo"
    // do not exist yet and are made on the way.
    QCOMPARE(InstallCartridgeDatabase(target, m_db), QString());
    QCOMPARE(Contents(target), Contents(m_db));
    {
        // The block closes the source before the bytes of the file are read again.
        TableSource source;
        TableSource::Request editable = Rifle;
        editable.editable = true;
        QCOMPARE(source.open(target, editable), QString());
        QCOMPARE(source.store("Marca", "Mia"), QString());
    }
    const QByteArray changed = Contents(target);
    // Without a real difference, the check after the second install would prove nothing.
    QVERIFY(changed != Contents(m_db));
    // The second start finds the file and leaves it as the user made it.
    QCOMPARE(InstallCartridgeDatabase(target, m_db), QString());
    QCOMPARE(Contents(target), changed);
    // The program's own place for it: the per-user data folder.
    QCoreApplication::setApplicationName("Pendravo");
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(CartridgeDatabasePath().endsWith("/Pendravo/cartucce.db"),
             qPrintable(CartridgeDatabasePath()));
    // Nothing to copy from: reported, and no file made.
    const QString other = path("altro/cartucce.db");
    QVERIFY(!InstallCartridgeDatabase(other, QString()).isEmpty());
    QVERIFY(!QFileInfo::exists(other));
}

QTEST_GUILESS_MAIN(TableSourceTest)
#include "table_source_test.moc"
