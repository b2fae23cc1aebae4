/*
 * Builds the box writes that empty the coefficient window, without touching a widget; the caller
 * applies the returned list. ClearOnClickEffects picks the boxes from the name of the one clicked,
 * while ClearAllEffects takes them all. Both share the Empty overloads and StandardAirAndOrigin.
 */
#include "coefficients/coefficient_window_rules.h"

#include <initializer_list>
#include <string>

namespace coefficients {
namespace {

constexpr const char* Results[] = {"coae", "cok", "itorvel", "cb",
                                   "DS",   "eneini", "enerfin", "tempo"};
constexpr const char* FootPounds[] = {"Label16", "Label26", "Label27", "Label28"};

void Empty(Effects& out, std::initializer_list<const char*> boxes)
{
    for (const char* box : boxes)
        out.push_back(SetText{box, ""});
}

// Takes the named arrays, which do not convert to an initializer_list; N is deduced from the
// array.
template<std::size_t N>
void Empty(Effects& out, const char* const (&boxes)[N])
{
    for (const char* box : boxes)
        out.push_back(SetText{box, ""});
}

void StandardAirAndOrigin(Effects& out, std::string_view origin)
{
    out.push_back(SetText{"alt", "0"});
    out.push_back(SetText{"temp", "20"});
    out.push_back(SetText{"indic", std::string(origin)});
}

} // namespace

// Each click empties its own box and the entries after it; the first two also the foot-pound
// labels, and only the diameter the yards note of a cartridge taken from a list.
Effects ClearOnClickEffects(std::string_view box)
{
    Effects out;
    // The stretch returns early, so the results and the air stay as they are.
    if (box == "tratto") {
        Empty(out, {"tratto"});
        out.push_back(SetText{"indic", std::string(OriginTyped)});
        return out;
    }
    // A click into either velocity leaves tratto alone: velini empties itself and velfini, velfini
    // only itself.
    if (box == "calib")
        Empty(out, {"calib", "peso", "velini", "velfini", "tratto"});
    else if (box == "peso")
        Empty(out, {"peso", "velini", "velfini", "tratto"});
    else if (box == "velini")
        Empty(out, {"velini", "velfini"});
    else if (box == "velfini")
        Empty(out, {"velfini"});
    else
        return out;
    // Unknown names have already returned an empty list, so only the four boxes above get here.
    Empty(out, Results);
    if (box == "calib" || box == "peso")
        Empty(out, FootPounds);
    if (box == "calib")
        Empty(out, {"Label5"});
    StandardAirAndOrigin(out, OriginTyped);
    return out;
}

Effects ClearAllEffects(std::string_view origin)
{
    Effects out;
    // calibind, marca and ball are emptied only here; a click into a single box leaves them.
    Empty(out, {"calibind", "marca", "ball", "calib", "peso", "velini", "velfini", "tratto"});
    Empty(out, Results);
    Empty(out, FootPounds);
    Empty(out, {"Label5"});
    StandardAirAndOrigin(out, origin);
    return out;
}

} // namespace coefficients
