/*
 * Supplies the default font, finds print zone starts and renders a PrintDocument as text. Describe
 * walks the entries in order and makes one string of each, through DescribeFont or DescribeLine.
 * No page positions are worked out for the text.
 */
#include "core/print_document.h"

#include <cmath>
#include <sstream>

PrintFont DefaultPrintFont()
{
    return {"Arial", false, 10};
}

double NextZoneStart(double column)
{
    // Zones start at 1, 15, 29, ...: the next one strictly beyond the position. A position that
    // lies on a zone start but for rounding counts as that start.
    const double zone = std::floor((column - 1) / PrintZoneColumns + 1e-6) + 1;
    // Column 14.5 gives zone 1 and so 15; column 15 gives 29, and so does 14.99999, thanks to the
    // small tolerance.
    return zone * PrintZoneColumns + 1;
}

namespace {

std::string DescribeFont(const PrintFont& font)
{
    std::ostringstream out;
    out << "{font " << font.name << ", bold " << (font.bold ? "on" : "off") << ", " << font.points
        << '}';
    return out.str();
}

std::string DescribeLine(const PrintLine& line)
{
    std::string out;
    // A line without items gives an empty string, so it keeps its place in the list.
    for (const PrintItem& item : line.items) {
        if (const auto* text = std::get_if<PrintText>(&item))
            out += text->text;
        else if (const auto* tab = std::get_if<PrintTab>(&item))
            out += "{tab " + std::to_string(tab->column) + '}';
        else
            out += "{zone}";
    }
    return out;
}

} // namespace

std::vector<std::string> Describe(const PrintDocument& document)
{
    std::vector<std::string> lines;
    lines.reserve(document.entries.size());
    for (const PrintEntry& entry : document.entries) {
        // PrintEntry has two alternatives, so the std::get below cannot throw; a third would need
        // its own branch.
        if (const auto* font = std::get_if<PrintFont>(&entry))
            lines.push_back(DescribeFont(*font));
        else
            lines.push_back(DescribeLine(std::get<PrintLine>(entry)));
    }
    return lines;
}
