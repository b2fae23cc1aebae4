#pragma once

// Small SQLite files made by the tests, and the truth read back from them with plain SQL.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>

// Creates the file at path by running the statements on it.
inline void MakeDatabase(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("fixture"));
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot make %s", qPrintable(path));
        QSqlQuery query(db);
        for (const QString& statement : statements) {
            if (!query.exec(statement))
                qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

// Each row of the query as its values joined by "|"; a NULL shows as "NULL".
inline QStringList Rows(const QString& path, const QString& sql)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("truth"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            qFatal("cannot read %s", qPrintable(path));
        QSqlQuery query(db);
        if (!query.exec(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
            rows << values.join(QLatin1Char('|'));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("truth"));
    return rows;
}

// A cartridge table as the program's own: an auto-number ID and text fields.
inline const QStringList& CartridgeTable()
{
    static const QStringList statements = {
        QStringLiteral("CREATE TABLE \"Cartucce\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "\"Calibro\" TEXT, \"Marca\" TEXT, \"Diam\" TEXT)"),
        QStringLiteral("INSERT INTO \"Cartucce\" (\"Calibro\", \"Marca\", \"Diam\") VALUES "
                       "('308 Winchester', 'Norma', '0,308'), ('22 Hornet', 'RWS', NULL)"),
    };
    return statements;
}
