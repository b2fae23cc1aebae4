#pragma once

// The two editable tables of the cartridge database, added by the tests to the small database of
// database_fixture.h: a few bullet diameters (a designation in two spellings, an inch key written
// "0,40", a row without its inch diameter, one without its millimetres) and a few reloading rows,
// with their named indexes. Every field but the record number is declared TEXT, as in the file
// that comes with the program; "Dose Min Grani" is declared REAL, to show a number field.

#include "database_fixture.h"

inline bool AddEditableTables(const QString& path)
{
    const QString name = QStringLiteral("editable-fixture");
    bool ok = true;
    {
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
        run(QStringLiteral("CREATE TABLE \"Diametri\" (\"ID\" INTEGER PRIMARY KEY "
                           "AUTOINCREMENT, \"Calibro\" TEXT, \"Diametro mm\" TEXT, "
                           "\"Diametro Pollici\" TEXT)"));
        const auto insert = [&](const char* table, const char* values) {
            run(QStringLiteral("INSERT INTO \"%1\" VALUES (NULL, %2)")
                    .arg(QString::fromUtf8(table), QString::fromUtf8(values)));
        };
        for (const char* row :
             {"'308 Winchester', '7,82', '0,308'", "'9 x 19 mm Luger', '9,02', '0,355'",
              "'10 mm Auto', '10,16', '0,40'", "'Senza pollici', '5,00', NULL",
              "'Senza millimetri', NULL, '0,224'", "'308 WINCHESTER', '7,83', '0,308'"})
            insert("Diametri", row);
        run(QStringLiteral(
            "CREATE TABLE \"Ricarica\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, "
            "\"Denominazione\" TEXT, \"Marca palla\" TEXT, \"Tipo palla\" TEXT, "
            "\"Diametro palla in Pollici\" TEXT, \"Peso Palla in Grani\" TEXT, \"Marca Polvere\" "
            "TEXT, \"Tipo Polvere\" TEXT, \"Dose Min Grani\" REAL, \"Dose MAX Grani\" TEXT, "
            "\"Velocità m/s\" TEXT, \"Pressione Bar\" TEXT, \"Tipo innesco\" TEXT)"));
        for (const char* row :
             {"'308 Winchester', 'Sierra', 'HPBT', '0,308', '168', 'Hodgdon', 'Varget', 41.5, "
              "'44', '', '', 'Large Rifle'",
              "'223 Remington', 'Hornady', 'V-MAX', '0,224', '55', 'Vihtavuori', 'N133', NULL, "
              "NULL, NULL, NULL, 'Small Rifle'",
              "'30-06 Springfield', 'Nosler', 'Partition', '0,308', '180', 'hodgdon', 'H4350', "
              "NULL, NULL, NULL, NULL, 'Large Rifle'"})
            insert("Ricarica", row);
        const std::pair<const char*, const char*> indexes[] = {
            {"'Diametri', 'Calibro', 'Calibro'", "Diametri_Calibro"},
            {"'Diametri', 'Diametro Pollici', 'Diametro Pollici'", "Diametri_Pollici"},
            {"'Ricarica', 'Denominazione calibro', 'Denominazione'", "Ricarica_Denominazione"},
            {"'Ricarica', 'Marca Polvere', 'Marca Polvere'", "Ricarica_Polvere"}};
        for (const auto& [entry, sqliteName] : indexes)
            run(QStringLiteral("INSERT INTO \"pendravo_indici\" VALUES (%1, '%2')")
                    .arg(QString::fromUtf8(entry), QString::fromUtf8(sqliteName)));
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The text of one field of one record as the file holds it.
inline QString StoredText(const QString& path, const QString& table, const QString& field, int id)
{
    const QString name = QStringLiteral("stored-text");
    QString text;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"ID\" = ?").arg(field, table));
        query.addBindValue(id);
        if (query.exec() && query.next())
            text = query.value(0).isNull() ? QStringLiteral("(null)") : query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return text;
}
