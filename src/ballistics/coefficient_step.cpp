/*
 * Turns the texts of a window's boxes into a list of effects: either a message, in some cases with
 * boxes to reset, or the seven results. FailedCheck tests the texts first; then they become
 * numbers, AirDensity supplies the density and ProjectileCoefficients runs the chain.
 * UncomputableEntry looks at the outcome before any result is written, because entries that pass
 * the checks can still overflow or divide by zero.
 */
#include "ballistics/coefficient_step.h"

#include "ballistics/air_density.h"
#include "core/checks.h"
#include "core/numbers.h"

#include <cmath>
#include <optional>

namespace ballistics {
namespace {

constexpr std::string_view CalibText = "Bisogna indicare il calibro.";
constexpr std::string_view PesoText = "Bisogna indicare il peso della palla.";
constexpr std::string_view AltText = "Bisogna indicare l'altitudine s.l.m..";
constexpr std::string_view TempText = "Bisogna indicare la temperatura.";

Effects Refused(const Message& message)
{
    return {message};
}

Message MissingNumber(std::string_view text)
{
    return {std::string(MissingNumberTitle), std::string(text), Icon::Exclamation};
}

Message WrongEntry(std::string_view text)
{
    return {std::string(WrongEntryTitle), std::string(text), Icon::Exclamation};
}

// The entries as numbers, once every check has passed.
struct Entries
{
    double d = 0, m = 0, v0 = 0, v1 = 0, L = 0, h = 0, t = 0;
};

// The twelve checks in their order; the first failure gives its effects.
std::optional<Effects> FailedCheck(const CoefficientEntries& in)
{
    if (auto m = MissingNumberCheck(in.calib, CalibText, ZeroText::Refused))
        return Refused(*m);
    if (auto m = MissingNumberCheck(in.peso, PesoText, ZeroText::Refused))
        return Refused(*m);
    if (auto m = MissingNumberCheck(in.velini, "Bisogna indicare la velocità iniziale.",
                                    ZeroText::Refused))
        return Refused(*m);
    if (auto m = MissingNumberCheck(in.velfini, "Bisogna indicare la velocità finale.",
                                    ZeroText::Refused))
        return Refused(*m);
    const SetText emptyVelfini{"velfini", ""};
    // Compared as text, so "800" and "800,0" pass here; their difference of 0 is caught by the
    // last of the velocity tests.
    if (in.velini == in.velfini)
        return Effects{WrongEntry("La velocità iniziale è uguale alla velocità finale."),
                       emptyVelfini};
    // An entry that gave no number would count as 0, and for the final velocity the next test
    // refuses that.
    const double v0 = ParseNumber(in.velini).value_or(0);
    const double v1 = ParseNumber(in.velfini).value_or(0);
    if (v1 < 10)
        return Effects{WrongEntry("Velocità finale troppo bassa per un corretto calcolo."),
                       emptyVelfini};
    // Past this point the difference below cannot be negative.
    if (v1 > v0)
        return Effects{WrongEntry("La velocità finale è maggiore della velocità iniziale."),
                       emptyVelfini};
    // A difference of exactly 5 is still refused: 805 and 800 fail, 806 and 800 pass. What passes
    // has v0 above v1, which keeps Cx from being zero or negative.
    if (v0 - v1 <= 5) {
        Effects out{PossibleCausesBox(
            {"La differenza tra la velocità iniziale e quella finale è troppo esigua per un "
             "corretto calcolo!",
             "Velocità iniziale in Fp/s Velocità finale in m/s"},
            Icon::Information, "Impossibile eseguire il calcolo in maniera corretta!")};
        // Clears the velocities, the stretch and the results that rest on them, then puts altitude
        // and temperature back to 0 and 20. Calibre and weight stay, and so do calibpoll,
        // pesograni and DS, which follow from those two alone.
        for (const char* box : {"velini", "velfini", "tratto", "coae", "cok", "cb", "itorvel"})
            out.push_back(SetText{box, ""});
        out.push_back(SetText{"alt", "0"});
        out.push_back(SetText{"temp", "20"});
        return out;
    }
    if (auto m = MissingNumberCheck(
            in.tratto, "Bisogna indicare la lunghezza del tratto preso in considerazione.",
            ZeroText::Refused))
        return Refused(*m);
    // A stretch of exactly 1 is refused too.
    if (ParseNumber(in.tratto).value_or(0) <= 1)
        return Refused(
            MissingNumber("Tratto preso in considerazione troppo breve (uguale o inferiore a m 1)."));
    // Altitude and temperature go without ZeroText::Refused, since 0 is a real value for both.
    if (auto m = MissingNumberCheck(in.alt, AltText))
        return Refused(*m);
    if (auto m = MissingNumberCheck(in.temp, TempText))
        return Refused(*m);
    return std::nullopt;
}

std::string TextOrEmpty(const std::optional<double>& value)
{
    // An empty text clears the box of a failed step, so no figure from an earlier calculation
    // remains beside the new ones.
    return value ? NumberToText(*value) : std::string();
}

// The steps before the skipping stretch cannot be skipped: where they fail, the entry to blame
// is named by its own check message.
std::optional<Message> UncomputableEntry(const Entries& e, const std::optional<Air>& air,
                                         const Coefficients& c)
{
    // The square is tested because a calibre such as 1e-200 is not zero itself, yet its square
    // underflows to 0.
    if (e.d * e.d == 0.0)
        return MissingNumber(CalibText);
    if (e.m == 0.0)
        return MissingNumber(PesoText);
    // Repeats the power from AirDensity to tell the causes apart: if it overflows, as for a hugely
    // negative altitude, the altitude is blamed, otherwise the temperature. The two formulas have
    // to stay alike.
    if (!air)
        return MissingNumber(std::isfinite(std::pow(2.718, -e.h / 1000 / 7.99)) ? TempText
                                                                                 : AltText);
    // At an extreme altitude the pressure underflows to 0 and takes the density with it. Tested
    // before the general message below, since Cx fails in that case as well.
    if (air->density == 0.0)
        return MissingNumber(AltText);
    // Also guarantees that cx and k hold values, which the caller then dereferences.
    if (!c.cx || !c.k || !std::isfinite(c.grains))
        return CannotCalculate();
    return std::nullopt;
}

} // namespace

Effects CalculateCoefficients(const CoefficientEntries& in)
{
    if (std::optional<Effects> refused = FailedCheck(in))
        return *refused;
    Entries e;
    e.d = ParseNumber(in.calib).value_or(0);
    e.m = ParseNumber(in.peso).value_or(0);
    e.v0 = ParseNumber(in.velini).value_or(0);
    e.v1 = ParseNumber(in.velfini).value_or(0);
    e.L = ParseNumber(in.tratto).value_or(0);
    e.h = ParseNumber(in.alt).value_or(0);
    e.t = ParseNumber(in.temp).value_or(0);

    const std::optional<Air> air = AirDensity(e.h, e.t);
    // Without air a density of 0 is passed, which makes the chain fail at Cx; UncomputableEntry
    // then reports the air before it looks at the coefficients.
    const Coefficients c = ProjectileCoefficients(e.d, e.m, e.v0, e.v1, e.L,
                                                  air ? air->density : 0.0, CoaeMask, CokMask);
    if (std::optional<Message> blamed = UncomputableEntry(e, air, c))
        return {*blamed};

    // Cx and K go out unrounded, since the masks shaped only the copies used inside the chain. The
    // last three may be empty texts, as a failure there does not stop the calculation.
    return {
        SetText{"calibpoll", NumberToText(c.inches)},
        SetText{"pesograni", NumberToText(c.grains)},
        SetText{"coae", NumberToText(*c.cx)},
        SetText{"cok", NumberToText(*c.k)},
        SetText{"cb", TextOrEmpty(c.ballistic)},
        SetText{"itorvel", TextOrEmpty(c.formFactor)},
        SetText{"DS", TextOrEmpty(c.sectionalDensity)},
    };
}

} // namespace ballistics
