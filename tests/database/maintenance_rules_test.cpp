/*
 * Checks the maintenance rules as plain functions, with no database file and no window. Names,
 * schema entries, field types and typed texts go in; SQL text, converted values, shown text and a
 * form height come out and are compared with literals. The table-driven tests pair a _data slot,
 * which fills the rows, with the slot that Qt Test then runs once per row. Values travel through
 * the tables as StoredValue or as a short written form, so that a failure prints something
 * readable.
 */
#include "database/maintenance_rules.h"

#include <QTest>

using namespace database;

// Lets a StoredValue be a column type, which addColumn and QFETCH need for shownText.
Q_DECLARE_METATYPE(database::StoredValue)

namespace {

QString Text(const std::string& text)
{
    // The std::string is taken as UTF-8, the encoding toStdString writes, so "Velocità" survives
    // the way there and back.
    return QString::fromStdString(text);
}

// A value as the tests write it: "int 12", "real 0.308", "text abc", "null".
QString Written(const std::optional<StoredValue>& value)
{
    // An absent optional is a refusal, which is not the same as a present value that holds null.
    if (!value)
        return QStringLiteral("refused");
    if (const auto* integer = std::get_if<std::int64_t>(&*value))
        return QStringLiteral("int %1").arg(*integer);
    // Seventeen significant digits tell any two doubles apart: 7.82 comes out as
    // 7.8200000000000003, while 0.308 stays 0.308.
    if (const auto* real = std::get_if<double>(&*value))
        return QStringLiteral("real %1").arg(*real, 0, 'g', 17);
    if (const auto* text = std::get_if<std::string>(&*value))
        return QStringLiteral("text ") + Text(*text);
    // Whatever is not an integer, a real or a text ends here, so a Blob would also be written as
    // "null".
    return QStringLiteral("null");
}

} // namespace

class MaintenanceRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void quotedIdentifier_data();
    void quotedIdentifier();
    void userTables();
    void rowIdName();
    void shownText_data();
    void shownText();
    void convertTyped_data();
    void convertTyped();
    void statements();
    void recordFormHeight_data();
    void recordFormHeight();
};

void MaintenanceRulesTest::quotedIdentifier_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quoted");
    // A name is always one identifier, whatever it holds.
    QTest::newRow("plain") << "Diametri" << "\"Diametri\"";
    QTest::newRow("blanks and accent") << "Velocità m/s" << "\"Velocità m/s\"";
    QTest::newRow("square bracket") << "a]b" << "\"a]b\"";
    // The inner quote becomes two, so the name cannot end early and the DROP stays part of it.
    QTest::newRow("double quotes doubled")
        << "x\"; DROP TABLE t; --" << "\"x\"\"; DROP TABLE t; --\"";
    QTest::newRow("single quote") << "l'arma" << "\"l'arma\"";
}

void MaintenanceRulesTest::quotedIdentifier()
{
    QFETCH(QString, name);
    QFETCH(QString, quoted);
    QCOMPARE(Text(QuotedIdentifier(name.toStdString())), quoted);
}

// Tables only, without SQLite's own and the index catalogue, by name with case ignored.
void MaintenanceRulesTest::userTables()
{
    // The order is mixed and the case varies on purpose: SQLITE_stat1 must be left out like
    // sqlite_sequence, and diametri must come before Ricarica, which a plain byte order would
    // reverse.
    const std::vector<SchemaEntry> schema = {
        {"Ricarica", "table"},          {"sqlite_sequence", "table"},
        {"pendravo_indici", "table"},   {"CartuccePistola", "table"},
        {"Diametri_Calibro", "index"},  {"vista", "view"},
        {"diametri", "table"},          {"CartucceCarabina", "table"},
        {"SQLITE_stat1", "table"},      {"trigger1", "trigger"},
    };
    const std::vector<std::string> expected = {"CartucceCarabina", "CartuccePistola",
                                               "diametri", "Ricarica"};
    QCOMPARE(UserTables(schema), expected);
}

