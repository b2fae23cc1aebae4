/*
 * Checks the contents of the cartridge database as data: its structure, the plausibility of its
 * figures and its fit with the search lists compiled into the program. initTestCase opens the file
 * read-only and copies five tables into memory as text, and most tests then work on those copies;
 * indexCatalogue also queries the open connection, and the G1 test reads the CSV sources instead.
 * Exceptions to a rule are kept in named lists with a reason, and some of these are themselves
 * tested so they cannot go stale. Several tests count what they examined, so that a check which
 * silently skips its rows still fails.
 */
#include "database/search_lists.h"

#include "core/numbers.h"
#include "csv_table.h"
#include "g1.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace lists = database::searchlists;

// One table of the file, every cell as the text the windows read (NULL as the empty text).
struct Table
{
    // Names in the order of the query result; a cell in a row has the same position as its field
    // name here.
    QStringList fields;
    std::vector<QStringList> rows;

    // Gives -1 for an unknown name, so a result that may be missing has to be checked before it
    // indexes a row. The match is exact, including case and double blanks.
    [[nodiscard]] int column(const QString& name) const { return int(fields.indexOf(name)); }
};

// Half the mass of one grain in kilograms times the square of one foot in metres, so multiplying
// by grains and by ft/s squared gives joules. For 150 grains at 2820 ft/s: about 3,01e-6 x 150 x
// 2820 x 2820 = 3590 J.
constexpr double JoulePerGrainFps2 = 0.5 * 0.06479891e-3 * 0.3048 * 0.3048;

std::string Text(const QString& text)
{
    return text.toStdString();
}

// Rifle calibres of the search list for which no factory load is made by anyone we could name.
const std::map<QString, QString>& RifleCalibresWithoutFactoryLoad()
{
    // Keys must repeat the spelling of the search list exactly, blanks included, since they are
    // looked up by exact match. The text beside each one records why the calibre may lack a row.
    static const std::map<QString, QString> reasons{
        {"358 STA", "wildcat on the 8 mm Remington Magnum case; no factory load of the brands"},
        {"375 JRS", "wildcat on the 8 mm Remington Magnum case; no factory load of the brands"},
        {"416 Rigby R", "no cartridge of this name; the factory loads stand under \"416 Rigby\""},
        {"425 Express", "wildcat; custom-loaded only"},
        {"40 - 40 Winchester", "no cartridge of this name is made"},
        {"40 - 70 Government", "black-powder cartridge, loaded only by cowboy-action shops"},
        {"450 Ackley", "wildcat on the blown-out 375 H&H case; no factory ammunition"},
    };
    return reasons;
}

// Inch keys of the diameter list that no designation of that list takes as its bullet diameter.
const std::map<QString, QString>& InchKeysWithoutDesignation()
{
    // Keys are compared as text, not as numbers: "0,230" and "0,23" would be two different
    // entries.
    static const std::map<QString, QString> reasons{
        {"0,14", "the .14 calibres of the list take 0,144 bullets"},
        {"0,196", "no designation of the list takes a .196 bullet"},
        {"0,230", "no designation of the list has an established .230 bullet"},
        {"0,282", "no designation of the list takes a .282 bullet"},
        {"0,405", "the .40 rifle calibres take 0,411 bullets, the 38-40 takes 0,401"},
        {"0,45", "the .45 calibres take 0,451, 0,452 or 0,458 bullets"},
        {"0,511", "the .50 calibres take 0,5 or 0,51 bullets"},
    };
    return reasons;
}

// Muzzle energy in joules that a factory load of these calibres can have.
struct EnergyBand
{
    const char* calibre;
    double minJ;
    double maxJ;
};

