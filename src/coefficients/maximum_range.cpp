/*
 * Checks the typed entries of the maximum-range window and computes the range as vf × factor / d ×
 * √(m / vi) / 1000, with mm, g and m/s. FailedCheck works on the numbers as typed and must pass
 * first, because it keeps zero out of both divisors and a negative mass out of the root.
 * CalculateMaximumRange then converts the units and returns either the text for g2 or a message.
 */
#include "coefficients/maximum_range.h"

#include "core/checks.h"
#include "core/numbers.h"
#include "core/units.h"

#include <cmath>
#include <optional>

namespace coefficients {
namespace {

constexpr std::string_view CalibText = "Bisogna indicare il calibro.";
constexpr std::string_view PesoText = "Bisogna indicare il peso della palla.";

Message Refusal(std::string_view title, std::string_view text,
                Icon icon = Icon::Exclamation)
{
    return {std::string(title), std::string(text), icon};
}

// Puts the message first and the emptied boxes after it, in the order given.
Effects RefusedEmptying(const Message& message, std::initializer_list<const char*> boxes)
{
    Effects out{message};
    for (const char* box : boxes)
        out.push_back(SetText{box, ""});
    return out;
}

// The ten checks in their order; the first failure gives its effects. A calibre of value zero
// ("0,0") is refused like the text "0", and a pasted negative mass like a missing one, since the
// range divides by the one and takes the square root of the other.
std::optional<Effects> FailedCheck(const RangeEntries& in)
{
    if (auto m = MissingNumberCheck(in.calib, CalibText, ZeroText::Refused))
        return Effects{*m};
    if (ParseNumber(in.calib).value_or(0) == 0.0)
        return Effects{Refusal(MissingNumberTitle, CalibText)};
    if (auto m = MissingNumberCheck(in.peso, PesoText, ZeroText::Refused))
        return Effects{*m};
    if (ParseNumber(in.peso).value_or(0) < 0.0)
        return Effects{Refusal(MissingNumberTitle, PesoText)};
    if (auto m = MissingNumberCheck(in.velini, "Bisogna indicare la velocità iniziale.",
                                    ZeroText::Refused))
        return Effects{*m};
    if (auto m = MissingNumberCheck(in.velfini, "Bisogna indicare la velocità finale.",
                                    ZeroText::Refused))
        return Effects{*m};
    // The texts are compared here; equal numbers written differently, such as "860" and "860,0",
    // are stopped by the difference check instead.
    if (in.velini == in.velfini)
        return RefusedEmptying(Refusal(WrongEntryTitle,
                                       "La velocità iniziale è uguale alla velocità finale."),
                               {"velfini"});
    // A text that does not parse counts as 0, so it fails one of the comparisons that follow.
    const double vi = ParseNumber(in.velini).value_or(0);
    const double vf = ParseNumber(in.velfini).value_or(0);
    if (vf < 10)
        return RefusedEmptying(
            Refusal(WrongEntryTitle, "Velocità finale troppo bassa per un corretto calcolo."),
            {"velfini"});
    if (vf * 100 > vi * 100)
        return RefusedEmptying(
            Refusal(WrongEntryTitle, "La velocità finale è superiore di quella iniziale"),
            {"velfini"});
    // A gap of exactly 5 in the typed unit is refused: 860 and 855 stop here, 860 and 854 go on.
    if (vi - vf <= 5)
        return RefusedEmptying(
            PossibleCausesBox({"La differenza tra la velocità iniziale e quella finale  è troppo "
                               "esigua!",
                               "La distanza  del tratto in metri  è uguale o inferiore metri 1 !"},
                              Icon::Information,
                              "Impossibile eseguire il calcolo in maniera corretta!"),
            {"velini", "velfini", "tratto"});
    // ZeroText::Refused is left out, so a typed 0 goes on to the length check, which has its own
    // message and empties the box.
    if (auto m = MissingNumberCheck(
            in.tratto, "Bisogna indicare la lunghezza del tratto preso in considerazione."))
        return Effects{*m};
    if (ParseNumber(in.tratto).value_or(0) <= 1)
        return RefusedEmptying(Refusal("Distanza non valida",
                                       "Il tratto preso in considerazione è troppo breve."),
                               {"tratto"});
    return std::nullopt;
}

} // namespace

Effects CalculateMaximumRange(const RangeEntries& in)
{
    if (std::optional<Effects> refused = FailedCheck(in))
        return *refused;
    const bool imperial = in.units == UnitSystem::AngloSaxon;
    // Decimal entries are multiplied by 1.0, so one formula serves both systems.
    const double d = ParseNumber(in.calib).value_or(0) * (imperial ? MmPerInch : 1.0);
    const double m = ParseNumber(in.peso).value_or(0) * (imperial ? GramPerGrainLong : 1.0);
    const double vi = ParseNumber(in.velini).value_or(0) * (imperial ? MetrePerFoot : 1.0);
    const double vf = ParseNumber(in.velfini).value_or(0) * (imperial ? MetrePerFoot : 1.0);
    // The factor has no unit conversion. It stays optional so that a missing one can be told from
    // a zero.
    const std::optional<double> factor = ParseNumber(in.variante);

    // vi is above 15 in typed units here, since vf is at least 10 and the gap exceeds 5, so the
    // division is defined. With 7,82 mm, 9,72 g, 860 and 780 m/s and a factor of 380, the root is
    // about 0,1063 and the range about 4,03 km.
    const double s = std::sqrt(m / vi);
    const double range = vf * factor.value_or(0) / d * s / 1000;
    // Without the test on factor, a missing one would count as 0 and give a finite range of 0.
    if (!factor || !std::isfinite(range))
        return {CannotCalculate()};
    return {SetText{"g2", NumberToText(range)}};
}

} // namespace coefficients