// The row id is read under a name no field takes.
void MaintenanceRulesTest::rowIdName()
{
    QCOMPARE(RowIdName({{"ID", "INTEGER", true}, {"Calibro", "TEXT", false}}),
             std::optional<std::string>("rowid"));
    // The comparison ignores case: a field called RowId already hides rowid, so the next name is
    // taken.
    QCOMPARE(RowIdName({{"RowId", "TEXT", false}}), std::optional<std::string>("_rowid_"));
    QCOMPARE(RowIdName({{"rowid", "", false}, {"_rowid_", "", false}}),
             std::optional<std::string>("oid"));
    // With all three names taken there is none left, and the empty optional says so.
    QCOMPARE(RowIdName({{"rowid", "", false}, {"_ROWID_", "", false}, {"oid", "", false}}),
             std::optional<std::string>());
}

void MaintenanceRulesTest::shownText_data()
{
    QTest::addColumn<StoredValue>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("hasText");
    // Numbers take the program's decimal comma; integers show every digit.
    QTest::newRow("integer") << StoredValue{std::int64_t{150}} << "150" << true;
    // This is 2^53 + 1, which a double would round to 9007199254740992.
    QTest::newRow("large integer") << StoredValue{std::int64_t{9007199254740993}}
                                   << "9007199254740993" << true;
    QTest::newRow("real") << StoredValue{0.308} << "0,308" << true;
    QTest::newRow("whole real") << StoredValue{150.0} << "150" << true;
    QTest::newRow("text as stored") << StoredValue{std::string("0.308 \"x\"")} << "0.308 \"x\""
                                    << true;
    // Empty text is still text; only hasText separates it from the null below.
    QTest::newRow("empty text") << StoredValue{std::string()} << "" << true;
    // No text: an empty cell.
    QTest::newRow("null") << StoredValue{} << "" << false;
    QTest::newRow("blob") << StoredValue{Blob{}} << "" << false;
    QTest::newRow("infinite real") << StoredValue{HUGE_VAL} << "" << false;
}

void MaintenanceRulesTest::shownText()
{
    QFETCH(StoredValue, value);
    QFETCH(QString, shown);
    QFETCH(bool, hasText);
    const std::optional<std::string> text = ShownText(value);
    QCOMPARE(text.has_value(), hasText);
    // The fallback lets the rows without text compare with their empty "shown" column; hasText has
    // already been checked.
    QCOMPARE(Text(text.value_or("")), shown);
}

void MaintenanceRulesTest::convertTyped_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // Integer fields take whole numbers only; SQLite alone would store the text.
    QTest::newRow("integer") << "INTEGER" << "12" << "int 12";
    QTest::newRow("integer with blanks and sign") << "int" << " -7 " << "int -7";
    // The point groups thousands here, so this is 1500 and not one and a half.
    QTest::newRow("integer, thousands point") << "BIGINT" << "1.500" << "int 1500";
    QTest::newRow("integer, exact beyond a double") << "INTEGER" << "9007199254740993"
                                                     << "int 9007199254740993";
    QTest::newRow("integer refuses a fraction") << "INTEGER" << "1,5" << "refused";
    QTest::newRow("integer refuses letters") << "INTEGER" << "abc" << "refused";
    QTest::newRow("integer refuses the empty text") << "INTEGER" << "" << "refused";
    // 1E19 is a whole number, but the largest 64-bit integer is 9223372036854775807.
    QTest::newRow("integer refuses beyond 64 bits") << "INTEGER" << "1E19" << "refused";
    // Real fields read the text as a box does: a decimal comma.
    QTest::newRow("real") << "REAL" << "0,308" << "real 0.308";
    QTest::newRow("double") << "DOUBLE PRECISION" << "2533" << "real 2533";
    QTest::newRow("real refuses letters") << "FLOAT" << "0,3x" << "refused";
    // Numeric fields take a number when there is one, else the text (dates, for instance).
    QTest::newRow("numeric number") << "NUMERIC" << "7,82" << "real 7.8200000000000003";
    // The date is no number, so it is kept as text instead of being refused as an integer or real
    // field would do.
    QTest::newRow("numeric date") << "DATE" << "2024-01-05" << "text 2024-01-05";
    // Text and untyped fields take the text as typed.
    QTest::newRow("text keeps comma") << "TEXT" << "0,308" << "text 0,308";
    // The two blanks before "Mauser" must both survive.
    QTest::newRow("varchar keeps blanks") << "VARCHAR(20)" << "6,5 x 55  Mauser Swedish"
                                          << "text 6,5 x 55  Mauser Swedish";
    QTest::newRow("untyped") << "" << "abc" << "text abc";
}

