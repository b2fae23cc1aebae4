/*
 * Turns the seven typed entries of one projectile into a list of box writes, or into a message
 * when an entry or an early step fails. CalculateCoefficients runs FailedCheck on the raw texts,
 * Decimal converts them, and ComputeFirstSteps produces the values that must all exist together.
 * Where a formula builds on an earlier result, it takes that result as its box displays it,
 * through ShownValueReadBack, so the figures agree with one another on screen. The time of flight,
 * C.B., form factor and sectional density come last and may each be left empty. Nothing is kept
 * between calls.
 */
#include "coefficients/coefficient_calculation.h"

#include "ballistics/air_density.h"
#include "core/checks.h"
#include "core/numbers.h"
#include "core/units.h"

#include <cmath>
#include <optional>

namespace coefficients {
namespace {

constexpr std::string_view CalibText = "Bisogna indicare il calibro.";
constexpr std::string_view PesoText = "Bisogna indicare il peso della palla.";
constexpr std::string_view AltText = "Bisogna indicare l'altitudine s.l.m..";
constexpr std::string_view TempText = "Bisogna indicare la temperatura.";

Message MissingNumber(std::string_view text)
{
    return {std::string(MissingNumberTitle), std::string(text), Icon::Exclamation};
}

Message WrongEntry(std::string_view text)
{
    return {std::string(WrongEntryTitle), std::string(text), Icon::Exclamation};
}

// A diameter or mass whose value is zero ("0,0", "00") is refused like the text "0".
std::optional<Message> MissingOrZero(std::string_view entry, std::string_view text)
{
    if (std::optional<Message> m = MissingNumberCheck(entry, text, ZeroText::Refused))
        return m;
    // An empty optional never equals 0.0, so this refuses only a text that parses to zero.
    if (ParseNumber(entry) == 0.0)
        return MissingNumber(text);
    return std::nullopt;
}

// The other refusals empty velfini at most. This one clears both velocities, the stretch and the
// results named below, and puts the air back to 0 m and 20 °C, while calib and peso stay for a new
// try.
Effects TooClose()
{
    Effects out{PossibleCausesBox(
        {"La differenza tra la velocità iniziale e quella finale è troppo esigua per un "
         "corretto calcolo!",
         "Velocità iniziale in Fp/s Velocità finale in m/s"},
        Icon::Information, "Impossibile eseguire il calcolo in maniera corretta!")};
    for (const char* box : {"velini", "velfini", "tratto", "eneini", "enerfin", "coae", "cok",
                            "cb", "tempo", "itorvel"})
        out.push_back(SetText{box, ""});
    out.push_back(SetText{"alt", "0"});
    out.push_back(SetText{"temp", "20"});
    return out;
}

// The twelve checks in their order, on the numbers as typed in the window's units.
std::optional<Effects> FailedCheck(const CoefficientEntries& in)
{
    // The first failure returns, so one message appears at a time and the comparisons further down
    // can count on entries that are present.
    if (std::optional<Message> m = MissingOrZero(in.calib, CalibText))
        return Effects{*m};
    if (std::optional<Message> m = MissingOrZero(in.peso, PesoText))
        return Effects{*m};
    if (auto m = MissingNumberCheck(in.velini, "Bisogna indicare la velocità iniziale.",
                                    ZeroText::Refused))
        return Effects{*m};
    if (auto m = MissingNumberCheck(in.velfini, "Bisogna indicare la velocità finale.",
                                    ZeroText::Refused))
        return Effects{*m};
    const SetText emptyVelfini{"velfini", ""};
    // This compares the texts, not the numbers: "860" and "860,0" pass here and are caught by the
    // difference check below, with a gap of 0.
    if (in.velini == in.velfini)
        return Effects{WrongEntry("La velocità iniziale è uguale alla velocità finale."),
                       emptyVelfini};
    // A text that does not parse counts as 0. An unreadable final velocity then fails the limit of
    // 10, and an unreadable initial one is exceeded by the final one.
    const double vi = ParseNumber(in.velini).value_or(0);
    const double vf = ParseNumber(in.velfini).value_or(0);
    if (vf < 10)
        return Effects{WrongEntry("Velocità finale troppo bassa per un corretto calcolo."),
                       emptyVelfini};
    if (100 * vf > 100 * vi)
        return Effects{WrongEntry("La velocità finale è maggiore alla velocità iniziale."),
                       emptyVelfini};
    // The final velocity cannot exceed the initial one here, so the gap is not negative. 860 and
    // 855 are refused, 860 and 854 pass; in the anglo-saxon system the same 5 is in ft/s.
    if (vi - vf <= 5)
        return TooClose();
    if (auto m = MissingNumberCheck(
            in.tratto, "Bisogna indicare la lunghezza del tratto preso in considerazione.",
            ZeroText::Refused))
        return Effects{*m};
    if (ParseNumber(in.tratto).value_or(0) <= 1)
        return Effects{MissingNumber(
            "Tratto preso in considerazione troppo breve (uguale o inferiore a m 1).")};
    // Zero is a legitimate altitude and temperature, so these two checks leave out
    // ZeroText::Refused.
    if (auto m = MissingNumberCheck(in.alt, AltText))
        return Effects{*m};
    if (auto m = MissingNumberCheck(in.temp, TempText))
        return Effects{*m};
    return std::nullopt;
}

// The projectile in decimal units, whichever system it was typed in.
struct Projectile
{
    // Diameter in mm, mass in g, the two velocities in m/s and the stretch in m. Decimal fills the
    // fields by position, so their order must not change.
    double d = 0, m = 0, vi = 0, vf = 0, L = 0;
};

Projectile Decimal(const CoefficientEntries& in, UnitSystem system)
{
    Projectile p{ParseNumber(in.calib).value_or(0), ParseNumber(in.peso).value_or(0),
                 ParseNumber(in.velini).value_or(0), ParseNumber(in.velfini).value_or(0),
                 ParseNumber(in.tratto).value_or(0)};
    // The right side is evaluated in full before the assignment, so each factor meets the typed
    // value. 0,308 in becomes about 7,82 mm, 150 gr about 9,72 g and 100 yd 91,44 m.
    if (system == UnitSystem::AngloSaxon)
        p = {p.d * MmPerInch, p.m * GramPerGrainLong, p.vi * MetrePerFoot, p.vf * MetrePerFoot,
             p.L * MetrePerYard};
    return p;
}

// Infinity and NaN become an empty optional, so an overflow is handled like any other step that
// cannot be computed.
std::optional<double> Finite(double value)
{
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::string TextOrEmpty(const std::optional<double>& value)
{
    return value ? NumberToText(*value) : std::string();
}

// What the steps before the skipping point write; nothing of it when one of them fails.
struct FirstSteps
{
    // These go to the boxes at full precision and are rounded only by the masks; rho is carried
    // along for the C.B. step.
    double eneini = 0, enerfin = 0, ftLbIni = 0, ftLbFin = 0, rho = 0, cx = 0, k = 0;
    // Cx and K as their boxes display them, with four decimals; the later formulas take these.
    double shownCx = 0, shownK = 0;
};

// All or nothing: a single failed step discards the whole set, so the caller never has a partial
// one to write.
std::optional<FirstSteps> ComputeFirstSteps(const Projectile& p, double rho)
{
    FirstSteps s;
    s.rho = rho;
    const std::optional<double> eneini = Finite(EnergyKgm(p.m, p.vi));
    const std::optional<double> enerfin = Finite(EnergyKgm(p.m, p.vf));
    if (!eneini || !enerfin)
        return std::nullopt;
    s.eneini = *eneini;
    s.enerfin = *enerfin;
    // The foot-pounds start from the displayed energy: 366,5324 is read back as 366,532 before it
    // is multiplied.
    const std::optional<double> shownIni = ShownValueReadBack(s.eneini, EnergyMask);
    const std::optional<double> shownFin = ShownValueReadBack(s.enerfin, EnergyMask);
    if (!shownIni || !shownFin)
        return std::nullopt;
    s.ftLbIni = *shownIni * FtLbPerKgm;
    s.ftLbFin = *shownFin * FtLbPerKgm;
    const std::optional<double> cx =
        ballistics::AerodynamicCoefficient(p.d, p.m, p.vi, p.vf, p.L, rho);
    const std::optional<double> shownCx = cx ? ShownValueReadBack(*cx, CoaeMask) : std::nullopt;
    // K is worked out from the displayed Cx, so 0,23456 enters as 0,2346. Each conditional passes
    // an empty value down the chain instead of dereferencing it.
    const std::optional<double> k =
        shownCx ? ballistics::CoefficientK(*shownCx, p.d, p.m, rho) : std::nullopt;
    const std::optional<double> shownK = k ? ShownValueReadBack(*k, CokMask) : std::nullopt;
    // shownK has a value only when cx, shownCx and k have one too, so this one test makes the four
    // dereferences below valid.
    if (!shownK || !std::isfinite(s.ftLbIni) || !std::isfinite(s.ftLbFin))
        return std::nullopt;
    s.cx = *cx;
    s.shownCx = *shownCx;
    s.k = *k;
    s.shownK = *shownK;
    return s;
}

// Each step feeds the next: the Siacci function at the initial velocity, the form value from it
// and the displayed Cx, then the base. A gap anywhere gives nothing, and cb stays empty.
std::optional<double> BallisticCoefficient(const Projectile& p, double shownCx, double rho)
{
    const std::optional<double> siacci = ballistics::SiacciFunction(p.vi);
    if (!siacci)
        return std::nullopt;
    const std::optional<double> formValue =
        ballistics::SiacciFormValue(shownCx, p.vi, rho, *siacci);
    if (!formValue)
        return std::nullopt;
    const std::optional<double> base = ballistics::BallisticCoefficientBase(p.m, *formValue, p.d);
    if (!base)
        return std::nullopt;
    return *base / 1000;
}

// The form factor from the time of flight as tempo shows it; nothing when tempo is empty.
std::optional<double> FormFactor(const Projectile& p, const std::optional<double>& time)
{
    const std::optional<double> shownTime =
        time ? ShownValueReadBack(*time, TempoMask) : std::nullopt;
    // The law is evaluated at the mean of the two velocities: 860 and 780 give 820.
    const std::optional<double> mayevski = ballistics::MayevskiLaw((p.vi + p.vf) / 2);
    if (!shownTime || !mayevski)
        return std::nullopt;
    return ballistics::FormFactor(p.m, p.vi, p.vf, *mayevski, p.d, *shownTime);
}

// The entry to blame where a step before the skipping point fails.
Message Blamed(const CoefficientEntries& in, const std::optional<ballistics::Air>& air)
{
    const double h = ParseNumber(in.alt).value_or(0);
    // Without air data, the altitude is blamed only if this power overflows, which takes an
    // altitude of several million metres below zero. At altitude 0 the power is 1, so the
    // temperature is blamed.
    if (!air)
        return MissingNumber(std::isfinite(std::pow(2.718, -h / 1000 / 7.99)) ? TempText
                                                                               : AltText);
    // For a huge positive altitude the same power underflows to 0, so a density of zero is put
    // down to the altitude.
    if (air->density == 0.0)
        return MissingNumber(AltText);
    // The air was computed, so a later step failed and no single entry can be named.
    return CannotCalculate();
}

} // namespace

Effects CalculateCoefficients(const CoefficientEntries& in, UnitSystem system)
{
    // The checks come before the conversion because their limits apply to the numbers as typed.
    if (std::optional<Effects> refused = FailedCheck(in))
        return *refused;
    const Projectile p = Decimal(in, system);
    const std::optional<ballistics::Air> air =
        ballistics::AirDensity(ParseNumber(in.alt).value_or(0), ParseNumber(in.temp).value_or(0));
    // A density of zero counts as a failure as well, so ComputeFirstSteps is never called with it.
    const std::optional<FirstSteps> first =
        air && air->density != 0.0 ? ComputeFirstSteps(p, air->density) : std::nullopt;
    if (!first)
        return {Blamed(in, air)};

    Effects out{SetText{"eneini", NumberToText(first->eneini)},
                SetText{"enerfin", NumberToText(first->enerfin)}};
    if (system == UnitSystem::AngloSaxon) {
        out.push_back(SetText{"Label16", NumberToText(first->ftLbIni)});
        out.push_back(SetText{"Label26", "ft-lb"});
        out.push_back(SetText{"Label27", NumberToText(first->ftLbFin)});
        out.push_back(SetText{"Label28", "ft-lb"});
    }
    out.push_back(SetText{"coae", NumberToText(first->cx)});
    out.push_back(SetText{"cok", NumberToText(first->k)});

    // From here on a step that cannot be computed leaves its box empty.
    const std::optional<double> time = ballistics::FlightTime(first->shownK, p.vi, p.L);
    // An empty time also empties itorvel, since FormFactor needs it; cb and DS do not depend on
    // it.
    out.push_back(SetText{"tempo", TextOrEmpty(time)});
    out.push_back(SetText{"cb", TextOrEmpty(BallisticCoefficient(p, first->shownCx, first->rho))});
    out.push_back(SetText{"itorvel", TextOrEmpty(FormFactor(p, time))});
    // The anglo-saxon branch takes the typed grains and inches directly, which avoids a round trip
    // through grams and millimetres.
    const std::optional<double> ds =
        system == UnitSystem::Decimal
            ? ballistics::ImperialSectionalDensity(p.m, p.d)
            : ballistics::ImperialSectionalDensityInches(ParseNumber(in.peso).value_or(0),
                                                         ParseNumber(in.calib).value_or(0));
    out.push_back(SetText{"DS", TextOrEmpty(ds)});
    return out;
}

} // namespace coefficients
