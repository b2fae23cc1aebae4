// Build step: turns the readable sources in resources/database/ into the SQLite file
// cartucce.db that ships with the program.
//
//   pendravo_make_database OUTPUT CARABINA.csv PISTOLA.csv DIAMETRI.csv RICARICA.csv
//
// Every field but the ID is stored as TEXT exactly as the source writes it, numbers with their
// decimal comma ("0,308", "150"); an empty cell is stored as NULL, which the program reads as the
// empty text. Source columns that are not fields of the table (the maker's data source, the
// ballistic coefficient) stay out of the file. A number cell that does not read as a number in
// the program's convention fails the build, naming file and row.

#include "csv_table.h"

#include "core/numbers.h"
#include "database/index_catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <iostream>
#include <string>
#include <vector>

namespace {

// The name serves twice, as the column header looked up in the source and as the column name in
// SQLite. The numeric flag only turns on the check in FillTable; the column is TEXT either way.
struct Field
{
    const char* name;
    bool numeric;
};

struct Index
{
    const char* name;     // the name the windows set, unique only within its table
    const char* field;
};

// One entry drives the whole path of a table: CreateSchema, FillCatalogue and FillTable all read
// it, so a new field or index is added in Tables() alone.
struct TableDef
{
    const char* name;
    std::vector<Field> fields;  // after the ID
    std::vector<Index> indexes;
};

// The order is that of the source files on the command line, since Build pairs the two by
// position. Moving an entry means moving its argument in main too.
const std::vector<TableDef>& Tables()
{
    // Names are matched character by character with the source header, so the two blanks in "Tipo
    // di  Palla" must stand there as well.
    static const std::vector<TableDef> tables{
        {"CartucceCarabina",
         {{"Calibro", false}, {"Marca", false}, {"Tipo di palla", false}, {"Diam", true},
          {"peso", true}, {"V0", true}, {"V100", true}, {"V200", true}, {"V300", true}},
         {{"calibro", "Calibro"}, {"marca", "Marca"}}},
        {"CartuccePistola",
         {{"Calibro", false}, {"Marca", false}, {"Tipo di  Palla", false}, {"Diam", true},
          {"peso", true}, {"V0", true}, {"V25", true}, {"V50", true}, {"V75", true}},
         {{"calibro", "Calibro"}, {"marca", "Marca"}}},
        {"Diametri",
         {{"Calibro", false}, {"Diametro mm", true}, {"Diametro Pollici", true}},
         {{"Calibro", "Calibro"}, {"Diametro Pollici", "Diametro Pollici"}}},
        {"Ricarica",
         {{"Denominazione", false}, {"Marca palla", false}, {"Tipo palla", false},
          {"Diametro palla in Pollici", true}, {"Peso Palla in Grani", true},
          {"Marca Polvere", false}, {"Tipo Polvere", false}, {"Dose Min Grani", true},
          {"Dose MAX Grani", true}, {"Velocità m/s", true}, {"Pressione Bar", true},
          {"Tipo innesco", false}},
         {{"Denominazione calibro", "Denominazione"}, {"Marca Polvere", "Marca Polvere"}}},
    };
    return tables;
}

const QString IndexCatalogue = QString::fromUtf8(database::IndexCatalogueTable);

// Makes an SQL identifier of any name. Names such as Velocità m/s hold blanks and a slash and
// would not parse bare; a double quote inside the name is doubled, so a"b becomes "a""b".
QString Quoted(const QString& identifier)
{
    QString doubled = identifier;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Number text as the windows read it: a decimal comma and never a point, which ParseNumber
// would take for a thousands separator.
bool IsNumberText(const std::string& text)
{
    // "0,308" passes. "2.800" is refused for its point, and a cell with a blank is refused as
    // well, whatever ParseNumber makes of them.
    return ParseNumber(text).has_value() && text.find('.') == std::string::npos
           && text.find(' ') == std::string::npos;
}

bool Run(QSqlQuery& query, const QString& sql)
{
    if (query.exec(sql)) {
        return true;
    }
    std::cerr << sql.toStdString() << ": " << query.lastError().text().toStdString() << '\n';
    return false;
}

bool CreateSchema(QSqlDatabase& db)
{
    QSqlQuery query(db);
    for (const auto& table : Tables()) {
        // The inserts leave ID out, so SQLite numbers the rows from 1 in the order of the source.
        QStringList columns{QStringLiteral("\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT")};
        for (const auto& field : table.fields) {
            // TEXT keeps "150" as the text it is; a numeric column type would turn it into a
            // number.
            columns << Quoted(QString::fromUtf8(field.name)) + QStringLiteral(" TEXT");
        }
        const QString name = QString::fromUtf8(table.name);
        const QString create = QStringLiteral("CREATE TABLE %1 (%2)");
        // The form of arg() with two strings fills both places in one pass, so a percent sign in a
        // name would not be taken for a place marker.
        if (!Run(query, create.arg(Quoted(name), columns.join(", ")))) {
            return false;
        }
        for (const auto& index : table.indexes) {
            const QString field = QString::fromUtf8(index.field);
            // Index names must be unique in the whole SQLite file, and both cartridge tables have
            // a "calibro". The table name in front tells them apart, as in
            // CartucceCarabina_calibro.
            const QString sqliteName = name + QLatin1Char('_') + QString::fromUtf8(index.name);
            // NOCASE makes the index order ignore the case of ASCII letters; accented letters
            // still differ by case.
            if (!Run(query, QStringLiteral("CREATE INDEX %1 ON %2 (%3 COLLATE NOCASE)")
                                .arg(Quoted(sqliteName), Quoted(name), Quoted(field)))) {
                return false;
            }
        }
    }
    // Leads from a table and the index name the windows set to the field and the real SQLite
    // index. The primary key refuses the same index name twice in one table.
    const QString create = QStringLiteral(
        "CREATE TABLE %1 (\"Tabella\" TEXT NOT NULL, \"Indice\" TEXT NOT NULL, \"Campo\" TEXT "
        "NOT NULL, \"Indice SQLite\" TEXT NOT NULL, PRIMARY KEY (\"Tabella\", \"Indice\"))");
    return Run(query, create.arg(Quoted(IndexCatalogue)));
}

bool FillCatalogue(QSqlDatabase& db)
{
    QSqlQuery insert(db);
    // The values go in by position, so the binds below must follow the column order of the CREATE
    // TABLE in CreateSchema.
    insert.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)")
                       .arg(Quoted(IndexCatalogue)));
    for (const auto& table : Tables()) {
        for (const auto& index : table.indexes) {
            const QString name = QString::fromUtf8(table.name);
            insert.addBindValue(name);
            insert.addBindValue(QString::fromUtf8(index.name));
            insert.addBindValue(QString::fromUtf8(index.field));
            // Must be put together exactly as in CreateSchema, or the catalogue would name an
            // index that does not exist.
            insert.addBindValue(name + QLatin1Char('_') + QString::fromUtf8(index.name));
            if (!insert.exec()) {
                std::cerr << insert.lastError().text().toStdString() << '\n';
                return false;
            }
        }
    }
    return true;
}

