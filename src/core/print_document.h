#pragma once

// A printout as plain data: lines of items and the font changes between them, in the order they
// are printed. Reports build it without Qt; a PrinterService lays it out on the page, and the
// tests' recording printer keeps it as it came.
//
// The line model: a line's items print left to right from the left edge of the printable area,
// text after text with nothing between. A tab moves to a column (column 1 is the left edge); a
// zone advance moves to the next print zone to the right of the current position, even when the
// text before it was empty. A column is the average character width of the current font, and
// zones are 14 columns wide, starting at columns 1, 15, 29, ... A line with no items is empty.
// Lines that pass the foot of the page go on at the top of the next one; nothing else breaks a
// page.

#include <string>
#include <utility>
#include <variant>
#include <vector>

struct PrintFont
{
    std::string name;   // the original family ("Times New Roman"); the printer substitutes
    bool bold = false;
    double points = 10;
    bool operator==(const PrintFont&) const = default;
};

// The font of a fresh document until its first font change.
[[nodiscard]] PrintFont DefaultPrintFont();

inline constexpr int PrintZoneColumns = 14;

struct PrintText
{
    std::string text;   // UTF-8
    bool operator==(const PrintText&) const = default;
};

struct PrintTab
{
    int column = 1;
    bool operator==(const PrintTab&) const = default;
};

struct PrintZone
{
    bool operator==(const PrintZone&) const = default;
};

using PrintItem = std::variant<PrintText, PrintTab, PrintZone>;

struct PrintLine
{
    std::vector<PrintItem> items;
    bool operator==(const PrintLine&) const = default;
};

using PrintEntry = std::variant<PrintLine, PrintFont>;

struct PrintDocument
{
    std::vector<PrintEntry> entries;
    bool operator==(const PrintDocument&) const = default;

    void addLine(std::vector<PrintItem> items = {})
    {
        entries.emplace_back(PrintLine{std::move(items)});
    }
    void addText(std::string text) { addLine({PrintText{std::move(text)}}); }
    void setFont(PrintFont font) { entries.emplace_back(std::move(font)); }
};

// The first zone start to the right of a position given in columns (fractions allowed).
[[nodiscard]] double NextZoneStart(double column);

// One line per entry, for tests and diagnostics: a font change reads
// "{font Times New Roman, bold off, 10}", a line its texts with "{tab 8}" and "{zone}" between.
[[nodiscard]] std::vector<std::string> Describe(const PrintDocument& document);