void MaintenanceRulesTest::convertTyped()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(QString, written);
    const FieldInfo field{"Peso", type.toStdString(), false};
    const Converted converted = ConvertTyped(field, text.toStdString());
    QCOMPARE(Written(converted.value), written);
    // A refusal names the field and the value.
    if (!converted.value) {
        QVERIFY(Text(converted.refusal).contains(QStringLiteral("\"Peso\"")));
        // The value is quoted as typed, so the refused empty text must appear as two adjacent
        // quotes.
        QVERIFY(Text(converted.refusal).contains(QLatin1Char('"') + text + QLatin1Char('"')));
    }
}

// Names quoted, values bound, records found by their row id.
void MaintenanceRulesTest::statements()
{
    // The row id comes before the fields, so a reader of this result finds field 0 in column 1.
    QCOMPARE(Text(SelectAllStatement("a\"b", std::string("rowid"))),
             "SELECT rowid, * FROM \"a\"\"b\" ORDER BY rowid");
    // Without a usable row id name there is neither an extra column nor an order.
    QCOMPARE(Text(SelectAllStatement("T", std::nullopt)), "SELECT * FROM \"T\"");
    QCOMPARE(Text(SelectRecordStatement("T", "oid")), "SELECT * FROM \"T\" WHERE oid = ?");
    QCOMPARE(Text(InsertStatement("T", {"a b", "c\"d"})),
             "INSERT INTO \"T\" (\"a b\", \"c\"\"d\") VALUES (?, ?)");
    // SQLite accepts no empty column list, so a record without values needs its own form.
    QCOMPARE(Text(InsertStatement("T", {})), "INSERT INTO \"T\" DEFAULT VALUES");
    // The row id is the last placeholder: the new values are bound first, in field order, then the
    // id.
    QCOMPARE(Text(UpdateStatement("T", {"a", "b"}, "rowid")),
             "UPDATE \"T\" SET \"a\" = ?, \"b\" = ? WHERE rowid = ?");
    QCOMPARE(Text(DeleteStatement("T]", "_rowid_")), "DELETE FROM \"T]\" WHERE _rowid_ = ?");
}

void MaintenanceRulesTest::recordFormHeight_data()
{
    QTest::addColumn<int>("fields");
    // The first box is at 90, each next one 375 lower, and a box is 375 high. For 13 fields the
    // last top is 90 + 12 * 375 = 4590, and 4590 + 375 + 500 + 345 = 5810.
    QTest::addColumn<int>("twips");
    // Top of the last value box + its height + 500 + the button's height.
    QTest::newRow("13 fields") << 13 << 5810;
    QTest::newRow("10 fields") << 10 << 4685;
    QTest::newRow("4 fields") << 4 << 2435;
    QTest::newRow("1 field") << 1 << 1310;
}

void MaintenanceRulesTest::recordFormHeight()
{
    QFETCH(int, fields);
    QFETCH(int, twips);
    QCOMPARE(RecordFormHeightTwips(fields), twips);
}

// No application object is created, so nothing tested here may need an event loop or a widget.
QTEST_APPLESS_MAIN(MaintenanceRulesTest)
#include "maintenance_rules_test.moc"
