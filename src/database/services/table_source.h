#pragma once

// The data source of a list window: one whole table of the cartridge database, read into memory
// when it opens, so that no statement keeps the file locked while the window stays open. It
// gives the operations the lists use: named index, seek equal with letter case ignored, move
// first, re-read and, for the editable lists, store.
//
// Every value comes out as the text a box shows: numbers with a decimal comma, a missing value
// as the empty text. The named indexes are the program's own catalogue in the file (table, index
// name, key field), since SQLite's index names are global and the lists' names repeat across
// tables.

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QSqlQuery;

class TableSource final : public QObject
{
    Q_OBJECT
public:
    // What the window relies on: the table, the fields its boxes and grid show and the indexes
    // its searches set. One of them missing fails the opening.
    struct Request
    {
        QString table;
        QStringList fields;
        QStringList indexes;
        bool editable = false;
    };

    explicit TableSource(QObject* parent = nullptr);

    // Reads the table from the file; never creates the file. On failure the source is empty, not
    // open, and the reason is returned; an empty text means success.
    QString open(const QString& path, const Request& request, int busyTimeoutMs = 2000);
    [[nodiscard]] bool isOpen() const { return m_open; }

    [[nodiscard]] int rowCount() const { return int(m_order.size()); }
    // The text of a field (name matched without regard to case) of the row at a position of the
    // current order; empty for a field or position that does not exist.
    [[nodiscard]] QString text(int position, const QString& field) const;
    // The current record's position in the current order, -1 when there is none.
    [[nodiscard]] int current() const { return m_current; }
    [[nodiscard]] QString currentText(const QString& field) const;
    void setCurrent(int position);

    // The named index becomes the current order; false when the table has no such index.
    bool setIndex(const QString& name);
    // The first record of the current index whose key equals the text, letter case ignored,
    // becomes current. No match leaves no current record, announces no move, returns false.
    bool seekEqual(const QString& key);
    void moveFirst();
    // Reads the table again: back to the table's own order at its first record, index dropped.
    QString requery();

    // Editable sources: writes one field of the current record to the file and to the source.
    QString store(const QString& field, const QString& value);

    // Editable sources, as the grids and boxes of the editable lists use them: a change typed
    // into the current record is held, and shown by text(), until another record becomes
    // current, the table is ordered or read anew, or storePending() is called (the window
    // closes). It is stored in the type the table declares for the field. False when the
    // position is not the current record or the field cannot be changed (the record number).
    bool edit(int position, const QString& field, const QString& value);
    [[nodiscard]] bool isEditable(const QString& field) const;
    // Writes the held change of the current record. On failure nothing of it is written, the
    // record is read back from the file and the reason is returned; empty when stored or when
    // nothing was held.
    QString storePending();

signals:
    // The rows or their order changed (the grid re-reads everything).
    void rowsReset();
    // Another record, or none, became current.
    void currentChanged(int position);
    // The texts of one row changed: an edit, a store or a read-back.
    void rowChanged(int position);
    // A held change that could not be stored when another record became current.
    void storeFailed(const QString& reason);

private:
    struct Row
    {
        qint64 rowid = 0;
        QStringList texts;
    };

    struct IndexEntry
    {
        QString name;
        QString field;
    };

    QString read();
    void storeBeforeMove();
    QString writeRow(Row& row, const std::map<int, QString>& changes);
    void readBack(Row& row);
    static std::vector<IndexEntry> readCatalogue(QSqlQuery& query, const QString& table);
    [[nodiscard]] QString missingPart(const std::vector<IndexEntry>& indexes) const;
    [[nodiscard]] int column(const QString& field) const;
    void setOrder(std::vector<int> order);

    QString m_path;
    Request m_request;
    int m_busyTimeoutMs = 2000;
    bool m_open = false;
    QStringList m_fields;
    std::vector<Row> m_rows;
    std::vector<int> m_order;  // positions into m_rows
    std::vector<IndexEntry> m_indexes;
    int m_keyColumn = -1;  // of the current index, -1 in the table's own order
    struct FieldType
    {
        QString declared;  // the type the table declares, as written
        bool key = false;  // the record number, the table's INTEGER PRIMARY KEY
    };
    std::vector<FieldType> m_types;     // per column
    std::map<int, QString> m_pending;   // column: the held text of the current record
    int m_current = -1;
};
