/*
 * Lays out both projectiles' data and the comparative grid in two forms, as the text of the table
 * file and as a PrintDocument. Both take their data lines from ProjectileDataLines, with a
 * different style and indent. The file then takes the whole grid through GridClipText, while the
 * printout passes it to AddPrintedTable with headings padded here by hand and a limit of nine
 * columns. Each output is built strictly from top to bottom, so the order of the calls is the
 * order on the page.
 */
#include "ballistics/pair_report.h"

#include <span>

namespace ballistics {
namespace {

constexpr std::string_view CrLf = "\r\n";
constexpr std::size_t RuleLength = 98;
constexpr int PrintTabColumn = 9;
constexpr int PrintedColumns = 9; // the TKO pair is not printed

std::string Blanks(std::size_t count)
{
    return std::string(count, ' ');
}

// The blanks are a count to append, not a column width, so the two-byte "à" of UTF-8 does not
// upset the spacing. "Dist." with 3 blanks puts the next item at offset 8.
struct HeadingItem
{
    std::string_view text;
    std::size_t blanks;
};

// The printed headings over grid columns 0 to 8, each item followed by its blanks.
constexpr HeadingItem HeadingLine1[] = {
    {"Dist.", 3},    {"Caduta", 9},   {"Caduta", 11}, {"Velocità", 9}, {"Velocità", 13},
    {"Energia", 8},  {"Energia", 11}, {"Scarto", 12}, {"Scarto", 0}};
constexpr HeadingItem HeadingLine2[] = {
    {" in ", 8},     {" in ", 17},    {" in ", 19},   {" in ", 16},    {" in ", 19},
    {" in ", 17},    {"in ", 16},     {"di mira ", 11}, {"di mira ", 11}};
constexpr HeadingItem HeadingLine3[] = {
    {"metri", 5},    {"cm P1", 10},   {"cm P2", 14},  {"m/s P1", 10},  {"m/s P2", 12},
    {"Kgm P1", 9},   {"Kgm P2.", 10}, {"cm P1", 13},  {"cm P2", 0}};

std::string HeadingText(std::span<const HeadingItem> line)
{
    std::string text;
    for (const HeadingItem& item : line)
        text += std::string(item.text) + Blanks(item.blanks);
    return text;
}

} // namespace

std::string PairTableFile(const PairReportTexts& t)
{
    // The title and the empty line after it are two header lines. The sixteen in all depend on
    // ProjectileDataLines giving five per projectile: 2 + 2 × (1 + 5 + 1).
    std::string text = Blanks(24) + "CALCOLO DELLA TRAIETTORIA DEI PROIETTILI: " + t.calibind[0]
                       + "   " + t.calibind[1] + std::string(CrLf) + std::string(CrLf);
    constexpr std::array<std::string_view, 2> titles{"DATI PRIMO PROIETTILE P1",
                                                     "DATI SECONDO PROIETTILE P2"};
    for (std::size_t i = 0; i < 2; ++i) {
        text += Blanks(11) + std::string(titles[i]) + std::string(CrLf);
        for (const std::string& line :
             ProjectileDataLines(t.projectiles[i], ReportStyle::File, "  "))
            text += line + std::string(CrLf);
        text += CrLf;
    }
    return text + GridClipText(t.grid) + std::string(CrLf);
}

PrintDocument PairPrintout(const PairReportTexts& t)
{
    PrintDocument doc;
    doc.addLine();
    doc.addLine();
    doc.addText(Blanks(27) + "CALCOLO DELLA TRAIETTORIA DEI PROIETTILI:  " + t.calibind[0] + "   "
                + t.calibind[1]);
    doc.setFont({"Times New Roman", false, 10});

    constexpr std::array<std::string_view, 2> titles{"Dati primo Proiettile P1  ",
                                                     "Dati secondo Proiettile P2  "};
    for (std::size_t i = 0; i < 2; ++i) {
        doc.addLine();
        doc.addText(Blanks(11) + std::string(titles[i]));
        // A non-const reference, so that each line can be moved into the document instead of
        // copied.
        for (std::string& line :
             ProjectileDataLines(t.projectiles[i], ReportStyle::Printout, "    "))
            doc.addText(std::move(line));
    }
    doc.addLine();

    std::vector<std::string> headings;
    for (const std::span<const HeadingItem> line :
         {std::span(HeadingLine1), std::span(HeadingLine2), std::span(HeadingLine3)})
        headings.push_back(HeadingText(line));
    AddPrintedTable(doc, headings, t.grid, t.distmax, t.intervallo,
                    {RuleLength, PrintTabColumn, PrintedColumns});
    doc.addText(Blanks(8) + "La distanza di azzeramento ottimale è di metri:  " + "P1  " + t.gee[0]
                + " - P2  " + "  " + t.gee[1]);
    return doc;
}

} // namespace ballistics
