#pragma once

// "Calcola" of the penetration windows: the checks of the projectile entries, then energy, wood,
// cavity, iron and material values for the four distance columns, the skin threshold, and
// tissue and bone column by column.

#include "core/effects.h"
#include "penetration/penetration_profile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace penetration {

// The texts a calculation reads: entries as typed, the hidden coefficients as held.
struct ProjectileEntries
{
    std::string calibro;                    // mm
    std::string peso;                       // grains
    std::array<std::string, 4> velocities;  // velocita, velo100, velo200, velo300: m/s
    std::string k = "1,63";                 // material coefficient
    std::string cost = "0,44";              // body bullet-type coefficient
};

inline constexpr std::array<std::string_view, 4> VelocityBoxes = {"velocita", "velo100",
                                                                  "velo200", "velo300"};

// The box of a quantity in a distance column: "pene", "pene100", "pene200", "pene300".
[[nodiscard]] std::string ColumnBox(std::string_view base, int column);
// The mask of that box in the profile.
[[nodiscard]] std::string_view ColumnMask(const PenetrationProfile& profile,
                                          std::string_view base, int column);

// Writes, in order: Label10 shown (and captioned), Label57, ene, pene, cav, penef, penevar,
// velolimite, then tissue and bone per column. A failed check writes nothing (a calibre of
// 1 mm or less is emptied after its message). A zero velocity after the muzzle writes "0" into
// the tissue and bone boxes from that column on; a velocity not above the shown threshold sets
// velolimite to "0", empties the tissue and bone boxes from that column on and raises its
// message. Values that would not be finite stop the press before their write.
[[nodiscard]] Effects CalculatePenetration(const PenetrationProfile& profile,
                                           const ProjectileEntries& in);

// What the body-type options do at a zero velocity after the muzzle.
enum class ZeroColumn { WriteZero, Empty };

// The tissue and bone step on its own, from velolimite on: the threshold is written and read
// back as shown, then each column is computed or the step stops.
[[nodiscard]] Effects BodyStep(double mass, double calibre, const std::array<double, 4>& velocity,
                               double cost, ZeroColumn zero);

// The texts of the checks that every action of the window shares.
inline constexpr std::string_view CalibreMissing = "Bisogna indicare il diametro del calibro";
inline constexpr std::string_view WeightMissing = "Bisogna indicare il peso";
inline constexpr std::string_view MuzzleMissing = "Bisogna indicare la velocità iniziale";
// "Bisogna indicare la velocità a metri 100 o indicare il numero 0" for columns 1 to 3.
[[nodiscard]] std::string VelocityMissing(int column);

} // namespace penetration
