#pragma once

// A window's choice between the decimal system (mm, g, m/s, m, kgm) and the anglo-saxon one
// (in, gr, ft/s, yd, ft-lb), as data. A switch converts nothing: it rewrites the unit captions,
// the banner and the data-origin text, empties what the user must type again and writes the
// defaults back. The option buttons alone hold the system in use.
//
// A window declares its instance as one constant, by the objectNames of its controls:
//
//     const UnitSystemInstance VelopesoUnits{
//         .unitLabels = {{"Label3", "Grammi", "Grammi", "Grani"}, ...},
//         .decimal = {.option = "Option1", .emptied = {"peso", "ene", ..., "Label15", "label14"}},
//         .angloSaxon = {.option = "Option2", .emptied = {"peso", "ene", ...}},
//     };
//
// and hands it to a UnitSystemSwitch (app/widgets/unit_system_switch.h) in its constructor.
// Anything a window's switch does beyond these elements goes in the switch's further effects.

#include "core/effects.h"

#include <string>
#include <vector>

enum class UnitSystem { Decimal, AngloSaxon };

// A unit label and its three captions. The one at opening is the form's own; a switch never
// writes it back, and it often differs from the decimal one in blanks or letters.
struct UnitCaption
{
    std::string control{};
    std::string atOpening{};
    std::string decimal{};
    std::string angloSaxon{};
};

// A button that opens a cartridge list: the decimal switch gives it its state, the anglo-saxon
// switch disables it.
struct ListButton
{
    std::string control{};
    bool enabledInDecimal = true;
};

// What choosing one system does.
struct UnitSystemSide
{
    std::string option{};                // the option button's objectName
    std::string banner{};                // the banner's text in this system
    std::string origin{};                // the data-origin label's text in this system
    std::vector<std::string> emptied{};  // entries, results, labels and information boxes
    std::vector<std::string> hidden{};
    std::vector<SetText> defaults{};     // written after the emptying
};

struct UnitSystemInstance
{
    std::string bannerLabel{};   // empty: the window has no banner
    std::string originLabel{};   // empty: no data-origin label
    std::vector<UnitCaption> unitLabels{};
    std::vector<ListButton> listButtons{};
    UnitSystemSide decimal{};
    UnitSystemSide angloSaxon{};

    [[nodiscard]] const UnitSystemSide& side(UnitSystem system) const
    {
        return system == UnitSystem::Decimal ? decimal : angloSaxon;
    }
};

// The texts a switch to `system` writes and the controls it hides, in its order: the
// data-origin text, the banner, the unit captions, the emptied controls, the hidden ones and
// the defaults. The list buttons' states are not effects: see ListButtonEnabled.
[[nodiscard]] Effects UnitSwitchEffects(const UnitSystemInstance& instance, UnitSystem system);

[[nodiscard]] bool ListButtonEnabled(const ListButton& button, UnitSystem system);
