/*
 * Holds the rules of table maintenance: which tables are listed, how stored values are shown, how
 * typed text becomes a value of the field's type, and how the SQL statements are worded. Nothing
 * here opens a database. Names are quoted into the statements while values stay as ? marks, so the
 * caller must bind them in the order of the marks. RowIdName supplies the row identifier that the
 * statements for single records need.
 */
#include "database/maintenance_rules.h"

#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace database {

namespace {

// Changes only the letters A to Z, by adding 32 ('A' 65 becomes 'a' 97). Other bytes, such as
// those of accented letters in UTF-8, stay as they are, whatever the locale.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower;
}

bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

enum class Affinity { Integer, Text, Blob, Real, Numeric };

// SQLite's rules, in SQLite's order.
Affinity AffinityOf(std::string_view declaredType)
{
    const std::string type = Lower(declaredType);
    // The order of the tests decides: "FLOATING POINT" contains "int" and so counts as Integer
    // before "floa" is looked for.
    if (Contains(type, "int"))
        return Affinity::Integer;
    if (Contains(type, "char") || Contains(type, "clob") || Contains(type, "text"))
        return Affinity::Text;
    if (type.empty() || Contains(type, "blob"))
        return Affinity::Blob;
    if (Contains(type, "real") || Contains(type, "floa") || Contains(type, "doub"))
        return Affinity::Real;
    // What is left over, such as DECIMAL or DATE.
    return Affinity::Numeric;
}

// A whole number: plain digits are read exactly, anything else as a box reads a number.
std::optional<std::int64_t> WholeNumber(const std::string& text)
{
    std::string_view digits = text;
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus, so the plus is taken off first.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    // Reading straight into 64 bits keeps large numbers exact: through a double, 9007199254740993
    // would become 9007199254740992.
    std::int64_t exact = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exact);
    // The whole text must be used up; otherwise "12abc" would pass as 12.
    if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size())
        return exact;
    const std::optional<double> number = ParseNumber(text);
    // 2^63 itself does not fit, so the bound is exclusive.
    if (!number || std::floor(*number) != *number || std::fabs(*number) >= 9223372036854775808.0)
        return std::nullopt;
    // The checks above make this cast well defined: the value is whole and within range.
    return static_cast<std::int64_t>(*number);
}

std::string Refusal(const FieldInfo& field, const std::string& text, std::string_view kind)
{
    return "Il valore \"" + text + "\" non è " + std::string(kind) + ", come vuole il campo \""
           + field.name + "\".";
}

// Joins quoted names with commas and puts the same ending after each: a and b with " = ?" give "a"
// = ?, "b" = ?.
std::string NameList(const std::vector<std::string>& names, std::string_view after)
{
    std::string list;
    for (const std::string& name : names) {
        if (!list.empty())
            list += ", ";
        list += QuotedIdentifier(name);
        list += after;
    }
    return list;
}

} // namespace

// Doubles each quote inside the name, as SQL requires, so a"b becomes "a""b" and the name cannot
// end early.
std::string QuotedIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::vector<std::string> UserTables(const std::vector<SchemaEntry>& schema)
{
    std::vector<std::string> tables;
    for (const SchemaEntry& entry : schema) {
        const std::string lower = Lower(entry.name);
        // rfind from position 0 matches only at the start, so SQLite's own tables are left out but
        // a name with sqlite_ further in is kept.
        if (entry.type == "table" && lower.rfind("sqlite_", 0) != 0
            && lower != Lower(IndexCatalogueTable))
            tables.push_back(entry.name);
    }
    // Sorts without regard to case; names that differ only in case fall back to their exact bytes,
    // so the order does not depend on the input.
    std::sort(tables.begin(), tables.end(), [](const std::string& a, const std::string& b) {
        const std::string la = Lower(a);
        const std::string lb = Lower(b);
        return la != lb ? la < lb : a < b;
    });
    return tables;
}