// A band needs at least one load of its calibre in the table; muzzleEnergyIsPlausible fails if a
// band is never used. Calibres without a band are still held to the density limits and to the
// spread within the calibre.
constexpr EnergyBand RifleBands[] = {
    {"17 Remington", 800, 1400},       {"22 Hornet", 500, 1200},
    {"223 Remington", 1400, 2100},     {"243 Winchester", 2200, 3300},
    {"30 Carbine", 1000, 1500},        {"30-30 Winchester", 2200, 3000},
    {"308 Winchester", 3000, 4000},    {"30-06 Springfield", 3200, 4700},
    {"300 Winchester Mag", 4300, 5800}, {"300 Weatherby Mag.", 4900, 6300},
    {"7 mm Remington Mag.", 3900, 4900}, {"338 Laupa Mag.", 5800, 7200},
    {"375 H&H Mag.", 5300, 6500},      {"458 Winchester Mag.", 6000, 7500},
    {"600 Nitro Express", 9500, 11500}, {"50 BMG", 15000, 20000},
    {"12/70 Canna Liscia", 2400, 3500},
};

constexpr EnergyBand PistolBands[] = {
    {"22 LR", 100, 250},        {"25 Auto", 60, 130},       {"32 Auto", 150, 280},
    {"9 mm Browning", 200, 330}, {"9 mm Luger", 400, 600},   {"38 Special", 200, 450},
    {"357 Magnum", 600, 1000},  {"40 S&W", 450, 700},       {"10 mm Auto", 550, 950},
    {"45 ACP", 430, 600},       {"44 Remington Mag", 950, 1500}, {"454 Casull", 2200, 2800},
    {"500 S&W", 3500, 4200},
};

} // namespace

// Qt Test runs the private slots in order of declaration, with initTestCase first and
// cleanupTestCase last, and calls a slot ending in _data to supply the rows of the slot it is
// named after.
class CartucceDbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tablesAndFields_data();
    void tablesAndFields();
    void indexCatalogue();

    void searchKeysFindRows_data();
    void searchKeysFindRows();
    void rowsWithoutFactoryLoadAreListedHonestly();

    void numbersReadAsItalianText_data();
    void numbersReadAsItalianText();
    void velocitiesFallWithDistance_data();
    void velocitiesFallWithDistance();
    void computedVelocitiesAreG1();
    void diametersAgreeWithDesignation();
    void cartridgeDiametersAgreeWithCalibre_data();
    void cartridgeDiametersAgreeWithCalibre();
    void muzzleEnergyIsPlausible_data();
    void muzzleEnergyIsPlausible();
    void reloadingTableHoldsNoChargesOfUnknownSource();

private:
    // Throws for a table that was not loaded, so a new test on another table must first add its
    // name to the list in initTestCase.
    [[nodiscard]] const Table& table(const QString& name) const { return m_tables.at(name); }

    // Filled once by initTestCase and only read afterwards, so the tests do not depend on each
    // other's order.
    std::map<QString, Table> m_tables;
};

// Loads the tables for the whole run. If a check fails here, Qt Test does not go on to the test
// functions.
void CartucceDbTest::initTestCase()
{
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shipped"));
    db.setDatabaseName(QStringLiteral(PENDRAVO_DATABASE_FILE));
    // Options take effect only when set before open(). Read-only mode keeps the tests from
    // altering the file and from creating an empty database when the path is wrong.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    for (const QString name : {"CartucceCarabina", "CartuccePistola", "Diametri", "Ricarica",
                               "pendravo_indici"}) {
        QSqlQuery query(db);
        // Table names cannot be bound as parameters, so the name is put into the statement in
        // double quotes. Ordering by rowid keeps rows, and with them the first reported failure,
        // the same from run to run.
        QVERIFY2(query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(name)),
                 qPrintable(query.lastError().text()));
        Table t;
        const QSqlRecord record = query.record();
        // Field names come from the query result rather than from a list here, so tablesAndFields
        // compares what the file really contains.
        for (int i = 0; i < record.count(); ++i) {
            t.fields << record.fieldName(i);
        }
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < record.count(); ++i) {
                // NULL and an empty text become indistinguishable from here on; the tests ask only
                // isEmpty().
                row << (query.isNull(i) ? QString() : query.value(i).toString());
            }
            t.rows.push_back(row);
        }
        m_tables[name] = t;
    }
}

