/*
 * Exercises MaintenanceConnection on real SQLite files: opening, listing tables, and reading,
 * inserting, updating and removing records. The files lie in a temporary folder made anew for each
 * case. Tests that write read the file back with Rows, so that what was stored is judged apart
 * from what the class reports. Failing calls hand back their reason in a QString, either an
 * Italian sentence or SQLite's own message. Records are addressed by row id, and field values go
 * in as text.
 */
#include "database/services/maintenance_connection.h"
#include "maintenance_fixture.h"
#include "support/read_only_folder.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace database;

namespace {

QStringList Cells(const RecordRow& row)
{
    QStringList cells;
    for (const auto& cell : row.cells)
        cells << (cell ? QString::fromStdString(*cell) : QStringLiteral("<none>"));
    return cells;
}

} // namespace

class MaintenanceConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensAnAwkwardPath_data();
    void opensAnAwkwardPath();
    void refusesWhatIsNoDatabase();
    void neverCreatesTheFile();
    void refusesAReadOnlyFile();
    void refusesALockedFile();
    void listsUserTablesOnly();
    void readsTheTableAsText();
    void awkwardNames();
    void editsAndDeletesOneOfEqualRows();
    void refusalsWriteNothing();
    void autoNumber();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void MaintenanceConnectionTest::init()
{
    // Qt Test calls init before each test function and each data row, so no file is carried over
    // from one case to the next.
    m_dir = std::make_unique<QTemporaryDir>();
}

void MaintenanceConnectionTest::cleanup()
{
    m_dir.reset();
    // The connections of a test are local objects and are gone by now, so a name still registered
    // with Qt means that one was not removed.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
}

void MaintenanceConnectionTest::opensAnAwkwardPath_data()
{
    QTest::addColumn<QString>("name");
    // The path is a value: none of these characters changes which file opens.
    QTest::newRow("semicolon") << "a;Data Source=b.db";
    // Read as a URI, the part after the question mark would be a parameter and the file would be
    // called "what".
    QTest::newRow("question mark") << "what?mode=ro.db";
    QTest::newRow("hash") << "n#1.db";
    // Decoded as in a URI, %20 would turn into a blank and name another file.
    QTest::newRow("percent") << "100%20sure.db";
    QTest::newRow("blanks and accent") << "le mie cartucce à.db";
    QTest::newRow("long name") << QString(200, QLatin1Char('x')) + QStringLiteral(".db");
}

