#pragma once

// The one connection of a maintenance run to a database file the user chose, over Qt SQL. It
// reads whole tables at once and keeps no statement open, so other windows reading the same file
// are never locked out. Names are quoted, values bound, records found by their own row id.

#include "database/maintenance_rules.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace database {

// One record as the list shows it: a text per field, nothing for a value that has no text.
struct RecordRow
{
    std::optional<std::int64_t> rowId;  // nothing in a table without row ids
    std::vector<std::optional<std::string>> cells;
};

struct TableContents
{
    std::vector<FieldInfo> fields;
    std::vector<RecordRow> rows;
};

// A field and the text typed for it.
struct TypedValue
{
    std::string field;
    std::string text;
};

class MaintenanceConnection
{
public:
    MaintenanceConnection();
    ~MaintenanceConnection();  // closes the connection
    MaintenanceConnection(const MaintenanceConnection&) = delete;
    MaintenanceConnection& operator=(const MaintenanceConnection&) = delete;

    // Opens an existing SQLite file for reading and writing; the file is never created. A file
    // that is missing, not a database, locked or not writable gives false and the reason.
    bool open(const QString& path, QString& reason);
    [[nodiscard]] bool isOpen() const;

    [[nodiscard]] std::vector<std::string> listTables();
    // The fields as the table declares them; none for a table that is not there.
    [[nodiscard]] std::vector<FieldInfo> fields(const std::string& table);
    // The whole table in row id order; nothing when it cannot be read (reason given).
    [[nodiscard]] std::optional<TableContents> readTable(const std::string& table,
                                                         QString& reason);
    // The fields of the table, and the texts of the record with that row id (empty when none).
    [[nodiscard]] TableContents readRecord(const std::string& table, std::int64_t rowId);

    // Adds a record with the typed values (the other fields take their defaults), or changes the
    // record's fields to them. Either all are written or none; a refusal gives the reason.
    bool insert(const std::string& table, const std::vector<TypedValue>& values, QString& reason);
    bool update(const std::string& table, std::int64_t rowId,
                const std::vector<TypedValue>& values, QString& reason);
    bool remove(const std::string& table, std::int64_t rowId);

private:
    bool convert(const std::vector<FieldInfo>& fields, const std::vector<TypedValue>& values,
                 std::vector<StoredValue>& converted, QString& reason) const;

    QString m_name;  // of the Qt connection
};

} // namespace database