void CartucceDbTest::cleanupTestCase()
{
    // The handle and queries of initTestCase are already out of scope, as Qt requires before a
    // connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("shipped"));
}

// A row count of -1 means the number of rows is not checked, so cartridge and diameter rows can be
// added without touching this test.
void CartucceDbTest::tablesAndFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("rowCount");

    // Field names exactly, blanks, capitals and the accented letter included.
    QTest::newRow("rifle") << "CartucceCarabina"
                           << QStringList{"ID", "Calibro", "Marca", "Tipo di palla", "Diam", "peso",
                                          "V0", "V100", "V200", "V300"} << -1;
    // The bullet field has two blanks and a capital P here, unlike the rifle table, so code that
    // reads both tables cannot share one field name.
    QTest::newRow("pistol") << "CartuccePistola"
                            << QStringList{"ID", "Calibro", "Marca", "Tipo di  Palla", "Diam",
                                           "peso", "V0", "V25", "V50", "V75"} << -1;
    QTest::newRow("diameters") << "Diametri"
                               << QStringList{"ID", "Calibro", "Diametro mm", "Diametro Pollici"}
                               << -1;
    // Thirty rows at first, as the reloading table's help text says.
    QTest::newRow("reloading")
        << "Ricarica"
        << QStringList{"ID", "Denominazione", "Marca palla", "Tipo palla",
                       "Diametro palla in Pollici", "Peso Palla in Grani", "Marca Polvere",
                       "Tipo Polvere", "Dose Min Grani", "Dose MAX Grani",
                       QString::fromUtf8("Velocità m/s"), "Pressione Bar", "Tipo innesco"}
        << 30;
}

void CartucceDbTest::tablesAndFields()
{
    QFETCH(QString, name);
    QFETCH(QStringList, fields);
    QFETCH(int, rowCount);

    const Table& t = table(name);
    QCOMPARE(t.fields, fields);
    // Field names are compared first, so a missing column is reported as such and not as a wrong
    // count.
    if (rowCount >= 0) {
        QCOMPARE(int(t.rows.size()), rowCount);
    }
    // The ID is the first field and unique; the maintenance windows pick a record by it.
    std::set<QString> ids;
    for (const auto& row : t.rows) {
        QVERIFY(!row[0].isEmpty());
        // insert() reports false in its second member when the ID was already there, which is how
        // a duplicate is found.
        QVERIFY2(ids.insert(row[0]).second, qPrintable(row[0]));
    }
}

// Works in two steps: the first three catalogue columns (table, index name used by the windows,
// field) must match the expected set, then the fourth column must name an index that really
// exists. SQLite allows an index name only once per database, while "calibro" is needed for two
// tables, hence the separate real name.
void CartucceDbTest::indexCatalogue()
{
    // The windows' index names repeat across tables; our catalogue keeps them per table.
    const std::set<std::vector<QString>> expected{
        {"CartucceCarabina", "calibro", "Calibro"}, {"CartucceCarabina", "marca", "Marca"},
        {"CartuccePistola", "calibro", "Calibro"},  {"CartuccePistola", "marca", "Marca"},
        {"Diametri", "Calibro", "Calibro"},
        {"Diametri", "Diametro Pollici", "Diametro Pollici"},
        {"Ricarica", "Denominazione calibro", "Denominazione"},
        {"Ricarica", "Marca Polvere", "Marca Polvere"},
    };
    const Table& catalogue = table("pendravo_indici");
    std::set<std::vector<QString>> found;
    for (const auto& row : catalogue.rows) {
        found.insert({row[0], row[1], row[2]});
    }
    // Comparing sizes first gives a message with both numbers; the set comparison after it can
    // only say that something differs.
    QCOMPARE(found.size(), expected.size());
    QVERIFY(found == expected);

    // Each entry names a real index of its table on its one field.
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("shipped"));
    // The connection opened in initTestCase is fetched again by name, because index definitions
    // are not among the tables held in memory.
    for (const auto& row : catalogue.rows) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?"));
        query.addBindValue(row[3]);
        QVERIFY(query.exec() && query.next());
        QCOMPARE(query.value(0).toString(), row[0]);
        QSqlQuery info(db);
        QVERIFY(info.exec(QStringLiteral("PRAGMA index_info(\"%1\")").arg(row[3])) && info.next());
        QCOMPARE(info.value(QStringLiteral("name")).toString(), row[2]);
        QVERIFY(!info.next());
    }
}

