/*
 * Computes the stopping-power indices of a bullet from typed entries in decimal or anglo-saxon
 * units. A full calculation checks the entries in a fixed order, computes every index, and returns
 * the box texts only if all results are finite. Choosing a bullet type is the lighter path: it
 * writes the coefficient and, when the entries allow, refreshes the R.S.P. alone. Both paths share
 * one R.S.P. function, which does its own unit conversion.
 */
#include "terminal/arresto_calculation.h"

#include "core/checks.h"
#include "core/numbers.h"
#include "core/units.h"

#include <cmath>
#include <optional>

namespace terminal {
namespace {

// The window's own literals, used as written: pounds per gram, pi, square centimetres to the
// square inch (not 6.4516) and the gravity in ft/s².
constexpr double PoundPerGram = 0.002204623;
constexpr double Pi = 3.14;
constexpr double SquareCmPerSquareInch = 6.45;
constexpr double Gravity = 32.16;

constexpr std::string_view CalibMessage = "Bisogna indicare il calibro";
constexpr std::string_view PesoMessage = "Bisogna indicare il peso";
constexpr std::string_view VeloMessage = "Bisogna indicare la velocità";
constexpr std::string_view CoefMessage =
    "Bisogna indicare il tipo di proiettile per il calcolo del'R.S.P. Quindi cliccare su calcola "
    "per visualizzare gli altri indici.";
constexpr std::string_view CoefTitle = "Inserire i dati";
constexpr std::string_view MassPrompt = "Adesso digitare i dati del proiettile.";
constexpr std::string_view MassPromptTitle = "Informazione";

Message Refusal(std::string_view text)
{
    return {std::string(MissingNumberTitle), std::string(text), Icon::Exclamation};
}

// One entry's check. A negative value passes the window's own test but has no stopping power
// (and no real power 1.5 of a velocity): it gets the same message.
std::optional<Message> EntryCheck(std::string_view text, std::string_view message)
{
    if (auto refused = MissingNumberCheck(text, message, ZeroText::Refused))
        return refused;
    // Reading the number without a test relies on the check above having refused any text that is
    // not one.
    if (*ParseNumber(text) < 0)
        return Refusal(message);
    return std::nullopt;
}

struct Checked
{
    double calib = 0;
    double peso = 0;
    double velo = 0;
    double coef = 0;
};

// The four checks in the window's order; the velocity refuses "00" as well as "0".
std::optional<Message> Check(const StoppingEntries& in, Checked& out)
{
    if (auto refused = EntryCheck(in.calib, CalibMessage))
        return refused;
    if (auto refused = EntryCheck(in.peso, PesoMessage))
        return refused;
    // Compared as text, so it catches exactly this spelling before the general check runs.
    if (in.velo == "00")
        return Refusal(VeloMessage);
    if (auto refused = EntryCheck(in.velo, VeloMessage))
        return refused;
    // Zero is allowed for the coefficient, unlike the other three entries; it simply gives an
    // R.S.P. of 0.
    if (auto refused = MissingNumberCheck(in.coef, CoefMessage, ZeroText::Allowed, CoefTitle))
        return refused;
    out = {*ParseNumber(in.calib), *ParseNumber(in.peso), *ParseNumber(in.velo),
           *ParseNumber(in.coef)};
    return std::nullopt;
}

// The energy is in kilogram-metres for decimal entries and in foot-pounds for anglo-saxon ones;
// the rest do not change unit with the system.
struct Indices
{
    double rsp;
    double stp;
    double tko;
    double cav;
    double en;
};

// S.T.P., T.K.O. and the cavity are metric in both systems: the anglo-saxon entries are
// converted first, and only the energy goes back to foot-pounds.
Indices Compute(const Checked& c, UnitSystem units)
{
    // Takes the entries as typed. Passing the converted values used further down would convert
    // them twice.
    const double rsp = RelativeStoppingPower(c.calib, c.peso, c.velo, c.coef, units);
    if (units == UnitSystem::Decimal) {
        const double d = c.calib;
        const double m = c.peso;
        const double v = c.velo;
        // For 9 mm, 8 g and 350 m/s, S.T.P. is 81 * 980000 * 4 / 107 / 100000, about 29,67, and
        // T.K.O. is 9 * 2800 / 3500 = 7,2. The energy is 980000 / 2000 = 490 J before it is turned
        // into kilogram-metres.
        return {rsp, d * d * (m * (v * v)) * 4 / 107 / 100000, d * (v * m) / 3500,
                WeigelCavity(v), m * (v * v) / 2000 * KgmPerJouleShort};
    }
    // Inches, grains and feet per second become millimetres, grams and metres per second, so the
    // formulas are the same as in the decimal branch.
    const double d = c.calib * MmPerInch;
    const double m = c.peso * GramPerGrainLong;
    const double v = c.velo * MetrePerFoot;
    return {rsp, d * d * (m * (v * v)) * 4 / 107 / 100000, d * (m * v) / 3500, WeigelCavity(v),
            m * (v * v) / 2000 * KgmPerJouleShort * FtLbPerKgm};
}

SetText Write(std::string_view control, double value)
{
    return {std::string(control), NumberToText(value)};
}

} // namespace

double RelativeStoppingPower(double calibre, double mass, double velocity, double k,
                             UnitSystem units)
{
    if (units == UnitSystem::Decimal) {
        const double pounds = mass * PoundPerGram;
        const double fps = velocity * FootPerMetre;
        // From millimetres of diameter to centimetres of radius: 9 gives 0,45, and the area is
        // then 3,14 * 0,2025 / 6,45, about 0,0986 square inches.
        const double radiusCm = calibre / 10 / 2;
        const double area = Pi * (radiusCm * radiusCm) / SquareCmPerSquareInch;
        return pounds / Gravity * fps * area * k * 1000 / 2;
    }
    // Velocity and calibre go to metric and back, so any rounding in the constants stays in the
    // result. Cancelling the factors could change the last digits shown.
    const double pounds = mass * GramPerGrainLong * PoundPerGram;
    const double fps = velocity * MetrePerFoot * FootPerMetre;
    const double radius = calibre * MmPerInch * InchPerMm / 2;
    const double area = radius * radius * Pi;
    return pounds / Gravity * fps * area * k * 1000 / 2;
}

Effects CalculateStoppingPower(const StoppingEntries& in)
{
    Checked c;
    if (auto refused = Check(in, c))
        return {*refused};

    const double palla = c.calib * InchPerMm;
    const double grains = c.peso * GrainPerGram;
    const Indices r = Compute(c, in.units);
    // All seven values are tested before any is written, so an overflow in one of them leaves
    // every box as it was.
    for (const double value : {palla, grains, r.rsp, r.stp, r.tko, r.cav, r.en}) {
        if (!std::isfinite(value))
            return {CannotCalculate()};
    }
    Effects effects{Write("Palla", palla), Write("pesograni", grains), Write("rsp", r.rsp),
                    Write("stp", r.stp),   Write("tko", r.tko),         Write("cav", r.cav),
                    Write("en", r.en)};
    if (in.units == UnitSystem::AngloSaxon)
        effects.emplace_back(SetText{"Label19", "Kgm"});
    return effects;
}

Effects ChooseBulletType(const BulletType& type, const StoppingEntries& in)
{
    // The coefficient is written whatever the other entries hold, so the box follows the choice
    // even when nothing can be computed.
    Effects effects{SetText{"coef", std::string(type.coef)}};
    const std::optional<double> mass = ParseNumber(in.peso);
    // Only a missing weight asks for the bullet's data; a missing calibre or velocity further down
    // ends quietly with the coefficient alone.
    if (!mass) {
        effects.emplace_back(Message{std::string(MassPromptTitle), std::string(MassPrompt),
                                     Icon::Exclamation});
        return effects;
    }
    const std::optional<double> calibre = ParseNumber(in.calib);
    const std::optional<double> velocity = ParseNumber(in.velo);
    // Read from the chosen type and not from the entries, because the new coefficient is only
    // queued as an effect and not yet in its box.
    const std::optional<double> k = ParseNumber(type.coef);
    if (!calibre || !velocity || !k)
        return effects;
    const double rsp = RelativeStoppingPower(*calibre, *mass, *velocity, *k, in.units);
    // A result that is not finite is left out without a message, and the R.S.P. box keeps its
    // former text.
    if (std::isfinite(rsp))
        effects.emplace_back(Write("rsp", rsp));
    return effects;
}

} // namespace terminal
