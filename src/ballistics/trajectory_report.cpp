/*
 * Turns the texts shown by the trajectory window into a tab-separated text, a table file and a
 * printout. The file and the printout share the five data lines from ProjectileDataLines, which
 * differ only by style. The file then appends the whole grid, while the printout takes just the
 * rows that PrintedGridRows selects from the typed step and maximum distance. AddPrintedTable puts
 * those rows between rules, one GridRowLine each. Nothing is kept between calls: each function
 * builds its result from its arguments, and AddPrintedTable appends to the document it is given.
 */
#include "ballistics/trajectory_report.h"

#include "core/numbers.h"

#include <array>
#include <optional>

namespace ballistics {
namespace {

constexpr std::string_view InchMask = " ###,##0.000";
constexpr std::string_view CrLf = "\r\n";
// Also the size of each HeadingLine, so the headings and the printed cells change together.
constexpr int PrintedColumns = 10; // the site-angle zero distance is not printed
constexpr int PrintTabColumn = 8;

std::string Blanks(std::size_t count)
{
    return std::string(count, ' ');
}

// PrintRule puts 4 blanks in front, so the printed rule is 112 characters long.
constexpr std::size_t RuleLength = 108;

// One heading line of the printout: each word followed by its blanks.
struct HeadingWord
{
    std::string_view word;
    // Starts do not line up by character count: the second word begins after 8, 11 and 10
    // characters in the three lines. The printout sets them in Times New Roman, a proportional
    // font, so judge changes on paper and not in the editor.
    std::size_t blanks;
};
using HeadingLine = std::array<HeadingWord, PrintedColumns>;

constexpr std::array<HeadingLine, 3> PrintHeadings = {{
    {{{"Dist.", 3}, {"Caduta", 9}, {"Velocità", 11}, {"Velocità", 9}, {"Energia", 13},
      {"Energia", 8}, {"Tempo", 11}, {"Scarto", 12}, {"Dev.lat.", 11}, {"Scarto", 0}}},
    {{{" in ", 7}, {" in ", 18}, {" in ", 19}, {" in ", 16}, {" in ", 19}, {" in ", 15},
      {"di volo ", 10}, {"di mira ", 11}, {"vento ", 11}, {"per sito ", 0}}},
    {{{"metri", 5}, {"cm", 18}, {"m/s", 19}, {"f/s", 15}, {"Kgm", 17}, {"Joule", 14},
      {"Sec.", 15}, {"cm", 18}, {"cm", 18}, {"cm", 0}}},
}};

std::string HeadingText(const HeadingLine& line)
{
    std::string text;
    for (const HeadingWord& w : line)
        text += std::string(w.word) + Blanks(w.blanks);
    return text;
}

// A row shorter than the requested column yields an empty text, but the row itself is not tested
// and must exist in the grid. The view points into the grid, so copy it before the grid changes.
std::string_view Cell(const GridCells& grid, int row, int column)
{
    const auto& cells = grid[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size()
               ? std::string_view(cells[static_cast<std::size_t>(column)])
               : std::string_view();
}

// The fields are matched by position and are all strings, so a swapped pair would compile and
// print under the wrong label.
ProjectileDataTexts DataOf(const TrajectoryReportTexts& t)
{
    return {t.marca, t.ball, t.calib, t.calibpoll, t.peso, t.pesograni, t.coae, t.cb};
}

std::string AngleTail(const TrajectoryReportTexts& t)
{
    return "    Angolo di sito gradi:" + t.angolo;
}

} // namespace

std::string PrintRule(std::size_t underscores)
{
    return Blanks(4) + std::string(underscores, '_');
}

// Empty cells still get their text item and zone advance, which keeps the later cells in their
// columns.
PrintLine GridRowLine(const GridCells& grid, int row, int tabColumn, int columns)
{
    PrintLine line{{PrintTab{tabColumn}}};
    for (int column = 0; column < columns; ++column) {
        if (column > 0)
            line.items.emplace_back(PrintZone{});
        line.items.emplace_back(PrintText{std::string(Cell(grid, row, column))});
    }
    return line;
}

// Only the inches pass through a mask here; the other texts go in as they stand. In File style,
// peso "10" and pesograni "154" give "Peso palla grammi:  10  ( Grani  154)" after 5 blanks.
std::array<std::string, 5> ProjectileDataLines(const ProjectileDataTexts& t, ReportStyle style,
                                               std::string_view cxTail)
{
    const bool file = style == ReportStyle::File;
    const std::string indent = Blanks(file ? 5 : 11);
    return {
        indent + "Marca cartuccia:  " + t.marca,
        indent + "Tipo di palla:  " + t.ball,
        indent + "Diametro in mm:  " + t.calib + (file ? "  (Pollici" : "  (Pollici  ")
            + FormatWithMask(t.calibpoll, InchMask) + ")",
        indent + "Peso palla grammi:  " + t.peso + (file ? "  ( Grani  " : "  ( Grani:  ")
            + t.pesograni + ")",
        indent + "Coefficente aeredinamico (CX):" + t.coae + "    Coefficente balistico (CB):"
            + t.cb + std::string(cxTail),
    };
}

void AddPrintedTable(PrintDocument& doc, const std::vector<std::string>& headings,
                     const GridCells& grid, std::string_view distmax,
                     std::string_view intervallo, const PrintedTableLayout& layout)
{
    doc.addText(PrintRule(layout.ruleLength));
    for (const std::string& heading : headings)
        doc.addLine({PrintTab{layout.tabColumn}, PrintText{heading}});
    doc.addText(PrintRule(layout.ruleLength));
    const int gridRows = static_cast<int>(grid.size());
    // The picked indices lie between 1 and gridRows - 1, so the heading row is not printed again
    // and Cell finds its row.
    for (const int row : PrintedGridRows(distmax, intervallo, gridRows))
        doc.entries.emplace_back(GridRowLine(grid, row, layout.tabColumn, layout.columns));
    doc.addText(PrintRule(layout.ruleLength));
}

std::string GridClipText(const GridCells& cells)
{
    std::string text;
    for (std::size_t row = 0; row < cells.size(); ++row) {
        // The separator goes before each row but the first, so an empty row still adds its CR and
        // the last one has nothing after it.
        if (row > 0)
            text += '\r';
        for (std::size_t column = 0; column < cells[row].size(); ++column) {
            if (column > 0)
                text += '\t';
            text += cells[row][column];
        }
    }
    return text;
}

std::string TrajectoryTableFile(const TrajectoryReportTexts& t)
{
    std::string text;
    for (const std::string& line :
         {Blanks(67) + "CALCOLO DELLA TRAIETTORIA DEL PROIETTILE: " + t.calibind,
          Blanks(11) + "DATI DEL PROIETTILE", std::string()})
        text += line + std::string(CrLf);
    for (const std::string& line : ProjectileDataLines(DataOf(t), ReportStyle::File, AngleTail(t)))
        text += line + std::string(CrLf);
    // The ninth header line, a blank one, after three title lines and five data lines.
    text += CrLf;
    return text + GridClipText(t.grid) + std::string(CrLf);
}

// With a maximum of 100 and a step of 50, i takes 1, 51 and 101; 1 + i / 50 is 1.02, 2.02 and
// 3.02, so rows 1, 2 and 3 are printed.
std::vector<int> PrintedGridRows(std::string_view distmax, std::string_view intervallo,
                                 int gridRows)
{
    const std::optional<double> typedStep = ParseNumber(intervallo);
    const std::optional<double> maximum = ParseNumber(distmax);
    if (!typedStep || !maximum)
        return {};
    // The table's own rows were laid out with the step rounded once; the printout follows it.
    const double step = RoundHalfToEven(*typedStep);
    // A typed 0.5 rounds to 0, and with a step of 0 the loop below would never advance.
    if (!(step > 0))
        return {};
    std::vector<int> rows;
    for (double i = 1; i <= *maximum + step; i += step) {
        const double row = RoundHalfToEven(1 + i / step);
        if (row > gridRows - 1)
            break; // rows only grow from here on: none of them exists
        rows.push_back(static_cast<int>(row));
    }
    return rows;
}

PrintDocument TrajectoryPrintout(const TrajectoryReportTexts& t)
{
    PrintDocument doc;
    doc.addLine();
    doc.addLine();
    doc.addText(Blanks(39) + "CALCOLO DELLA TRAIETTORIA DEL PROIETTILE:  " + t.calibind);
    // Must follow the title, which keeps the default font.
    doc.setFont({"Times New Roman", false, 10});

    doc.addLine();
    // The array is a temporary that lives as long as the loop, so its strings can be moved out.
    for (std::string& line : ProjectileDataLines(DataOf(t), ReportStyle::Printout, AngleTail(t)))
        doc.addText(std::move(line));
    doc.addLine();

    std::vector<std::string> headings;
    for (const HeadingLine& heading : PrintHeadings)
        headings.push_back(HeadingText(heading));
    AddPrintedTable(doc, headings, t.grid, t.distmax, t.intervallo,
                    {RuleLength, PrintTabColumn, PrintedColumns});
    doc.addText(Blanks(8) + "La distanza di azzeramento ottimale è di metri: " + t.gee);
    return doc;
}

} // namespace ballistics
