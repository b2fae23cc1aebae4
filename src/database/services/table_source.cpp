/*
 * Loads one SQLite table completely into memory as display texts and serves it by position through
 * an order vector, so sorting rearranges integers and not rows. Opening and re-reading go through
 * requery(), which replaces rows, fields, types and order together and then announces the first
 * record. Edits typed into the current record wait in m_pending; setCurrent(), setIndex() and
 * requery() flush them before the position or the order changes, because the flush finds its row
 * through m_current and m_order. Reads and writes each open their own connection, and a failure
 * travels back as a text, with the empty text meaning success.
 */
#include "database/services/table_source.h"

#include "core/numbers.h"
#include "database/field_values.h"
#include "database/index_catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace {

// Makes a name usable as an SQL identifier, since names cannot be bound like values. Inner quotes
// are doubled: Nome "A" becomes "Nome ""A""", which SQLite reads back as the same name.
QString Quoted(const QString& identifier)
{
    QString doubled = identifier;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// Numbers as a box shows them, whatever type the file gives the field.
QString TextOf(const QVariant& value)
{
    // NULL has to be caught first, so that a missing value becomes the empty text and not the 0
    // that a numeric conversion would give.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double: {
        const double number = value.toDouble();
        // Infinities and NaN have no text to show, so they come out empty like a missing value.
        return std::isfinite(number) ? QString::fromStdString(NumberToText(number)) : QString();
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

// Turns a converted value into what the driver binds. When none of the three types is held, the
// invalid QVariant at the end is bound as NULL.
QVariant BoundValue(const database::StoredValue& value)
{
    // The cast matters where std::int64_t is long: QVariant has no constructor for that type and
    // the call would be ambiguous.
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return qlonglong(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    return {};
}

// Qt keeps connections in a registry by name, and adding one under a name in use replaces the old
// one. The atomic counter gives each connection its own name, TableSource-0 and then
// TableSource-1, even when several sources work at once.
QString ConnectionName()
{
    static std::atomic<int> next{0};
    return QStringLiteral("TableSource-%1").arg(next++);
}

// A file that is not there, or whose header is not SQLite's, is refused before the driver sees
// it: the driver would create a missing file and read an empty one as an empty database.
QString CheckFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("il file non esiste.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("il file non si può leggere (%1).").arg(file.errorString());
    // The header is 15 characters and a closing zero byte. The explicit length keeps that zero in
    // the comparison, and a file shorter than 16 bytes fails too because read() returns fewer
    // bytes.
    if (file.read(16) != QByteArray("SQLite format 3\0", 16))
        return QStringLiteral("il file non è un database di Pendravo.");
    return {};
}

// One short-lived connection per reading or writing, so that nothing holds the file afterwards.
class Connection
{
public:
    // Opens at once and keeps any failure in m_error, so callers must look at error() before they
    // use db(). The local handle goes out of scope here; later users fetch the connection again by
    // its name.
    Connection(const QString& path, bool writable, int busyTimeoutMs) : m_name(ConnectionName())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;").arg(busyTimeoutMs);
        if (writable) {
            // mode=rw opens an existing file only.
            QUrl url = QUrl::fromLocalFile(path);
            url.setQuery(QStringLiteral("mode=rw"));
            db.setDatabaseName(url.toString());
            options += QStringLiteral("QSQLITE_OPEN_URI");
        } else {
            // Readers take the plain path with the read-only option, which also keeps SQLite from
            // creating the file.
            db.setDatabaseName(path);
            options += QStringLiteral("QSQLITE_OPEN_READONLY");
        }
        db.setConnectOptions(options);
        if (!db.open())
            m_error = db.lastError().text();
    }
    ~Connection()
    {
        // Qt wants no handle or query alive when a connection is removed. The temporary handle
        // dies at the end of this statement, and callers declare their QSqlQuery after the
        // Connection, so it is destroyed first. The false stops Qt from reopening a connection
        // that failed to open.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[nodiscard]] QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    [[nodiscard]] const QString& error() const { return m_error; }

private:
    QString m_name;
    QString m_error;
};

} // namespace

// The named indexes of a table: name and key field. A file without the catalogue has none.
std::vector<TableSource::IndexEntry> TableSource::readCatalogue(QSqlQuery& query,
                                                                const QString& table)
{
    // A statement that cannot be prepared, as when the catalogue table is absent, leaves the list
    // empty and reports nothing here; missingPart() then names the index that was asked for.
    std::vector<IndexEntry> indexes;
    const QString select = QStringLiteral(
        "SELECT \"Indice\", \"Campo\" FROM %1 WHERE \"Tabella\" = ? COLLATE NOCASE");
    if (query.prepare(select.arg(Quoted(QString::fromUtf8(database::IndexCatalogueTable))))) {
        query.addBindValue(table);
        if (query.exec()) {
            while (query.next())
                indexes.push_back({query.value(0).toString(), query.value(1).toString()});
        }
    }
    // Releases the result so that the caller can go on with the same query object.
    query.finish();
    return indexes;
}

TableSource::TableSource(QObject* parent) : QObject(parent) {}

QString TableSource::open(const QString& path, const Request& request, int busyTimeoutMs)
{
    // The path, request and timeout are kept because later re-reads and stores open their own
    // connections from them.
    m_path = path;
    m_request = request;
    m_busyTimeoutMs = busyTimeoutMs;
    return requery();
}

// The order of steps matters: held edits are written while the old rows still exist, then the rows
// are replaced, then the order is rebuilt, and only then is a record made current.
QString TableSource::requery()
{
    storeBeforeMove();
    const QString error = read();
    m_open = error.isEmpty();
    if (!m_open) {
        // A failed read may leave the earlier rows, or new fields without rows. Clearing all four
        // keeps them in step, so the source is truly empty and rowCount() is 0.
        m_fields.clear();
        m_rows.clear();
        m_indexes.clear();
        m_types.clear();
    }
    m_keyColumn = -1;
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    setOrder(std::move(order));
    // -2 is a value setCurrent() never stores, so its test for an unchanged position cannot match.
    // Even an empty table, where the new position is -1, is announced.
    m_current = -2;  // the same position may now hold another record: always announce it
    moveFirst();
    return error;
}

// Gathers everything in locals and hands it to the members at the end; on an early return
// requery() does the clearing.
QString TableSource::read()
{
    if (const QString refused = CheckFile(m_path); !refused.isEmpty())
        return refused;
    const Connection connection(m_path, false, m_busyTimeoutMs);
    if (!connection.error().isEmpty())
        return connection.error();
    std::vector<Row> rows;
    std::vector<IndexEntry> indexes;
    QStringList fields;
    std::vector<FieldType> types;
    {
        QSqlQuery query(connection.db());
        // The lookup ignores ASCII letter case and accepts tables only, so a view of that name
        // counts as missing. It also yields the name as the file spells it, used for the
        // statements below.
        if (!query.prepare(QStringLiteral("SELECT \"name\" FROM \"sqlite_master\" WHERE "
                                          "\"type\" = 'table' AND \"name\" = ? COLLATE NOCASE")))
            return query.lastError().text();
        query.addBindValue(m_request.table);
        if (!query.exec())
            return query.lastError().text();
        if (!query.next())
            return QStringLiteral("manca la tabella \"%1\".").arg(m_request.table);
        const QString table = query.value(0).toString();
        query.finish();

        if (!m_request.indexes.isEmpty())
            indexes = readCatalogue(query, table);

        // Column 0 is the row id, which later updates need to find the record; the table's own
        // fields start at column 1. Result column 3 therefore becomes text 2.
        const QString select = QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid");
        if (!query.exec(select.arg(Quoted(table))))
            return query.lastError().text();
        const QSqlRecord record = query.record();
        for (int i = 1; i < record.count(); ++i)
            fields << record.fieldName(i);
        while (query.next()) {
            Row row{query.value(0).toLongLong(), {}};
            row.texts.reserve(record.count() - 1);
            for (int i = 1; i < record.count(); ++i)
                row.texts << TextOf(query.value(i));
            rows.push_back(std::move(row));
        }
        // next() returns false both at the end of the rows and on an error, so only this test
        // keeps a partly read table from passing as a whole one.
        if (query.lastError().isValid())
            return query.lastError().text();
        query.finish();

        if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Quoted(table))))
            return query.lastError().text();
        types.resize(std::size_t(fields.size()));
        while (query.next()) {
            // In table_info, column 1 is the name, 2 the declared type and 5 the place in the
            // primary key, 0 for none. Types are matched by name, so they share the column numbers
            // of the fields. Only the exact type INTEGER makes a key the row id in SQLite, so a
            // key declared INT is not marked.
            const int at = int(fields.indexOf(query.value(1).toString()));
            if (at >= 0)
                types[std::size_t(at)] = {query.value(2).toString(),
                                          query.value(5).toInt() > 0
                                              && query.value(2).toString().compare(
                                                     QLatin1String("INTEGER"),
                                                     Qt::CaseInsensitive) == 0};
        }
    }
    // The fields are set before the check because missingPart() looks them up through column(),
    // which searches m_fields.
    m_fields = fields;
    if (const QString missing = missingPart(indexes); !missing.isEmpty())
        return missing;
    m_rows = std::move(rows);
    m_indexes = std::move(indexes);
    m_types = std::move(types);
    return {};
}

