/*
 * Reads and changes the tables of an SQLite file through one named Qt connection, which open()
 * must set up first and the destructor removes. Each operation asks for the table's fields anew,
 * picks a usable row id name from them and runs a statement built by the maintenance rules. Values
 * pass from QVariant to StoredValue to shown text when read, and from typed text to StoredValue to
 * a bound QVariant when written. The probe in open() is rolled back, so no transaction stays open
 * and each later change commits by itself.
 */
#include "database/services/maintenance_connection.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>

#include <algorithm>

namespace database {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The database's own message is preferred; the general text, which Qt puts together from driver
// and database parts, serves when there is none.
QString ReasonOf(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

StoredValue ValueOf(const QVariant& value)
{
    // The null test must come first: a null QVariant can still carry a type, and the switch would
    // then turn a NULL into 0 or an empty text.
    if (value.isNull())
        return std::monostate{};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return std::int64_t{value.toLongLong()};
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QByteArray:
        return Blob{};
    default:
        return value.toString().toStdString();
    }
}

QVariant Bindable(const StoredValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return QVariant(qlonglong(*integer));
    if (const auto* real = std::get_if<double>(&value))
        return QVariant(*real);
    if (const auto* text = std::get_if<std::string>(&value))
        return QVariant(Q(*text));
    // NULL and Blob both end here as an invalid QVariant, which is bound as NULL; a Blob holds no
    // bytes that could be bound.
    return QVariant();
}

// The match is exact, letter case included. The pointer leads into the caller's vector and holds
// only while that vector lives unchanged.
const FieldInfo* FindField(const std::vector<FieldInfo>& fields, const std::string& name)
{
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [&](const FieldInfo& f) { return f.name == name; });
    return it == fields.end() ? nullptr : &*it;
}

// The fields as the query returns them, with the types the table declares. Qt drops the double
// quotes from the names it reports, so the table's own names stand whenever they match in number.
std::vector<FieldInfo> FieldsOfResult(const QSqlRecord& record, int first,
                                      const std::vector<FieldInfo>& declared)
{
    // With a row id in front first is 1: three declared fields and four result columns give 4 - 1
    // = 3, so the declared list is used whole. On a different count each column is looked up by
    // name, and an unknown one gets an empty type.
    if (int(declared.size()) == record.count() - first)
        return declared;
    std::vector<FieldInfo> fields;
    for (int i = first; i < record.count(); ++i) {
        const std::string name = record.fieldName(i).toStdString();
        const FieldInfo* known = FindField(declared, name);
        fields.push_back(known ? *known : FieldInfo{name, {}, false});
    }
    return fields;
}

std::vector<std::optional<std::string>> CellsOf(const QSqlQuery& query, int first)
{
    std::vector<std::optional<std::string>> cells;
    const int count = query.record().count();
    // A NULL or BLOB still adds an empty entry, so each cell keeps the position of its field.
    for (int i = first; i < count; ++i)
        cells.push_back(ShownText(ValueOf(query.value(i))));
    return cells;
}

} // namespace

// The object's address in hexadecimal makes the name unique among living objects, so two of them
// do not share a connection.
MaintenanceConnection::MaintenanceConnection()
    : m_name(QStringLiteral("maintenance-%1").arg(quintptr(this), 0, 16))
{
}

MaintenanceConnection::~MaintenanceConnection()
{
    // Nothing is registered when open() was not called or found no file. The handle from
    // database() is a temporary that is gone before removeDatabase, as Qt requires; false keeps it
    // from reopening the file.
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
}