void MaintenanceConnectionTest::opensAnAwkwardPath()
{
    QFETCH(QString, name);
    // The folders are awkward too: sixty letters d, then a name with a leading blank, a semicolon
    // and %3F, which would decode to a question mark.
    const QString folder = path(QString(60, QLatin1Char('d')) + QStringLiteral("/ e;f%3F"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(name);
    MakeDatabase(file, CartridgeTable());
    // Compared again once the connection is closed: a path cut short or decoded could leave a
    // second file here, and an unfinished write a journal.
    const QStringList before = QDir(folder).entryList(QDir::Files);
    {
        MaintenanceConnection connection;
        QString reason;
        QVERIFY2(connection.open(file, reason), qPrintable(reason));
        QCOMPARE(connection.listTables(), std::vector<std::string>{"Cartucce"});
        QVERIFY(connection.insert("Cartucce", {{"Calibro", "9,3 x 62"}}, reason));
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files), before);
    // The table starts with two records, so the inserted one has ID 3.
    QCOMPARE(Rows(file, QStringLiteral("SELECT Calibro FROM Cartucce WHERE ID = 3")),
             QStringList{"9,3 x 62"});
}

void MaintenanceConnectionTest::refusesWhatIsNoDatabase()
{
    QFile text(path(QStringLiteral("notes.db")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Appunti di ricarica: 308 Winchester, 150 grani, non un database.\n");
    text.close();
    MaintenanceConnection connection;
    QString reason;
    QVERIFY(!connection.open(text.fileName(), reason));
    // SQLite does not read the content on merely opening a file, so open() has to touch it for
    // this reason to appear here.
    QCOMPARE(reason, QStringLiteral("file is not a database"));
    QVERIFY(!connection.isOpen());
}

void MaintenanceConnectionTest::neverCreatesTheFile()
{
    MaintenanceConnection connection;
    QString reason;
    QVERIFY(!connection.open(path(QStringLiteral("missing.db")), reason));
    QCOMPARE(reason, QStringLiteral("Il file non esiste."));
    // SQLite creates a missing file by default, so the empty folder is checked besides the
    // refusal.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void MaintenanceConnectionTest::refusesAReadOnlyFile()
{
    const QString folder = path(QStringLiteral("sola lettura"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("cartucce.db"));
    MakeDatabase(file, CartridgeTable());
    // SQLite falls back to reading when a file cannot be written, so open() has to find out that
    // writing fails rather than leave it to the first edit.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    {
        const ReadOnlyFolder readOnly(folder);
        // Some users, such as root, can write in spite of the permissions, and then the case
        // cannot be set up.
        if (!readOnly.usable())
            QSKIP("this process can write into any folder");
        MaintenanceConnection connection;
        QString reason;
        QVERIFY(!connection.open(file, reason));
        QCOMPARE(reason, QStringLiteral("attempt to write a readonly database"));
    }
    // Write access is given back because some platforms do not delete a read-only file, and the
    // folder is removed after the test.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"cartucce.db"});
}

void MaintenanceConnectionTest::refusesALockedFile()
{
    const QString file = path(QStringLiteral("cartucce.db"));
    MakeDatabase(file, CartridgeTable());
    {
        // SQLite treats two connections in one process as separate holders of locks, so this one
        // can play another program.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                       QStringLiteral("other program"));
        other.setDatabaseName(file);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // In the default journal mode an exclusive transaction keeps other connections even from
        // reading.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        MaintenanceConnection connection;
        QString reason;
        QVERIFY(!connection.open(file, reason));
        QCOMPARE(reason, QStringLiteral("database is locked"));
        lock.exec(QStringLiteral("ROLLBACK"));
    }
    // This comes after the block because the connection and its query must be gone first;
    // cleanup() fails if the name stays registered.
    QSqlDatabase::removeDatabase(QStringLiteral("other program"));
}

// SQLite's own tables, views and the index catalogue are not the user's.
void MaintenanceConnectionTest::listsUserTablesOnly()
{
    const QString file = path(QStringLiteral("cartucce.db"));
    MakeDatabase(file, CartridgeTable() + QStringList{
        QStringLiteral("CREATE TABLE pendravo_indici (Tabella TEXT, Indice TEXT)"),
        QStringLiteral("CREATE VIEW Vista AS SELECT * FROM Cartucce"),
        QStringLiteral("CREATE INDEX Cartucce_calibro ON Cartucce (Calibro)"),
        QStringLiteral("CREATE TABLE \"Appunti\" (x)"),
    });
    MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file, reason));
    // Appunti was created last but is listed first, so the order is not that of creation.
    QCOMPARE(connection.listTables(), (std::vector<std::string>{"Appunti", "Cartucce"}));

    const QString views = path(QStringLiteral("views.db"));
    MakeDatabase(views, {QStringLiteral("CREATE VIEW v AS SELECT 1")});
    // The first connection is still open, so two objects must be able to work side by side.
    MaintenanceConnection second;
    QVERIFY(second.open(views, reason));
    QVERIFY(second.listTables().empty());
}

// Every field in order, NULL as no text, numbers with the decimal comma, rows by row id.
void MaintenanceConnectionTest::readsTheTableAsText()
{
    const QString file = path(QStringLiteral("misti.db"));
    MakeDatabase(file, {
        QStringLiteral("CREATE TABLE t (a TEXT, b REAL, c INTEGER, d BLOB)"),
        QStringLiteral("INSERT INTO t VALUES (NULL, 0.308, 150, x'00ff')"),
        QStringLiteral("INSERT INTO t VALUES ('', NULL, -2, NULL)"),
    });
    MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file, reason));
    const std::optional<TableContents> table = connection.readTable("t", reason);
    QVERIFY(table);
    QCOMPARE(table->fields.size(), std::size_t{4});
    QCOMPARE(table->fields[1].name, std::string("b"));
    QCOMPARE(table->rows.size(), std::size_t{2});
    // The bytes in d give no text, just as the NULL in a does.
    QCOMPARE(Cells(table->rows[0]), (QStringList{"<none>", "0,308", "150", "<none>"}));
    QCOMPARE(Cells(table->rows[1]), (QStringList{"", "<none>", "-2", "<none>"}));
    QCOMPARE(table->rows[1].rowId, std::optional<std::int64_t>(2));

    // A missing table gives an empty optional and a reason, not contents without rows.
    QVERIFY(!connection.readTable("assente", reason));
    QCOMPARE(reason, QStringLiteral("no such table: assente"));
}

