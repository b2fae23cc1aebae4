#pragma once

// The three option groups of the penetration windows. Each action runs when its group's
// selection changes, and recomputes only its own boxes from the entries.

#include "core/effects.h"
#include "penetration/penetration_calculation.h"

#include <array>
#include <string>
#include <string_view>

namespace penetration {

struct OptionCoefficient
{
    std::string_view option;       // objectName
    std::string_view coefficient;  // written into cost or k as it stands
};

inline constexpr OptionCoefficient BodyTypes[] = {
    {"Option3", "0,44"}, {"Option4", "0,3"}, {"Option5", "0,15"}};

inline constexpr OptionCoefficient Materials[] = {
    {"Option6", "0,016"}, {"Option7", "0,64"},  {"Option8", "0,94"},
    {"Option9", "1,63"},  {"Option10", "2,29"}, {"Option11", "3"},
    {"Option12", "0,336"}, {"Option13", "4,565"}, {"Option14", "5,87"}};

// "Blindato ( FMJ)": the four wood boxes anew from the entries. An entry that cannot give a
// value raises the "Calcola" message for it and leaves the boxes as they are.
[[nodiscard]] Effects JacketedWood(const ProjectileEntries& in);

// "Piombo (Ogivale)": the four wood values shown, lowered by a fifth. Needs a calibre typed and
// a calculation done.
[[nodiscard]] Effects LeadWood(std::string_view calibro, const std::array<std::string, 4>& wood);

// "Camiciato", "Piombo ogivale", "Piombo Wad cutter": cost, then the threshold, tissue and bone.
// cost is written first, so it always agrees with the selected button.
[[nodiscard]] Effects SelectBodyType(std::string_view coefficient, const ProjectileEntries& in);

// The nine materials: k, then the four material boxes when the entries pass.
[[nodiscard]] Effects SelectMaterial(std::string_view coefficient, const ProjectileEntries& in);

} // namespace penetration
