#pragma once

// The rules of the table maintenance that need no database: how names go into SQL, which tables
// the chooser lists, how a stored value reads as text and how a typed text becomes a value of
// its field's type, and the height of the add and edit windows. Plain C++: no Qt.

#include "database/index_catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace database {

// A table or field name as an SQL identifier: in double quotes, inner double quotes doubled.
[[nodiscard]] std::string QuotedIdentifier(std::string_view name);

// One entry of the database's schema: its name and its kind ("table", "view", "index", ...).
struct SchemaEntry
{
    std::string name;
    std::string type;
};

// The user tables among the schema entries: tables only, without SQLite's own (every "sqlite_"
// name) and without the index catalogue; sorted by name with letter case ignored.
[[nodiscard]] std::vector<std::string> UserTables(const std::vector<SchemaEntry>& schema);

// A field as the table declares it.
struct FieldInfo
{
    std::string name;
    std::string declaredType;  // as written in the table's definition, possibly empty
    bool autoNumber = false;   // the table's INTEGER PRIMARY KEY: SQLite numbers it itself
};

// The name under which a row's own id is read: "rowid", or "_rowid_" or "oid" when a field of
// the table already takes the name; nothing when all three are taken.
[[nodiscard]] std::optional<std::string> RowIdName(const std::vector<FieldInfo>& fields);

// A value as SQLite stores it. A BLOB is kept only as "there is a value".
struct Blob
{
    bool operator==(const Blob&) const = default;
};
using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

// The text of a stored value under the program's number conventions ("0,308", "150"); a NULL, a
// BLOB and a value that is not finite give nothing.
[[nodiscard]] std::optional<std::string> ShownText(const StoredValue& value);

// The value a typed text gives its field, by the field's declared type (SQLite's affinity): an
// integer field takes a whole number, a real field any number, both read as the boxes read
// numbers (decimal comma); a numeric field takes a number when the text is one and the text
// otherwise; any other field takes the text as typed. A refusal carries the reason.
struct Converted
{
    std::optional<StoredValue> value;
    std::string refusal;
};
[[nodiscard]] Converted ConvertTyped(const FieldInfo& field, const std::string& text);

// The refusal for a typed value of an auto-number field.
[[nodiscard]] std::string AutoNumberRefusal(const FieldInfo& field);

// The statements of the maintenance, every name quoted and every value a "?" to bind. The row id
// stays bare: one of RowIdName's, it must never fall back to a quoted text when the table has
// no row ids.
[[nodiscard]] std::string SelectAllStatement(std::string_view table,
                                             const std::optional<std::string>& rowId);
[[nodiscard]] std::string SelectRecordStatement(std::string_view table, std::string_view rowId);
[[nodiscard]] std::string InsertStatement(std::string_view table,
                                          const std::vector<std::string>& fields);
[[nodiscard]] std::string UpdateStatement(std::string_view table,
                                          const std::vector<std::string>& fields,
                                          std::string_view rowId);
[[nodiscard]] std::string DeleteStatement(std::string_view table, std::string_view rowId);

// The add and edit windows hold one pair of boxes per field, 375 twips apart from the top 90,
// and stand 500 twips and a button's height taller than the last box.
inline constexpr int PairTopTwips = 90;
inline constexpr int PairHeightTwips = 375;
inline constexpr int RecordButtonHeightTwips = 345;
[[nodiscard]] int RecordFormHeightTwips(int fieldCount);

} // namespace database
