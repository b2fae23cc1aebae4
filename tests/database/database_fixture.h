/*
 * Writes a small SQLite file for tests that search cartridges, through a named connection that is
 * removed again before the return. The statements share one query and one ok flag: after a failed
 * open or statement the later ones are not executed and the caller gets false. The path should
 * name a new file, since CREATE TABLE fails when the table exists. Records are numbered in the
 * order of the inserts, rifle 1 to 6 and pistol 1 to 3.
 */
#pragma once

// A small cartridge database made by the tests: the two cartridge tables with a few rows chosen
// for the searches (repeated calibres, a brand in two spellings, two blanks, a missing V300),
// some numbers stored as numbers and some as text, and the catalogue of named indexes.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// WithoutCatalogue leaves out pendravo_indici, which gives a file with the cartridge rows but no
// list of named indexes.
enum class FixtureParts { Complete, WithoutCatalogue };

inline bool MakeFixtureDatabase(const QString& path, FixtureParts parts = FixtureParts::Complete)
{
    const QString name = QStringLiteral("fixture");
    bool ok = true;
    {
        // The inner block ends the life of db and query before removeDatabase, as Qt requires: a
        // connection still in use would bring a warning and leave its queries invalid.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        const auto run = [&](const QString& sql) {
            if (ok && !query.exec(sql)) {
                qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
                ok = false;
            }
        };
        // The leading NULL lets SQLite give the next ID. Nine values make nine marks, which with
        // the NULL match the ten columns; a shorter list would be refused.
        const auto insert = [&](const QString& table, const std::vector<QVariant>& values) {
            QStringList marks;
            for (std::size_t i = 0; i < values.size(); ++i)
                marks << QStringLiteral("?");
            // A table name cannot be a bound parameter, so it goes into the text. The values are
            // bound and keep their type: 150 stays an integer and "150" a text.
            query.prepare(QStringLiteral("INSERT INTO \"%1\" VALUES (NULL, %2)")
                              .arg(table, marks.join(", ")));
            for (const QVariant& value : values)
                query.addBindValue(value);
            if (ok && !query.exec()) {
                qWarning("%s", qPrintable(query.lastError().text()));
                ok = false;
            }
        };
        // Fields without a declared type keep each value as it is given: number or text.
        run(QStringLiteral("CREATE TABLE \"CartucceCarabina\" (\"ID\" INTEGER PRIMARY KEY, "
                           "\"Calibro\", \"Marca\", \"Tipo di palla\", \"Diam\", \"peso\", "
                           "\"V0\", \"V100\", \"V200\", \"V300\")"));
        // The bullet type field has two blanks after "di" here and one in the rifle table, so one
        // quoted name does not fit both.
        run(QStringLiteral("CREATE TABLE \"CartuccePistola\" (\"ID\" INTEGER PRIMARY KEY, "
                           "\"Calibro\", \"Marca\", \"Tipo di  Palla\", \"Diam\", \"peso\", "
                           "\"V0\", \"V25\", \"V50\", \"V75\")"));
        const QString rifle = QStringLiteral("CartucceCarabina");
        insert(rifle, {"308 Winchester", "Remington", "Core-Lokt", 0.308, 150, 2820, 2533, 2263,
                       QVariant()});
        insert(rifle, {"223 Remington", "Norma", "FMJ", 0.224, 55, "3240", "2750", "2300",
                       "1910"});
        insert(rifle, {"308 winchester", "Sako", "Hammerhead", "0,308", "180", "2600", "2370",
                       "2150", "1940"});
        insert(rifle, {"22 Hornet", "remington", "HP", "0,224", "45", "2690", "2042", "1502",
                       "1128"});
        insert(rifle, {"7,5 x 55  Swiss", "RWS", "TMR", "0,308", "167", "2690", "2460", "2240",
                       "2030"});
        insert(rifle, {"308 Winchester", "Federal", "Fusion", "0,308", "150", "2820", "2533",
                       "2263", "2009"});
        const QString pistol = QStringLiteral("CartuccePistola");
        insert(pistol, {"9 mm Luger", "Fiocchi", "FMJ", "0,355", "115", "1180", "1100", "1035",
                        "980"});
        insert(pistol, {"45 ACP", "Remington", "JHP", "0,451", "230", "835", "816", "800",
                        "785"});
        insert(pistol, {"9 mm Luger", "Geco", "FMJ", "0,355", "124", "1150", "1100", "1050",
                        "1000"});
        if (parts == FixtureParts::Complete) {
            run(QStringLiteral("CREATE TABLE \"pendravo_indici\" (\"Tabella\", \"Indice\", "
                               "\"Campo\", \"Indice SQLite\")"));
            // One arg call fills both places of %1, so the first rifle entry names the index
            // CartucceCarabina_calibro.
            for (const QString& table : {rifle, pistol}) {
                run(QStringLiteral("INSERT INTO \"pendravo_indici\" VALUES ('%1', 'calibro', "
                                   "'Calibro', '%1_calibro')").arg(table));
                run(QStringLiteral("INSERT INTO \"pendravo_indici\" VALUES ('%1', 'marca', "
                                   "'Marca', '%1_marca')").arg(table));
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