bool MaintenanceConnection::open(const QString& path, QString& reason)
{
    const QFileInfo file(path);
    if (!file.isFile()) {
        reason = QStringLiteral("Il file non esiste.");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    // The path goes in as a file URL, every special character escaped; mode=rw never creates.
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    url.setQuery(QStringLiteral("mode=rw"));
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    // Options count only when set before open(). Without the URI option SQLite would take the
    // whole URL for a file name; the timeout waits up to 1000 ms for another program's lock.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=1000"));
    bool usable = db.open();
    if (usable) {
        // A file that is not a database opens; its first read fails. A read-only or locked file
        // reads; a write that is taken back at once tells.
        QSqlQuery query(db);
        // The chain stops at the first failure, leaving its error in query. BEGIN IMMEDIATE asks
        // for the write lock at once, and next() places the query on the version number read
        // below.
        usable = query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))
                 && query.exec(QStringLiteral("BEGIN IMMEDIATE"))
                 && query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
        if (usable) {
            const qlonglong version = query.value(0).toLongLong();
            usable = query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        }
        if (!usable)
            reason = ReasonOf(query.lastError());
        // Runs after the reason has been taken. When BEGIN itself failed there is nothing to roll
        // back, and the error is ignored.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    } else {
        reason = ReasonOf(db.lastError());
    }
    if (!usable)
        db.close();
    return usable;
}

bool MaintenanceConnection::isOpen() const
{
    // A closed connection stays registered after a failed open(), so both tests are needed; false
    // keeps the question itself from opening it.
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

std::vector<std::string> MaintenanceConnection::listTables()
{
    std::vector<SchemaEntry> schema;
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    // A failed query leaves the schema empty, and the caller sees no tables instead of an error.
    if (query.exec(QStringLiteral("SELECT name, type FROM sqlite_master"))) {
        while (query.next())
            schema.push_back({query.value(0).toString().toStdString(),
                              query.value(1).toString().toStdString()});
    }
    return UserTables(schema);
}

std::vector<FieldInfo> MaintenanceConnection::fields(const std::string& table)
{
    std::vector<FieldInfo> fields;
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    query.prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"));
    query.addBindValue(Q(table));
    int keyFields = 0;
    if (query.exec()) {
        while (query.next()) {
            // pk is the field's place in the primary key, counted from 1, and 0 outside it.
            const bool key = query.value(2).toInt() > 0;
            keyFields += key ? 1 : 0;
            const QString type = query.value(1).toString();
            fields.push_back({query.value(0).toString().toStdString(), type.toStdString(),
                              key && type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive)
                                         == 0});
        }
    }
    // Only a key of one INTEGER field is the row id itself.
    if (keyFields != 1) {
        // A key of two INTEGER fields has marked both by now, yet SQLite numbers neither, so the
        // marks are taken back.
        for (FieldInfo& field : fields)
            field.autoNumber = false;
    }
    return fields;
}

std::optional<TableContents> MaintenanceConnection::readTable(const std::string& table,
                                                              QString& reason)
{
    const std::vector<FieldInfo> declared = fields(table);
    std::optional<std::string> rowId = RowIdName(declared);
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    query.setForwardOnly(true);
    // The row id, when asked for, comes as column 0 ahead of the table's fields. If this fails for
    // some reason other than the row id, the second attempt fails too and supplies the reason.
    bool read = query.exec(Q(SelectAllStatement(table, rowId)));
    if (!read && rowId) {  // a table without row ids
        rowId.reset();
        read = query.exec(Q(SelectAllStatement(table, rowId)));
    }
    if (!read) {
        reason = ReasonOf(query.lastError());
        return std::nullopt;
    }
    const int first = rowId ? 1 : 0;
    TableContents contents{FieldsOfResult(query.record(), first, declared), {}};
    while (query.next()) {
        RecordRow row{std::nullopt, CellsOf(query, first)};
        // Without a row id the row can be shown, but update() and remove() have nothing to find it
        // by.
        if (rowId)
            row.rowId = query.value(0).toLongLong();
        contents.rows.push_back(std::move(row));
    }
    return contents;
}