// Makes one test row per search key, so each key without a match is reported under its own name
// instead of stopping at the first.
void CartucceDbTest::searchKeysFindRows_data()
{
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");

    // The keys parameter is generic because the search lists need not share one type. Keys with a
    // documented exception are left out here and checked the other way round in
    // rowsWithoutFactoryLoadAreListedHonestly.
    const auto add = [](const char* list, const char* tableName, const char* field,
                        const auto& keys, const std::map<QString, QString>& exceptions) {
        std::set<QString> seen;
        for (const std::string_view k : keys) {
            const QString key = QString::fromUtf8(k.data(), qsizetype(k.size()));
            // insert() runs only for keys that are not exceptions. A key that a list repeats is
            // tested once, which keeps the test row names unique.
            if (exceptions.contains(key) || !seen.insert(key).second) {
                continue;
            }
            QTest::addRow("%s: %s", list, k.data()) << tableName << field << key;
        }
    };
    // Brands, pistol calibres and designations have no exceptions: a key added to one of those
    // lists needs a row in its table.
    const std::map<QString, QString> none;
    add("rifle calibre", "CartucceCarabina", "Calibro", lists::rifleCalibres,
        RifleCalibresWithoutFactoryLoad());
    add("rifle brand", "CartucceCarabina", "Marca", lists::rifleBrands, none);
    add("pistol calibre", "CartuccePistola", "Calibro", lists::pistolCalibres, none);
    add("pistol brand", "CartuccePistola", "Marca", lists::pistolBrands, none);
    add("designation", "Diametri", "Calibro", lists::designations, none);
    add("inch key", "Diametri", "Diametro Pollici", lists::inchKeys,
        InchKeysWithoutDesignation());
}

// A search finds the first row whose key equals the text, letter case ignored, nothing trimmed.
void CartucceDbTest::searchKeysFindRows()
{
    QFETCH(QString, tableName);
    QFETCH(QString, field);
    QFETCH(QString, key);

    const Table& t = table(tableName);
    const int column = t.column(field);
    // A wrong field name gives -1 and must stop the test here, before the column is used as an
    // index below.
    QVERIFY(column >= 0);
    const bool found = std::any_of(t.rows.begin(), t.rows.end(), [&](const QStringList& row) {
        // Case is ignored but blanks count: a cell "308 winchester" matches "308 Winchester",
        // while "308 Winchester " with a trailing blank does not.
        return row[column].compare(key, Qt::CaseInsensitive) == 0;
    });
    QVERIFY2(found, qPrintable(key));
}

void CartucceDbTest::rowsWithoutFactoryLoadAreListedHonestly()
{
    // An exception that gains a row no longer belongs in the list.
    const auto noRow = [](const Table& t, const QString& field, const QString& key) {
        const int column = t.column(field);
        return std::none_of(t.rows.begin(), t.rows.end(), [&](const QStringList& row) {
            return row[column].compare(key, Qt::CaseInsensitive) == 0;
        });
    };
    for (const auto& [calibre, reason] : RifleCalibresWithoutFactoryLoad()) {
        QVERIFY2(noRow(table("CartucceCarabina"), "Calibro", calibre), qPrintable(calibre));
        // An excepted calibre must also still be in the search list; otherwise the exception would
        // outlive the key it excuses.
        QVERIFY(std::find(lists::rifleCalibres.begin(), lists::rifleCalibres.end(),
                          calibre.toStdString()) != lists::rifleCalibres.end());
    }
    for (const auto& [key, reason] : InchKeysWithoutDesignation()) {
        QVERIFY2(noRow(table("Diametri"), "Diametro Pollici", key), qPrintable(key));
    }
}

