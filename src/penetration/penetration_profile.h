#pragma once

// The rifle and the pistol penetration windows are one design built twice. A profile holds
// everything in which the two differ: texts, masks of the muzzle boxes, places and the focus
// order. Formulas, checks, clears and options are the same for both.

#include <array>
#include <string_view>
#include <vector>

namespace penetration {

// A place and size within its container, in twips.
struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The six rows of four distance captions, in the order the clears and transfers write them.
using CaptionRow = std::array<std::string_view, 4>;
using CaptionRows = std::array<CaptionRow, 6>;
extern const std::array<std::array<std::string_view, 4>, 6> DistanceCaptionLabels;

struct PenetrationProfile
{
    std::string_view kind;          // the window's name
    std::string_view caption;
    std::string_view frame1Caption;
    std::string_view listKind;      // the cartridge list "Elenco proiettili" opens

    int clientWidth = 0;            // twips
    int clientHeight = 0;
    int screenLeft = 0;
    int screenTop = 0;
    int frameShift = 0;             // every frame stands this much right of the rifle layout
    int muzzleLeft = 0;             // left of velocita and ene within Frame1
    TwipsRect title;                // Label4
    TwipsRect quickBar;             // Command13
    TwipsRect close;                // Command3
    TwipsRect help;                 // Image2
    TwipsRect clearProjectile;      // Command2, within Frame1
    int thresholdWidth = 0;         // velolimite

    std::string_view prompt;        // indic at creation and after "Cancella  tutto"
    std::string_view laCaption;
    CaptionRow velocityCaptions;    // under velocita .. velo300
    CaptionRow energyCaptions;      // under ene .. ene300
    CaptionRows designCaptions;     // the distance captions at creation
    CaptionRows metreCaptions;      // written back by "Cancella  tutto"

    // Masks of the muzzle boxes of pene, cav, peneos, peneco and of velorel, velorel100.
    std::string_view smallValueMask;
    // "Calcola" shows Label10 with this caption; an empty view keeps the design caption.
    std::string_view gramsCaption;
    bool calibroClickEmptiesGramsCaption = false;
    std::string_view inchesCause;   // first cause of a calibre of 1 mm or less
    std::string_view v0FirstLine;   // first line of the message on a muzzle velocity of 0

    std::vector<std::string_view> focusOrder;  // objectNames, first takes the focus at opening
};

[[nodiscard]] const PenetrationProfile& RifleProfile();
[[nodiscard]] const PenetrationProfile& PistolProfile();

// Prompts of the data-origin label.
inline constexpr std::string_view PromptSingleBlanks =
    "Immettere i propri dati o scegliere un proiettile dall'elenco";
inline constexpr std::string_view PromptWideBlanks =
    "Immettere i propri dati o scegliere  un proiettile   dall'elenco";

inline constexpr std::string_view WideMask = "###,###.000";   // no digit before the comma below 1
inline constexpr std::string_view ZeroMask = "###,##0.000";
inline constexpr std::string_view GramsMask = "###,##0.00";

} // namespace penetration