// Names holding quotes, brackets and blanks work everywhere.
void MaintenanceConnectionTest::awkwardNames()
{
    const QString file = path(QStringLiteral("nomi.db"));
    // Inside a quoted SQL name a double quote is written twice, so the names in the file have half
    // as many as the text here.
    MakeDatabase(file, {
        QStringLiteral("CREATE TABLE \"tab]\"\" 'x\" (\"ca]mpo \"\"1\"\"\" TEXT, \"rowid\" TEXT)"),
        QStringLiteral("INSERT INTO \"tab]\"\" 'x\" VALUES ('uno', 'r1'), ('due', 'r2')"),
    });
    // Callers pass names as they are, without SQL quoting; that is the connection's work.
    const std::string table = "tab]\" 'x";
    const std::string field = "ca]mpo \"1\"";
    MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file, reason));
    QCOMPARE(connection.listTables(), std::vector<std::string>{table});
    std::optional<TableContents> contents = connection.readTable(table, reason);
    QVERIFY2(contents, qPrintable(reason));
    QCOMPARE(contents->fields[0].name, field);
    QCOMPARE(Cells(contents->rows[1]), (QStringList{"due", "r2"}));
    // A field named rowid: the row's own id is read under another name.
    const std::int64_t second = *contents->rows[1].rowId;
    // Text that looks like SQL must end up as a plain value in row 3; the field rowid is not given
    // and stays NULL.
    QVERIFY(connection.insert(table, {{field, "tre'); DROP TABLE x; --"}}, reason));
    QVERIFY(connection.update(table, second, {{field, "DUE"}, {"rowid", "r2b"}}, reason));
    QVERIFY(connection.remove(table, *contents->rows[0].rowId));
    // The order uses _rowid_ because rowid now means the text field. Row 1 is removed, so rows 2
    // and 3 remain.
    QCOMPARE(Rows(file, QStringLiteral("SELECT * FROM \"tab]\"\" 'x\" ORDER BY _rowid_")),
             (QStringList{"DUE|r2b", "tre'); DROP TABLE x; --|NULL"}));
}

// The first column need not be unique: a record is found by its own row id.
void MaintenanceConnectionTest::editsAndDeletesOneOfEqualRows()
{
    const QString file = path(QStringLiteral("ricarica.db"));
    // No key is declared, so SQLite numbers the rows 1 to 3 in the order of insertion.
    MakeDatabase(file, {
        QStringLiteral("CREATE TABLE Ricarica (Denominazione TEXT, Polvere TEXT)"),
        QStringLiteral("INSERT INTO Ricarica VALUES ('308 Win', 'N140'), ('308 Win', 'N150'), "
                       "('308 Win', 'H4895')"),
    });
    MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file, reason));
    // Row 2 is the one with N150; a search by Denominazione would have changed all three.
    QVERIFY(connection.update("Ricarica", 2, {{"Polvere", "N160"}}, reason));
    QVERIFY(connection.remove("Ricarica", 3));
    QCOMPARE(Rows(file, QStringLiteral("SELECT * FROM Ricarica")),
             (QStringList{"308 Win|N140", "308 Win|N160"}));
    const TableContents record = connection.readRecord("Ricarica", 2);
    QCOMPARE(Cells(record.rows.at(0)), (QStringList{"308 Win", "N160"}));
    // A removed record reads as contents without rows, so a caller must check before using the
    // first one.
    QVERIFY(connection.readRecord("Ricarica", 3).rows.empty());
}