// Failures are not reported: no row id name, a failed query and a vanished record all give the
// fields with no rows.
TableContents MaintenanceConnection::readRecord(const std::string& table, std::int64_t rowId)
{
    const std::vector<FieldInfo> declared = fields(table);
    TableContents contents{declared, {}};
    const std::optional<std::string> rowIdName = RowIdName(declared);
    if (!rowIdName)
        return contents;
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    query.setForwardOnly(true);
    query.prepare(Q(SelectRecordStatement(table, *rowIdName)));
    query.addBindValue(qlonglong(rowId));
    if (query.exec()) {
        contents.fields = FieldsOfResult(query.record(), 0, declared);
        if (query.next())
            contents.rows.push_back({rowId, CellsOf(query, 0)});
    }
    return contents;
}

// Appends one value per typed entry in the same order, which the binding in insert() and update()
// relies on. It stops at the first refusal, so after false the output may hold the earlier values
// and is not to be used.
bool MaintenanceConnection::convert(const std::vector<FieldInfo>& fields,
                                    const std::vector<TypedValue>& values,
                                    std::vector<StoredValue>& converted, QString& reason) const
{
    for (const TypedValue& typed : values) {
        const FieldInfo* field = FindField(fields, typed.field);
        if (!field) {
            reason = QStringLiteral("no such column: %1").arg(Q(typed.field));
            return false;
        }
        if (field->autoNumber) {
            reason = Q(AutoNumberRefusal(*field));
            return false;
        }
        Converted value = ConvertTyped(*field, typed.text);
        if (!value.value) {
            reason = Q(value.refusal);
            return false;
        }
        converted.push_back(std::move(*value.value));
    }
    return true;
}

bool MaintenanceConnection::insert(const std::string& table, const std::vector<TypedValue>& values,
                                   QString& reason)
{
    std::vector<StoredValue> converted;
    // All values are converted before a statement is prepared, so a refused one leaves the table
    // untouched.
    if (!convert(fields(table), values, converted, reason))
        return false;
    std::vector<std::string> names;
    for (const TypedValue& typed : values)
        names.push_back(typed.field);
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    if (!query.prepare(Q(InsertStatement(table, names)))) {
        reason = ReasonOf(query.lastError());
        return false;
    }
    for (const StoredValue& value : converted)
        query.addBindValue(Bindable(value));
    if (!query.exec()) {
        reason = ReasonOf(query.lastError());
        return false;
    }
    return true;
}

bool MaintenanceConnection::update(const std::string& table, std::int64_t rowId,
                                   const std::vector<TypedValue>& values, QString& reason)
{
    const std::vector<FieldInfo> declared = fields(table);
    const std::optional<std::string> rowIdName = RowIdName(declared);
    // Stands before the row id test, so an empty change succeeds even where no row id name is
    // free.
    if (values.empty())
        return true;
    if (!rowIdName) {
        reason = QStringLiteral("no such column: rowid");
        return false;
    }
    std::vector<StoredValue> converted;
    if (!convert(declared, values, converted, reason))
        return false;
    std::vector<std::string> names;
    for (const TypedValue& typed : values)
        names.push_back(typed.field);
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    if (!query.prepare(Q(UpdateStatement(table, names, *rowIdName)))) {
        reason = ReasonOf(query.lastError());
        return false;
    }
    for (const StoredValue& value : converted)
        query.addBindValue(Bindable(value));
    // Bound last, because the placeholders are filled by position and the row id's follows those
    // of the new values.
    query.addBindValue(qlonglong(rowId));
    if (!query.exec()) {
        reason = ReasonOf(query.lastError());
        return false;
    }
    return true;
}

bool MaintenanceConnection::remove(const std::string& table, std::int64_t rowId)
{
    const std::optional<std::string> rowIdName = RowIdName(fields(table));
    if (!rowIdName)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    query.prepare(Q(DeleteStatement(table, *rowIdName)));
    query.addBindValue(qlonglong(rowId));
    // True means that the statement ran, also when no row had this id.
    return query.exec();
}

} // namespace database
