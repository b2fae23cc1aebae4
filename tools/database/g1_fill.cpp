// Fills the down-range velocities of the rows of a cartridge source that give a muzzle velocity
// and a G1 ballistic coefficient but no down-range velocities. Rows that already hold any of
// them are left alone, so a maker's published figures are never overwritten.
//
//   pendravo_g1_fill FILE V0 BCCOLUMN COLUMN=YARDS...
//   pendravo_g1_fill resources/database/carabina.csv V0 "BC G1" V100=100 V200=200 V300=300

#include "csv_table.h"
#include "g1.h"

#include "core/numbers.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

struct Target
{
    std::size_t column;
    double yards;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: pendravo_g1_fill FILE V0 BCCOLUMN COLUMN=YARDS...\n";
        return 2;
    }
    std::string error;
    auto table = database::ReadCsvTable(argv[1], error);
    if (!table) {
        std::cerr << error << '\n';
        return 1;
    }
    const auto muzzle = table->column(argv[2]);
    const auto bc = table->column(argv[3]);
    if (!muzzle || !bc) {
        std::cerr << "missing column " << argv[2] << " or " << argv[3] << '\n';
        return 1;
    }
    std::vector<Target> targets;
    std::vector<double> yards;
    for (int i = 4; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto eq = argument.find('=');
        const auto column = table->column(argument.substr(0, eq));
        const auto distance =
            eq == std::string::npos ? std::nullopt : ParseNumber(argument.substr(eq + 1));
        if (!column || !distance) {
            std::cerr << "bad target " << argument << '\n';
            return 1;
        }
        targets.push_back({*column, *distance});
        yards.push_back(*distance);
    }
    int filled = 0;
    for (auto& row : table->rows) {
        const auto v0 = ParseNumber(row[*muzzle]);
        const auto coefficient = ParseNumber(row[*bc]);
        bool empty = true;
        for (const auto& t : targets) {
            empty = empty && row[t.column].empty();
        }
        if (!v0 || !coefficient || *v0 <= 0 || *coefficient <= 0 || !empty) {
            continue;
        }
        const auto velocities = database::G1Velocities(*v0, *coefficient, yards);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            row[targets[i].column] = NumberToText(velocities[i]);
        }
        ++filled;
    }
    if (!database::WriteCsvTable(argv[1], *table)) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
    std::cout << filled << " rows filled\n";
    return 0;
}
