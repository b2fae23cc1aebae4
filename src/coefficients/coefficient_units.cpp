/*
 * Describes, in one constant table, what changes in the coefficient window when the unit system is
 * switched: label texts, emptied boxes and default values. CbUnits builds it on the first call
 * from the name lists above it, which Joined strings together, and then returns the same object.
 * The lists are filled during static initialisation, so CbUnits must not be called from another
 * file's static initialiser, where they could still be empty.
 */
#include "coefficients/coefficient_units.h"

namespace coefficients {
namespace {

const std::vector<std::string> InformationAndEntries = {
    "calibind", "marca", "ball", "calib", "peso", "velini", "velfini", "tratto",
};

const std::vector<std::string> Results = {
    "coae", "cok", "itorvel", "cb", "DS", "eneini", "enerfin", "tempo",
};

// Keeps the order of the lists and does not remove duplicates.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> lists)
{
    std::vector<std::string> out;
    for (const std::vector<std::string>& list : lists)
        out.insert(out.end(), list.begin(), list.end());
    return out;
}

// Both systems share these defaults because altitude stays in metres and temperature in °C in
// either.
const std::vector<SetText> StandardAir = {{"alt", "0"}, {"temp", "20"}};

} // namespace

// The decimal switch empties the foot-pound results but keeps the yards note of a cartridge
// taken from a list; the anglo-saxon switch does the opposite.
const UnitSystemInstance& CbUnits()
{
    // Initialised once and alive until the program ends, so callers may keep the reference.
    static const UnitSystemInstance units{
        .bannerLabel = "Label25",
        .originLabel = "indic",
        .unitLabels = {{"Label2", " mm", "mm", "inch"},
                       {"Label4", " grammi", "grammi", "  grani"},
                       {"Label9", "Velocità in m/s", "Velovità in m/s", "Velovità in ft/s"},
                       {"Label8", " Tratto in metri", "Tratto in metri", "Tratto in iarde"}},
        .listButtons = {{"Command11", true}, {"Command4", true}},
        .decimal = {.option = "Option3",
                    .banner = "Unità di misura in uso: decimale",
                    .origin = "Immettere i propri dati o scegliere  un proiettile  dall'elenco ",
                    .emptied = Joined({InformationAndEntries, Results,
                                       {"Label16", "Label27", "Label26", "Label28"}}),
                    .hidden = {},
                    .defaults = StandardAir},
        .angloSaxon = {.option = "Option4",
                       .banner = "Unità di misura in uso: anglosassone",
                       .origin = "Immettere i propri dati ",
                       .emptied = Joined({InformationAndEntries, Results, {"Label5"}}),
                       .hidden = {},
                       .defaults = StandardAir},
    };
    return units;
}

} // namespace coefficients