// Lists the fields that hold numbers. Text fields such as brand or powder are left out, since they
// may contain points and blanks.
void CartucceDbTest::numbersReadAsItalianText_data()
{
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("rifle") << "CartucceCarabina"
                           << QStringList{"Diam", "peso", "V0", "V100", "V200", "V300"};
    QTest::newRow("pistol") << "CartuccePistola"
                            << QStringList{"Diam", "peso", "V0", "V25", "V50", "V75"};
    QTest::newRow("diameters") << "Diametri" << QStringList{"Diametro mm", "Diametro Pollici"};
    QTest::newRow("reloading")
        << "Ricarica"
        << QStringList{"Diametro palla in Pollici", "Peso Palla in Grani", "Dose Min Grani",
                       "Dose MAX Grani", QString::fromUtf8("Velocità m/s"), "Pressione Bar"};
}

// A point would be read as a thousands separator: 0.308 inches would become 308.
void CartucceDbTest::numbersReadAsItalianText()
{
    QFETCH(QString, tableName);
    QFETCH(QStringList, fields);

    const Table& t = table(tableName);
    for (const QString& field : fields) {
        const int column = t.column(field);
        for (const auto& row : t.rows) {
            const QString& cell = row[column];
            // Empty cells are allowed at this stage, for velocities that are not known and for the
            // reloading fields left open.
            if (cell.isEmpty()) {
                continue;
            }
            const QString where = QStringLiteral("ID %1 %2 \"%3\"").arg(row[0], field, cell);
            QVERIFY2(ParseNumber(Text(cell)).has_value(), qPrintable(where));
            // Parsing alone is not enough, because a text with a point can parse and give a wrong
            // value. The separate test for points and blanks rejects it.
            QVERIFY2(!cell.contains('.') && !cell.contains(' '), qPrintable(where));
        }
    }
    // Every cartridge row has its diameter, weight and muzzle velocity.
    if (tableName.startsWith("Cartucce")) {
        for (const auto& row : t.rows) {
            for (const char* field : {"Calibro", "Marca", "Diam", "peso", "V0"}) {
                QVERIFY2(!row[t.column(field)].isEmpty(), qPrintable(row[0] + ' ' + field));
            }
        }
    }
}

void CartucceDbTest::velocitiesFallWithDistance_data()
{
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("rifle") << "CartucceCarabina" << QStringList{"V0", "V100", "V200", "V300"};
    QTest::newRow("pistol") << "CartuccePistola" << QStringList{"V0", "V25", "V50", "V75"};
}

// Each further velocity is lower than the one before; a missing one is missing to the end.
void CartucceDbTest::velocitiesFallWithDistance()
{
    QFETCH(QString, tableName);
    QFETCH(QStringList, fields);

    const Table& t = table(tableName);
    for (const auto& row : t.rows) {
        // These two carry the state along one row: the last velocity seen, and whether a gap has
        // begun. With 2820, 2533, empty, 2009 the gap begins at V200 and the figure at V300 fails.
        std::optional<double> previous;
        bool ended = false;
        for (const QString& field : fields) {
            const auto v = ParseNumber(Text(row[t.column(field)]));
            const QString where = QStringLiteral("ID %1 %2").arg(row[0], field);
            if (!v) {
                ended = true;
                continue;
            }
            QVERIFY2(!ended, qPrintable(where));
            // Equal neighbours fail too, which catches a figure copied into the next column.
            QVERIFY2(!previous || *v < *previous, qPrintable(where));
            // Wide limits in ft/s for a dropped or doubled digit: 282 or 28200 in place of 2820 is
            // rejected.
            QVERIFY2(*v > 300 && *v < 5000, qPrintable(where));
            previous = v;
        }
    }
}

