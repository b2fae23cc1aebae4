#pragma once

// "Calcola" of the stopping-power window and the bullet-type options that recompute the R.S.P.:
// Hatscher's Relative Stopping Power, Josserand's S.T.P., the T.K.O. index, Weigel's cavity in
// wood and the energy, in the decimal or the anglo-saxon system of the window.

#include "core/effects.h"
#include "core/unit_system.h"

#include <array>
#include <string>
#include <string_view>

namespace terminal {

// The masks of the boxes that "Calcola" writes.
inline constexpr std::string_view ResultMask = "###,###.00";  // rsp, stp, tko, cav, en
inline constexpr std::string_view PallaMask = "###,##0.000";
inline constexpr std::string_view PesograniMask = "###,###";

// The bullet types of the R.S.P. frame, each with the option that selects it and the text it
// writes into the hidden coefficient box `coef`.
struct BulletType
{
    std::string_view option;
    std::string_view caption;
    std::string_view coef;
};
inline constexpr std::array<BulletType, 6> BulletTypes = {{
    {"Option1", "FMJ RN", "0,9"},
    {"Option2", "Lead RN", "1"},
    {"Option3", "SWC", "1,1"},
    {"Option4", "JSP", "1,25"},
    {"Option5", "Hollow P.", "1,5"},
    {"Option8", "FMJ FP", "1,2"},
}};

// The texts of the boxes as they stand: calibre, mass and velocity in mm, g and m/s (decimal)
// or in inches, grains and ft/s (anglo-saxon), and the bullet-shape factor.
struct StoppingEntries
{
    std::string calib;
    std::string peso;
    std::string velo;
    std::string coef;
    UnitSystem units = UnitSystem::Decimal;
};

// Hatscher's index from the calibre, mass and velocity in the units of the system, and the
// bullet-shape factor k. Evaluated left to right as the window always did.
[[nodiscard]] double RelativeStoppingPower(double calibre, double mass, double velocity, double k,
                                           UnitSystem units);

// "Calcola": the checks of calib, peso, velo and coef in this order, then Palla, pesograni,
// rsp, stp, tko, cav and en as plain number texts, and in the anglo-saxon system Label19
// "Kgm". A failed check is the only effect. A negative entry (only pasting gets one in) is
// refused with its own check message, and values that would not be finite with the box for
// data that cannot be computed: in both cases nothing is written.
[[nodiscard]] Effects CalculateStoppingPower(const StoppingEntries& in);

// A bullet type chosen by a click or by the window's own clears: writes its factor into coef,
// then, when the mass is a number, the R.S.P. alone into rsp; an empty or unreadable mass gives
// the prompt instead. A calibre or velocity that is not a number leaves rsp as it is.
[[nodiscard]] Effects ChooseBulletType(const BulletType& type, const StoppingEntries& in);

} // namespace terminal
