#pragma once

// The comparative table as it leaves the two-projectile window: the table file
// "Traiettoria2p.xls" and the printout. Both take the texts that the boxes and the grid show at
// that moment; nothing is recomputed and no box is tested.

#include "ballistics/trajectory_report.h"
#include "core/print_document.h"

#include <array>
#include <string>
#include <string_view>

namespace ballistics {

struct PairReportTexts
{
    std::array<std::string, 2> calibind;
    std::array<ProjectileDataTexts, 2> projectiles;
    std::array<std::string, 2> gee;
    std::string distmax;    // these two drive the printout's rows
    std::string intervallo;
    GridCells grid;
};

inline constexpr std::string_view PairFileName = "Traiettoria2p.xls";
inline constexpr std::string_view PairSavedStatus =
    "La tabella è stata salvata nel file: Traiettoria2p.xls";

// The file's text (UTF-8): sixteen header lines each ending in CR LF, then GridClipText of the
// whole grid and CR LF.
[[nodiscard]] std::string PairTableFile(const PairReportTexts& texts);

// The printout: title in the document's default font, then Times New Roman 10, both projectiles'
// data, the headings, the rows (grid columns 0 to 8) and both optimal zero distances.
[[nodiscard]] PrintDocument PairPrintout(const PairReportTexts& texts);

} // namespace ballistics