// The rows marked as computed hold what the G1 function gives from their V0 and coefficient,
// so a muzzle velocity edited without refilling the row is caught.
void CartucceDbTest::computedVelocitiesAreG1()
{
    // Each file comes with the distances of its three velocity columns, in column order, because
    // the results are matched to the columns by position.
    const std::pair<const char*, std::vector<double>> sources[] = {
        {PENDRAVO_SOURCE_DIR "/resources/database/carabina.csv", {100, 200, 300}},
        {PENDRAVO_SOURCE_DIR "/resources/database/pistola.csv", {25, 50, 75}},
    };
    for (const auto& [path, yards] : sources) {
        std::string error;
        const auto csv = database::ReadCsvTable(path, error);
        QVERIFY2(csv, error.c_str());
        const auto bc = csv->column("BC G1");
        const auto source = csv->column("Fonte");
        QVERIFY(bc && source);
        // The velocities are reached by offset from this column, so the three distance columns
        // must follow V0 directly in the CSV files.
        const std::size_t v0 = *csv->column("V0");
        int checked = 0;
        for (const auto& row : csv->rows) {
            // Only rows whose source text contains this marker are recomputed; measured or
            // published velocities need not follow the G1 curve.
            if (row[*source].find("G1 standard") == std::string::npos) {
                continue;
            }
            const auto coefficient = ParseNumber(row[*bc]);
            const auto muzzle = ParseNumber(row[v0]);
            QVERIFY2(coefficient && muzzle, row[0].c_str());
            const auto expected = database::G1Velocities(*muzzle, *coefficient, yards);
            for (std::size_t i = 0; i < expected.size(); ++i) {
                // Compares the formatted text and not the number, so the rounding and the decimal
                // comma must agree as well.
                QCOMPARE(row[v0 + 1 + i], NumberToText(expected[i]));
            }
            ++checked;
        }
        // If the wording of the marker changed, every row would be skipped; this check turns that
        // into a failure.
        QVERIFY(checked > 0);
    }
}

