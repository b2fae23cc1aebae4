#pragma once

// The stopping-power report as it leaves the window: the file of "Salva su file" and the
// printout of "Stampa dati". Both take the texts that the boxes show at that moment; nothing is
// checked or computed. The file and the paper differ in wording and blanks, as they always did.

#include "core/print_document.h"
#include "terminal/arresto_calculation.h"

#include <string>
#include <string_view>

namespace terminal {

// The texts of the boxes that the report reads (of Palla, its caption), and the unit system.
struct StoppingReportTexts
{
    std::string calibind;
    std::string marca;
    std::string ball;
    std::string calib;
    std::string palla;
    std::string peso;
    std::string pesograni;
    std::string velo;
    std::string en;
    std::string rsp;
    std::string stp;
    std::string tko;
    std::string cav;
    UnitSystem units = UnitSystem::Decimal;
};

// The file of each system: a bare name, so it lands in the working directory of the moment.
[[nodiscard]] std::string_view StoppingReportFileName(UnitSystem units);

// The notice under the frame once the file is written: the window's own caption after a decimal
// save, the same words naming "cartucce.txt" after an anglo-saxon one.
[[nodiscard]] std::string_view StoppingSavedStatus(UnitSystem units);

// The file's text (UTF-8): 40 lines in the decimal system, 38 without the brand line in the
// anglo-saxon one, each ending in CR LF, the last included.
[[nodiscard]] std::string StoppingReportFile(const StoppingReportTexts& texts);

// The printout: 44 lines in the decimal system (with the inches and grains of the calculation),
// 40 in the anglo-saxon one, in the printer's own font, with no font change and no tab.
[[nodiscard]] PrintDocument StoppingPrintout(const StoppingReportTexts& texts);

} // namespace terminal
