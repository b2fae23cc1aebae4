#pragma once

// The readable sources of the cartridge database: UTF-8 text, one row a line, fields separated by
// ';' and taken verbatim (no quoting, no trimming: blanks and double quotes inside a field are
// part of it). The first line names the columns. Numbers are written as the program shows them,
// with a decimal comma. Plain C++.

#include <optional>
#include <string>
#include <vector>

namespace database {

struct CsvTable
{
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // Index of the column with this exact name, or nothing.
    [[nodiscard]] std::optional<std::size_t> column(const std::string& name) const;
};

// Reads a source file. On failure gives nothing and sets error to the reason (file and line).
[[nodiscard]] std::optional<CsvTable> ReadCsvTable(const std::string& path, std::string& error);

// Writes the table back in the same form. False when the file cannot be written.
[[nodiscard]] bool WriteCsvTable(const std::string& path, const CsvTable& table);

} // namespace database
