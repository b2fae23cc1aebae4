/*
 * Reads and writes tables of fields separated by semicolons. ReadCsvTable splits each line with
 * SplitFields and returns a table only if every row is as wide as the header, so an index from
 * CsvTable::column is valid in every row it read. WriteCsvTable joins the fields again with '\n'
 * line ends; a byte order mark and blank lines of the source are not written back.
 */
#include "csv_table.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace database {
namespace {

// Empty fields are kept: "a;;b" gives "a", "" and "b", and a ';' at the end adds an empty last
// field.
std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = line.find(';', start);
        if (end == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

// The comparison is exact, case and blanks included; of two equal names the first is found.
std::optional<std::size_t> CsvTable::column(const std::string& name) const
{
    const auto it = std::find(header.begin(), header.end(), name);
    if (it == header.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(it - header.begin());
}

std::optional<CsvTable> ReadCsvTable(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    CsvTable table;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Blank lines are counted too, so an error names the line an editor shows.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A UTF-8 byte order mark would otherwise become part of the first column name, and
        // column() would not find it.
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) {
            line.erase(0, 3);
        }
        if (line.empty()) {
            continue;
        }
        auto fields = SplitFields(line);
        if (table.header.empty()) {
            table.header = std::move(fields);
            continue;
        }
        if (fields.size() != table.header.size()) {
            std::ostringstream reason;
            reason << path << ':' << lineNumber << ": " << fields.size()
                   << " fields, the header has " << table.header.size();
            error = reason.str();
            return std::nullopt;
        }
        table.rows.push_back(std::move(fields));
    }
    if (table.header.empty()) {
        error = path + ": no header line";
        return std::nullopt;
    }
    return table;
}

bool WriteCsvTable(const std::string& path, const CsvTable& table)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto writeLine = [&out](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            out << (i == 0 ? "" : ";") << fields[i];
        }
        out << '\n';
    };
    writeLine(table.header);
    for (const auto& row : table.rows) {
        writeLine(row);
    }
    return static_cast<bool>(out);
}

} // namespace database
