/*
 * Supplies the stopping-power window's switch between decimal and anglo-saxon units as one
 * constant table of captions, banners and boxes to empty; nothing here touches the window itself.
 */
#include "terminal/arresto_rules.h"

namespace terminal {

// Every call returns the same object, which lives until the program ends, so a caller may keep the
// reference.
const UnitSystemInstance& ArrestoUnits()
{
    // Built once, on the first call, so use during another file's static initialisation is still
    // in order. Each unitLabels row holds a label, then its opening, decimal and anglo-saxon
    // captions: Label18 opens as "  Kgm" and switches between "  kgm" and "  ft-lb".
    static const UnitSystemInstance instance{
        .bannerLabel = "Label17",
        .originLabel = "indic",
        // The decimal energy caption is lower-case, unlike the one at opening.
        .unitLabels = {{"label12", " grammi", " grammi", "  grani"},
                       {"Label13", " mm", " mm", "inch"},
                       {"Label14", " m/s", " m/s", " fb/s"},
                       {"Label18", "  Kgm", "  kgm", "  ft-lb"}},
        .listButtons = {{"Command11", true}, {"Command9", true}},
        .decimal = {.option = "Option6",
                    .banner = "Unità di misura in uso: decimale",
                    .origin = std::string(ArrestoPrompt),
                    .emptied = {"calibind", "marca", "ball", "Label19", "peso", "calib", "velo",
                                "rsp", "stp", "cav", "tko", "en"}},
        .angloSaxon = {.option = "Option7",
                       .banner = "Unità di misura in uso: anglosassone",
                       .origin = "Immettere i propri dati",
                       .emptied = {"calibind", "marca", "ball", "Label39", "Label25", "peso",
                                   "calib", "velo", "rsp", "stp", "cav", "tko", "en"},
                       .hidden = {"Label40"}},
    };
    return instance;
}

} // namespace terminal