// A value its field refuses, or a constraint: the reason, and nothing written at all.
void MaintenanceConnectionTest::refusalsWriteNothing()
{
    const QString file = path(QStringLiteral("vincoli.db"));
    MakeDatabase(file, {
        QStringLiteral("CREATE TABLE t (nome TEXT NOT NULL UNIQUE, peso INTEGER, v0 REAL)"),
        QStringLiteral("INSERT INTO t VALUES ('a', 150, 859.5)"),
    });
    MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file, reason));
    // The word is refused when it is converted for the INTEGER field, although nome would be
    // accepted.
    QVERIFY(!connection.insert("t", {{"nome", "b"}, {"peso", "centocinquanta"}}, reason));
    QCOMPARE(reason, QStringLiteral(
        "Il valore \"centocinquanta\" non è un numero intero, come vuole il campo \"peso\"."));
    // Here the values convert, but the omitted nome would be NULL, and the table's own constraint
    // refuses it.
    QVERIFY(!connection.insert("t", {{"peso", "150"}}, reason));
    QCOMPARE(reason, QStringLiteral("NOT NULL constraint failed: t.nome"));
    QVERIFY(!connection.insert("t", {{"nome", "a"}}, reason));
    QCOMPARE(reason, QStringLiteral("UNIQUE constraint failed: t.nome"));
    // One refused field stops the whole edit.
    QVERIFY(!connection.update("t", 1, {{"peso", "160"}, {"v0", "veloce"}}, reason));
    // An emptied field means NULL, which nome forbids. The field peso would allow it but must keep
    // 150, as both belong to one edit.
    QVERIFY(!connection.update("t", 1, {{"nome", ""}, {"peso", ""}}, reason));
    // The single row shows that no refused insert got in, and typeof that 150 is still stored as
    // an integer.
    QCOMPARE(Rows(file, QStringLiteral("SELECT nome, peso, typeof(peso), v0 FROM t")),
             QStringList{"a|150|integer|859.5"});
    // Typed numbers follow Italian usage: the comma is the decimal mark and the point groups
    // thousands, so "1.500" is stored as 1500.
    QVERIFY(connection.update("t", 1, {{"v0", "2533,5"}, {"peso", "1.500"}}, reason));
    QCOMPARE(Rows(file, QStringLiteral("SELECT peso, v0 FROM t")), QStringList{"1500|2533.5"});
}

// The auto number is the database's: never typed, never changed; a new record takes the next.
void MaintenanceConnectionTest::autoNumber()
{
    const QString file = path(QStringLiteral("cartucce.db"));
    MakeDatabase(file, CartridgeTable());
    MaintenanceConnection connection;
    QString reason;
    QVERIFY(connection.open(file, reason));
    QVERIFY(!connection.update("Cartucce", 1, {{"ID", "7"}}, reason));
    QCOMPARE(reason, QStringLiteral(
        "Il campo \"ID\" è un contatore: il suo valore lo dà il database."));
    // The refused insert uses up no number: the next record still gets 3.
    QVERIFY(!connection.insert("Cartucce", {{"ID", "9"}, {"Calibro", "x"}}, reason));
    // An empty list of fields is allowed and makes a record with nothing but its number.
    QVERIFY(connection.insert("Cartucce", {}, reason));
    QCOMPARE(Rows(file, QStringLiteral("SELECT * FROM Cartucce")),
             (QStringList{"1|308 Winchester|Norma|0,308", "2|22 Hornet|RWS|NULL",
                          "3|NULL|NULL|NULL"}));
}

// Qt needs an application object to load its SQL driver plugins; this one does without a graphical
// interface.
QTEST_GUILESS_MAIN(MaintenanceConnectionTest)
#include "maintenance_connection_test.moc"