namespace {

// The unit system is kept with the size because BulletFitsCalibre applies a stricter lower limit
// to metric names.
struct Nominal
{
    double mm;
    bool metric;
};

// The calibre a designation names: its first number, in millimetres when it is written with a
// decimal separator or followed by "x" or "mm", else in hundredths or thousandths of an inch.
std::optional<Nominal> NominalCalibre(const QString& designation)
{
    // Anchored at the start, after an optional quotation mark, so only the first number counts and
    // a case length or a second calibre is ignored. Static, so the pattern is compiled once.
    static const QRegularExpression pattern(QStringLiteral(R"(^"?(\d+)([,.]\d+)?\s*(x|mm)?)"));
    const auto match = pattern.match(designation);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString whole = match.captured(1);
    const bool metric = !match.captured(2).isEmpty() || !match.captured(3).isEmpty();
    if (metric && whole.size() <= 2) {
        return Nominal{(whole + match.captured(2).replace(',', '.')).toDouble(), true};
    }
    if (whole.size() == 2) {
        return Nominal{whole.toDouble() / 100.0 * 25.4, false};
    }
    if (whole.size() == 3) {
        return Nominal{whole.toDouble() / 1000.0 * 25.4, false};
    }
    return std::nullopt;
}

// Names whose first number is not the bullet's calibre: the 2R is the Lovell case, the 35 S&W
// Auto fires .32 bullets, the Nagant revolver bullet sits inside its case (0,295), the 577-450
// and the 450/400 are cases necked down, the shotgun slugs are named by gauge and case length.
const std::set<QString>& NotNamedByCalibre()
{
    static const std::set<QString> names{"2R Lovell", "35 S&W Auro", "7,62 mm Nagant",
                                         "577- 450 Martini Henry", "450/400 Nitro Express",
                                         "12/70 Canna Liscia", "12/76 Canna Liscia"};
    return names;
}

// A bullet is a little wider than the bore a metric name gives (6,5 x 55: 6,71 mm) and close to
// the calibre an inch name gives (.38 Special: 0,357; .600 Nitro: 0,622).
bool BulletFitsCalibre(const QString& designation, double bulletMm)
{
    if (NotNamedByCalibre().contains(designation)) {
        return true;
    }
    const auto nominal = NominalCalibre(designation);
    // A name that yields no calibre counts as a misfit, so a new designation of an unusual form
    // has to be added to NotNamedByCalibre.
    if (!nominal) {
        return false;
    }
    const double difference = bulletMm - nominal->mm;
    // For inch names the bullet may be narrower: the 0,357 bullet of the 38 Special is 9,07 mm
    // against a nominal 9,65, a difference of -0,58. For metric names anything 0,1 mm or more
    // below the nominal fails, so only the upper side is loose.
    return std::abs(difference) <= 0.9 && (!nominal->metric || difference > -0.1);
}

} // namespace

void CartucceDbTest::diametersAgreeWithDesignation()
{
    const Table& t = table("Diametri");
    const int mmColumn = t.column("Diametro mm");
    const int inchColumn = t.column("Diametro Pollici");
    int checked = 0;
    for (const auto& row : t.rows) {
        const auto mm = ParseNumber(Text(row[mmColumn]));
        const auto inch = ParseNumber(Text(row[inchColumn]));
        const QString where =
            QStringLiteral("%1: %2 mm, %3 in").arg(row[1], row[mmColumn], row[inchColumn]);
        // A row has both diameters or neither; one alone would leave the two columns impossible to
        // compare.
        QVERIFY2(mm.has_value() == inch.has_value(), qPrintable(where));
        if (!mm) {
            continue;
        }
        // Both columns give the same diameter, the millimetres rounded to two decimals.
        QVERIFY2(std::abs(*mm - *inch * 25.4) <= 0.0051, qPrintable(where));
        QVERIFY2(BulletFitsCalibre(row[1], *mm), qPrintable(where));
        ++checked;
    }
    // Rows without diameters are skipped, so this minimum keeps the test from passing on a table
    // that is largely empty.
    QVERIFY(checked > 400);
}

void CartucceDbTest::cartridgeDiametersAgreeWithCalibre_data()
{
    QTest::addColumn<QString>("tableName");
    QTest::newRow("rifle") << "CartucceCarabina";
    QTest::newRow("pistol") << "CartuccePistola";
}

void CartucceDbTest::cartridgeDiametersAgreeWithCalibre()
{
    QFETCH(QString, tableName);

    const Table& t = table(tableName);
    for (const auto& row : t.rows) {
        const QString& calibre = row[t.column("Calibro")];
        const auto inch = ParseNumber(Text(row[t.column("Diam")]));
        QVERIFY(inch);
        const QString where =
            QStringLiteral("ID %1 %2: %3 in").arg(row[0], calibre, row[t.column("Diam")]);
        // The cartridge tables store only inches, so the diameter is converted before the shared
        // check. Unlike in the diameter table, a missing value is a failure here.
        QVERIFY2(BulletFitsCalibre(calibre, *inch * 25.4), qPrintable(where));
    }
}

void CartucceDbTest::muzzleEnergyIsPlausible_data()
{
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<double>("minDensity");
    QTest::addColumn<double>("maxDensity");

    // Joules per square millimetre of the bullet's cross-section over all loads: from the 32-20
    // to the fastest magnums; handguns from the 25 Auto to the 500 S&W.
    QTest::newRow("rifle") << "CartucceCarabina" << 5.0 << 130.0;
    QTest::newRow("pistol") << "CartuccePistola" << 1.5 << 30.0;
}

// Energy from weight and muzzle velocity: within the calibre's band where it has one, loads of
// one calibre within a factor 2.2 of each other, and no load out of its class.
void CartucceDbTest::muzzleEnergyIsPlausible()
{
    QFETCH(QString, tableName);
    QFETCH(double, minDensity);
    QFETCH(double, maxDensity);

    const Table& t = table(tableName);
    // Keyed by calibre for lookup per row; the list is chosen by table because a band holds for
    // only one class of weapon.
    std::map<QString, std::pair<double, double>> bands;
    if (tableName == "CartucceCarabina") {
        for (const auto& b : RifleBands) {
            bands[b.calibre] = {b.minJ, b.maxJ};
        }
    } else {
        for (const auto& b : PistolBands) {
            bands[b.calibre] = {b.minJ, b.maxJ};
        }
    }
    std::map<QString, std::pair<double, double>> spread;
    std::set<QString> banded;
    for (const auto& row : t.rows) {
        const QString calibre = row[t.column("Calibro")];
        // An unreadable figure becomes 0 and does not slip through: zero weight or speed gives a
        // density below the minimum, and zero diameter gives infinity or NaN, which fails the
        // range check below.
        const double diamMm = ParseNumber(Text(row[t.column("Diam")])).value_or(0) * 25.4;
        const double grains = ParseNumber(Text(row[t.column("peso")])).value_or(0);
        const double fps = ParseNumber(Text(row[t.column("V0")])).value_or(0);
        const double joules = JoulePerGrainFps2 * grains * fps * fps;
        const QString where = QStringLiteral("ID %1 %2 %3: %4 J")
                                  .arg(row[0], calibre, row[2])
                                  .arg(joules, 0, 'f', 0);
        // Divides by the square of the diameter in millimetres, the scale on which the limits are
        // set. A 115 grain 0,355 bullet at 1180 ft/s has about 482 J, and 482 / 81,3 = 5,9 lies
        // within the pistol limits of 1,5 to 30.
        const double density = joules / (diamMm * diamMm);
        QVERIFY2(density >= minDensity && density <= maxDensity, qPrintable(where));
        if (const auto band = bands.find(calibre); band != bands.end()) {
            const auto [minJ, maxJ] = band->second;
            QVERIFY2(joules >= minJ && joules <= maxJ, qPrintable(where));
            banded.insert(calibre);
        }
        // The first load of a calibre sets both ends of its range; try_emplace leaves an existing
        // entry alone, and the next two lines widen it.
        auto [it, fresh] = spread.try_emplace(calibre, joules, joules);
        it->second.first = std::min(it->second.first, joules);
        it->second.second = std::max(it->second.second, joules);
    }
    // A band whose calibre never occurred, for instance through a spelling mistake, would check
    // nothing; the counts then differ.
    QCOMPARE(banded.size(), bands.size());
    for (const auto& [calibre, range] : spread) {
        // Catches a wrong weight or speed in calibres without a band: with a weakest load of 2000
        // J, 4400 J still passes and 4500 J fails. A calibre with a single load passes by itself.
        QVERIFY2(range.second <= 2.2 * range.first, qPrintable(calibre));
    }
}

// Charges are safety data: the shipped examples name bullet, powder and primer only.
void CartucceDbTest::reloadingTableHoldsNoChargesOfUnknownSource()
{
    const Table& t = table("Ricarica");
    int examples = 0;
    for (const auto& row : t.rows) {
        if (!row[t.column("Denominazione")].isEmpty()) {
            ++examples;
        }
        // The dose, pressure and velocity cells must be empty in every row, the examples included,
        // so this test fails as soon as charge data enters the shipped table.
        for (const QString field : {"Dose Min Grani", "Dose MAX Grani", "Pressione Bar"}) {
            QVERIFY2(row[t.column(field)].isEmpty(), qPrintable(row[0]));
        }
        QVERIFY(row[t.column(QString::fromUtf8("Velocità m/s"))].isEmpty());
    }
    // Only the example rows have a designation; with the thirty rows required by tablesAndFields,
    // the other 26 are blank lines to fill in.
    QCOMPARE(examples, 4);
}

// Creates a QCoreApplication without a GUI, which Qt SQL needs to load its database driver.
QTEST_GUILESS_MAIN(CartucceDbTest)
#include "cartucce_db_test.moc"