// What the window relies on and the file lacks, as the reason for the message.
QString TableSource::missingPart(const std::vector<IndexEntry>& indexes) const
{
    for (const QString& field : m_request.fields) {
        if (column(field) < 0)
            return QStringLiteral("manca il campo \"%1\" nella tabella \"%2\".")
                .arg(field, m_request.table);
    }
    for (const QString& name : m_request.indexes) {
        const auto found = std::find_if(indexes.begin(), indexes.end(), [&](const IndexEntry& e) {
            return e.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        // An index counts as present only if its key field is in the table as well, because
        // sorting by it needs that column.
        if (found == indexes.end() || column(found->field) < 0)
            return QStringLiteral("manca l'indice \"%1\" della tabella \"%2\".")
                .arg(name, m_request.table);
    }
    return {};
}

// The number returned here also indexes a row's texts and m_types, and is the key in m_pending.
int TableSource::column(const QString& field) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TableSource::text(int position, const QString& field) const
{
    const int c = column(field);
    if (position < 0 || position >= rowCount() || c < 0)
        return {};
    // A held edit hides the stored text, but only for the current record.
    if (position == m_current) {
        if (const auto held = m_pending.find(c); held != m_pending.end())
            return held->second;
    }
    // Two steps: with m_order {2, 0, 1}, position 0 shows m_rows[2].
    return m_rows[std::size_t(m_order[std::size_t(position)])].texts[c];
}

QString TableSource::currentText(const QString& field) const
{
    return text(m_current, field);
}

// Positions outside the rows mean no record. Choosing the current position again does nothing, so
// it neither announces a move nor writes the held edits.
void TableSource::setCurrent(int position)
{
    if (position < 0 || position >= rowCount())
        position = -1;
    if (position == m_current)
        return;
    // Must come before m_current changes, or the held edits would be written to the record being
    // moved to.
    storeBeforeMove();
    m_current = position;
    emit currentChanged(position);
}

void TableSource::setOrder(std::vector<int> order)
{
    m_order = std::move(order);
    emit rowsReset();
}

bool TableSource::setIndex(const QString& name)
{
    const auto found = std::find_if(m_indexes.begin(), m_indexes.end(), [&](const IndexEntry& e) {
        return e.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (found == m_indexes.end())
        return false;
    const int keyColumn = column(found->field);
    if (keyColumn < 0)
        return false;
    // Stored before sorting, since a held edit may change the very key that is sorted on.
    storeBeforeMove();
    // The row's place in m_rows survives the sort while its position does not. With no current
    // record the -1 is not found in the new order and stays no record.
    const int currentRow = m_current >= 0 ? m_order[std::size_t(m_current)] : -1;
    m_keyColumn = keyColumn;
    // Equal keys stay in the table's own order.
    std::vector<QString> folded;
    folded.reserve(m_rows.size());
    for (const Row& row : m_rows)
        folded.push_back(row.texts[keyColumn].toCaseFolded());
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting starts from the row id order and is stable, so ties keep it. Keys beta, Alfa, ALFA
    // give the order {1, 2, 0}, and a current record at position 0 moves to 2. Keys compare as
    // text, so 10 comes before 9.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return folded[std::size_t(a)] < folded[std::size_t(b)]; });
    setOrder(std::move(order));
    m_current = -2;
    const auto at = std::find(m_order.begin(), m_order.end(), currentRow);
    setCurrent(at == m_order.end() ? -1 : int(at - m_order.begin()));
    return true;
}

bool TableSource::seekEqual(const QString& key)
{
    // A miss leaves no current record but moves nothing: the bound boxes keep their texts until
    // the list moves, so they never pass through the empty text.
    if (m_keyColumn < 0) {
        m_current = -1;
        return false;
    }
    const QString folded = key.toCaseFolded();
    const auto keyOf = [&](int row) {
        return m_rows[std::size_t(row)].texts[m_keyColumn].toCaseFolded();
    };
    // A binary search for the first key not smaller than the one sought. It relies on the order
    // setIndex() made and must fold case in the same way.
    const auto at = std::partition_point(m_order.begin(), m_order.end(),
                                         [&](int row) { return keyOf(row) < folded; });
    // The place found may hold a larger key: seeking "b" among alfa and beta stops at beta, which
    // is still a miss.
    if (at == m_order.end() || keyOf(*at) != folded) {
        m_current = -1;
        return false;
    }
    setCurrent(int(at - m_order.begin()));
    return true;
}

void TableSource::moveFirst()
{
    setCurrent(rowCount() > 0 ? 0 : -1);
}

// Writes at once, without passing through the held edits, and emits no signal. A text equal to the
// one in memory returns success without opening the file.
QString TableSource::store(const QString& field, const QString& value)
{
    const int c = column(field);
    if (!m_request.editable || m_current < 0 || c < 0)
        return QStringLiteral("nessun record da aggiornare.");
    Row& row = m_rows[std::size_t(m_order[std::size_t(m_current)])];
    if (row.texts[c] == value)
        return {};
    if (const QString refused = CheckFile(m_path); !refused.isEmpty())
        return refused;
    const Connection connection(m_path, true, m_busyTimeoutMs);
    if (!connection.error().isEmpty())
        return connection.error();
    QSqlQuery query(connection.db());
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                           .arg(Quoted(m_request.table), Quoted(m_fields[c]))))
        return query.lastError().text();
    // An empty text is stored as NULL, matching how TextOf() shows NULL. Other values are bound as
    // text, and SQLite applies the column's type affinity.
    query.addBindValue(value.isEmpty() ? QVariant() : QVariant(value));
    query.addBindValue(row.rowid);
    if (!query.exec())
        return query.lastError().text();
    row.texts[c] = value;
    return {};
}

// The record number is excluded because it is the row id by which updates find the record.
bool TableSource::isEditable(const QString& field) const
{
    const int c = column(field);
    return m_request.editable && c >= 0 && !m_types[std::size_t(c)].key;
}

bool TableSource::edit(int position, const QString& field, const QString& value)
{
    if (position < 0 || position != m_current || !isEditable(field))
        return false;
    // Typing again in the same field replaces the held text. Nothing is checked against the
    // field's type until the edit is stored.
    m_pending[column(field)] = value;
    emit rowChanged(position);
    return true;
}

// A failed store is announced but does not stop the move that called for it.
void TableSource::storeBeforeMove()
{
    if (const QString failure = storePending(); !failure.isEmpty())
        emit storeFailed(failure);
}

QString TableSource::storePending()
{
    if (m_pending.empty() || m_current < 0) {
        m_pending.clear();
        return {};
    }
    // The edits leave m_pending before anything is written, so text() shows the row itself when
    // rowChanged goes out, and a refused edit is not tried again at the next move. The clear() is
    // needed because a moved-from map has no guaranteed content.
    const std::map<int, QString> changes = std::move(m_pending);
    m_pending.clear();
    Row& row = m_rows[std::size_t(m_order[std::size_t(m_current)])];
    const QString failure = writeRow(row, changes);
    if (!failure.isEmpty())
        readBack(row);
    // Sent after success too, since the stored value may read differently from what was typed.
    emit rowChanged(m_current);
    return failure;
}

// All the changes of the record in one statement, so that it is stored whole or not at all.
QString TableSource::writeRow(Row& row, const std::map<int, QString>& changes)
{
    QStringList assignments;
    QVariantList values;
    std::vector<std::pair<int, QString>> shown;
    for (const auto& [c, text] : changes) {
        // A field typed back to its old text is left out, and if that was the only one the file is
        // not opened.
        if (row.texts[c] == text)
            continue;
        const FieldType& type = m_types[std::size_t(c)];
        const database::FieldInfo field{m_fields[c].toStdString(), type.declared.toStdString(),
                                        type.key};
        const database::Converted converted = database::ValueForCell(field, text.toStdString());
        // Conversion of all fields comes before the file is opened, so one refused text means none
        // of the others is written.
        if (!converted.value)
            return QString::fromStdString(converted.refusal);
        values << BoundValue(*converted.value);
        assignments << Quoted(m_fields[c]) + QStringLiteral(" = ?");
        // The text to show is made from the converted value, and is put aside until the update has
        // succeeded.
        shown.emplace_back(
            c, QString::fromStdString(database::ShownText(*converted.value).value_or("")));
    }
    if (assignments.isEmpty())
        return {};
    if (const QString refused = CheckFile(m_path); !refused.isEmpty())
        return refused;
    const Connection connection(m_path, true, m_busyTimeoutMs);
    if (!connection.error().isEmpty())
        return connection.error();
    QSqlQuery query(connection.db());
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                           .arg(Quoted(m_request.table), assignments.join(QStringLiteral(", ")))))
        return query.lastError().text();
    // Values are bound in the order of their assignments, with the row id last for the WHERE
    // clause.
    for (const QVariant& value : values)
        query.addBindValue(value);
    query.addBindValue(row.rowid);
    if (!query.exec())
        return query.lastError().text();
    // An UPDATE that matches no row is not an error in SQL, so a record deleted in the meantime
    // shows only in this count.
    if (query.numRowsAffected() < 1)
        return QStringLiteral("il record non si trova più nel database.");
    for (const auto& [c, text] : shown)
        row.texts[c] = text;
    return {};
}

// After a failed store the record shows what the file holds; when even reading fails it shows
// the values read at opening, which the failed store left as they were.
void TableSource::readBack(Row& row)
{
    if (!CheckFile(m_path).isEmpty())
        return;
    const Connection connection(m_path, false, m_busyTimeoutMs);
    if (!connection.error().isEmpty())
        return;
    QSqlQuery query(connection.db());
    const QString select = QStringLiteral("SELECT * FROM %1 WHERE rowid = ?");
    if (!query.prepare(select.arg(Quoted(m_request.table))))
        return;
    query.addBindValue(row.rowid);
    // Without the row id in the SELECT, result column i is field i. A different column count means
    // the table has changed since it was read, so the texts in memory are kept.
    if (!query.exec() || !query.next() || query.record().count() != m_fields.size())
        return;
    for (int i = 0; i < m_fields.size(); ++i)
        row.texts[i] = TextOf(query.value(i));
}