// A column called rowid hides SQLite's row number under that name, so the first alias that no
// column uses is taken. When all three are taken there is no result.
std::optional<std::string> RowIdName(const std::vector<FieldInfo>& fields)
{
    for (const char* candidate : {"rowid", "_rowid_", "oid"}) {
        const bool taken = std::any_of(fields.begin(), fields.end(), [&](const FieldInfo& f) {
            return Lower(f.name) == candidate;
        });
        if (!taken)
            return std::string(candidate);
    }
    return std::nullopt;
}

// No result means there is no text to show: a missing value, a real that is not finite or a type
// not handled here. An empty stored text is still a text.
std::optional<std::string> ShownText(const StoredValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) {
        if (!std::isfinite(*real))
            return std::nullopt;
        return NumberToText(*real);
    }
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return std::nullopt;
}

// Integer and Real fields refuse a text that does not convert, and the message names the field. An
// empty optional in the first member marks the refusal.
Converted ConvertTyped(const FieldInfo& field, const std::string& text)
{
    switch (AffinityOf(field.declaredType)) {
    case Affinity::Integer:
        if (const auto whole = WholeNumber(text))
            return {*whole, {}};
        return {std::nullopt, Refusal(field, text, "un numero intero")};
    case Affinity::Real:
        if (const auto number = ParseNumber(text))
            return {*number, {}};
        return {std::nullopt, Refusal(field, text, "un numero")};
    case Affinity::Numeric:
        if (const auto number = ParseNumber(text))
            return {*number, {}};
        // Numeric fields keep words as text, so a DATE column, which falls under this affinity,
        // can hold a text that is no number.
        return {text, {}};
    case Affinity::Text:
    case Affinity::Blob:
        break;
    }
    return {text, {}};
}

std::string AutoNumberRefusal(const FieldInfo& field)
{
    return "Il campo \"" + field.name + "\" è un contatore: il suo valore lo dà il database.";
}

// With a row identifier, the result has it as column 0 and the table's fields start at column 1;
// without one, the fields start at 0 and the row order is not fixed.
std::string SelectAllStatement(std::string_view table, const std::optional<std::string>& rowId)
{
    const std::string from = "* FROM " + QuotedIdentifier(table);
    if (!rowId)
        return "SELECT " + from;
    return "SELECT " + *rowId + ", " + from + " ORDER BY " + *rowId;
}

std::string SelectRecordStatement(std::string_view table, std::string_view rowId)
{
    return "SELECT * FROM " + QuotedIdentifier(table) + " WHERE " + std::string(rowId) + " = ?";
}

std::string InsertStatement(std::string_view table, const std::vector<std::string>& fields)
{
    // SQL does not allow an empty column list, so a record without given fields needs this form.
    if (fields.empty())
        return "INSERT INTO " + QuotedIdentifier(table) + " DEFAULT VALUES";
    std::string marks;
    for (std::size_t i = 0; i < fields.size(); ++i)
        marks += i == 0 ? "?" : ", ?";
    return "INSERT INTO " + QuotedIdentifier(table) + " (" + NameList(fields, "") + ") VALUES ("
           + marks + ")";
}

// The marks of the fields come first and the row identifier's last, and values must be bound in
// that order. At least one field is needed, since SET cannot stand empty.
std::string UpdateStatement(std::string_view table, const std::vector<std::string>& fields,
                            std::string_view rowId)
{
    return "UPDATE " + QuotedIdentifier(table) + " SET " + NameList(fields, " = ?") + " WHERE "
           + std::string(rowId) + " = ?";
}

std::string DeleteStatement(std::string_view table, std::string_view rowId)
{
    return "DELETE FROM " + QuotedIdentifier(table) + " WHERE " + std::string(rowId) + " = ?";
}

int RecordFormHeightTwips(int fieldCount)
{
    // No fields counts as one, so the form keeps room for a pair. With 3 fields the last pair
    // starts two pair heights below the first.
    const int lastTop = PairTopTwips + (std::max(fieldCount, 1) - 1) * PairHeightTwips;
    return lastTop + PairHeightTwips + 500 + RecordButtonHeightTwips;
}

} // namespace database
