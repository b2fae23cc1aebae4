#pragma once

// The trajectory table as it leaves the window: the text of the grid, the table file
// "Traiettoria.xls" and the printout. All of them take the texts that the boxes and the grid
// show at that moment; nothing is recomputed and no box is tested.

#include "core/print_document.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ballistics {

// A grid's displayed texts, [row][column]; row 0 holds the headings.
using GridCells = std::vector<std::vector<std::string>>;

// The whole grid as text: rows from the heading row on, empty rows included, separated by CR;
// the cells of a row separated by TAB; no line end after the last row.
[[nodiscard]] std::string GridClipText(const GridCells& cells);

// The texts of the single-projectile window that the file and the printout read.
struct TrajectoryReportTexts
{
    std::string calibind;
    std::string marca;
    std::string ball;
    std::string calib;
    std::string calibpoll;  // unmasked inches; masked here
    std::string peso;
    std::string pesograni;
    std::string coae;
    std::string cb;
    std::string angolo;
    std::string gee;
    std::string distmax;    // these two drive the printout's rows
    std::string intervallo;
    GridCells grid;
};

inline constexpr std::string_view TrajectoryFileName = "Traiettoria.xls";
inline constexpr std::string_view TrajectorySavedStatus =
    "La tabella è stata salvata nel file: Traiettoria.xls";
inline constexpr std::string_view TablePrintedStatus = "La tabella è stata inviata alla stampante";

// One projectile's data as the file and the printout show them, every field its box's text.
struct ProjectileDataTexts
{
    std::string marca;
    std::string ball;
    std::string calib;
    std::string calibpoll;  // unmasked inches; masked here
    std::string peso;
    std::string pesograni;
    std::string coae;
    std::string cb;
};

enum class ReportStyle { File, Printout };

// The five data lines: brand, bullet type, diameter with inches, mass with grains, then Cx and
// C.B. followed by cxTail. The file indents them by 5 blanks, the printout by 11.
[[nodiscard]] std::array<std::string, 5> ProjectileDataLines(const ProjectileDataTexts& texts,
                                                             ReportStyle style,
                                                             std::string_view cxTail);

// The file's text (UTF-8): nine header lines each ending in CR LF, then GridClipText of the grid
// and CR LF.
[[nodiscard]] std::string TrajectoryTableFile(const TrajectoryReportTexts& texts);

// The grid rows a printout takes, in order, for the step and the maximum distance as their boxes
// read now: for i = 1, 1 + S, 1 + 2S, ... while i <= M + S, the row 1 + i / S rounded half to
// even, with S the step rounded once to a whole number. Rows the grid lacks are left out and the
// count stops at the grid's last row. No rows when S or M is not a number or S is not above 0.
[[nodiscard]] std::vector<int> PrintedGridRows(std::string_view distmax,
                                               std::string_view intervallo, int gridRows);

// Pieces of the table printouts: a rule of 4 blanks and the underscores, and one grid row as a
// printed line (a tab to the column, the cells from column 0 with a zone advance between them).
[[nodiscard]] std::string PrintRule(std::size_t underscores);
[[nodiscard]] PrintLine GridRowLine(const GridCells& grid, int row, int tabColumn, int columns);

// The table block of a printout: a rule, the heading lines each after a tab to tabColumn, a rule,
// the grid rows that PrintedGridRows picks (columns 0 to columns - 1), and a rule.
struct PrintedTableLayout
{
    std::size_t ruleLength;
    int tabColumn;
    int columns;
};
void AddPrintedTable(PrintDocument& document, const std::vector<std::string>& headings,
                     const GridCells& grid, std::string_view distmax,
                     std::string_view intervallo, const PrintedTableLayout& layout);

// The printout: title in the document's default font, then Times New Roman 10, the data block,
// the headings, the rows (grid columns 0 to 9) and the optimal zero distance.
[[nodiscard]] PrintDocument TrajectoryPrintout(const TrajectoryReportTexts& texts);

} // namespace ballistics