// Copies one source into its table and stops at the first bad cell or failed insert. Rows inserted
// before that stay uncommitted, because Build commits only after every table has succeeded.
bool FillTable(QSqlDatabase& db, const TableDef& table, const std::string& path)
{
    std::string error;
    const auto source = database::ReadCsvTable(path, error);
    if (!source) {
        std::cerr << error << '\n';
        return false;
    }
    std::vector<std::size_t> columns;
    QStringList names;
    QStringList marks;
    for (const auto& field : table.fields) {
        // Columns are found by name, so their order in the source is free and extra ones are
        // simply not copied. The entry at position f in columns belongs to field f of the table.
        const auto column = source->column(field.name);
        if (!column) {
            std::cerr << path << ": no column " << field.name << '\n';
            return false;
        }
        columns.push_back(*column);
        names << Quoted(QString::fromUtf8(field.name));
        marks << QStringLiteral("?");
    }
    QSqlQuery insert(db);
    const QString tableName = Quoted(QString::fromUtf8(table.name));
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tableName, names.join(", "), marks.join(", ")));
    for (std::size_t r = 0; r < source->rows.size(); ++r) {
        const auto& row = source->rows[r];
        for (std::size_t f = 0; f < table.fields.size(); ++f) {
            const std::string& cell = row[columns[f]];
            if (table.fields[f].numeric && !cell.empty() && !IsNumberText(cell)) {
                // The row number counts data rows from 1, without the header and blank lines, so
                // it is not the line number in the file.
                std::cerr << path << ": row " << r + 1 << ", " << table.fields[f].name << " \""
                          << cell << "\" is not a number with a decimal comma\n";
                return false;
            }
            // A QVariant without a value is bound as NULL. Empty cells skip the number check
            // above, so a missing figure does not fail the build.
            insert.addBindValue(cell.empty() ? QVariant() : QVariant(Q(cell)));
        }
        if (!insert.exec()) {
            std::cerr << path << ": row " << r + 1 << ": "
                      << insert.lastError().text().toStdString() << '\n';
            return false;
        }
    }
    return true;
}

// Does all the work in one transaction and expects one source for each entry of Tables(), in the
// same order. After a failure the later steps are skipped, and closing without a commit drops what
// was written.
bool Build(const QString& output, const std::vector<std::string>& sources)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
    db.setDatabaseName(output);
    if (!db.open()) {
        std::cerr << output.toStdString() << ": " << db.lastError().text().toStdString() << '\n';
        return false;
    }
    bool ok = db.transaction() && CreateSchema(db) && FillCatalogue(db);
    for (std::size_t i = 0; ok && i < Tables().size(); ++i) {
        ok = FillTable(db, Tables()[i], sources[i]);
    }
    ok = ok && db.commit();
    db.close();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's SQL drivers need an application object to exist before the connection is opened.
    QCoreApplication app(argc, argv);
    if (argc != 6) {
        std::cerr << "usage: pendravo_make_database OUTPUT CARABINA PISTOLA DIAMETRI RICARICA\n";
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    // The build goes into a side file, so a failed one leaves the existing output as it was.
    const QString partial = output + QStringLiteral(".partial");
    // A file left from an interrupted run could already hold the tables, and CREATE TABLE would
    // then fail.
    QFile::remove(partial);
    const bool ok = Build(partial, {argv[2], argv[3], argv[4], argv[5]});
    // Stands outside Build because Qt wants no database handle or query on the connection still
    // alive when it is removed; here they have all gone out of scope.
    QSqlDatabase::removeDatabase(QStringLiteral("build"));
    if (!ok) {
        QFile::remove(partial);
        return 1;
    }
    // QFile::rename does not replace an existing file, so the old output has to go first.
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::cerr << output.toStdString() << ": cannot be written\n";
        return 1;
    }
    return 0;
}
