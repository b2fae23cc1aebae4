#include "conversions/minuto_angle.h"

#include "core/checks.h"
#include "core/numbers.h"

#include <cmath>
#include <optional>

namespace conversions {
namespace {

constexpr std::string_view DistanzaText = "Bisogna indicare la distanza per calolare il MOA";

// The arc of one minute at radius d (m), in cm: the circumference over the 21600 minutes of a
// turn, with π as 3.14, as the program always had it.
double MinuteOfAngle(double d)
{
    return (d + d) * 3.14 / 21600 * 100;
}

} // namespace

Effects CalculateMinuto(std::string_view distanza)
{
    if (auto m = MissingNumberCheck(distanza, DistanzaText))
        return {*m};
    const double moa = MinuteOfAngle(ParseNumber(distanza).value_or(0));
    const std::optional<double> shown =
        std::isfinite(moa) ? ShownValueReadBack(moa, MoaMask) : std::nullopt;
    if (!shown)
        return {CannotCalculate()};
    const double m = *shown;
    // Per click, in mm: the minute as shown, divided by the click's fraction, times 10.
    const double quarto = m / 4 * 10;
    const double ottavo = m / 8 * 10;
    const double mezzo = m / 2 * 10;
    if (!std::isfinite(quarto) || !std::isfinite(ottavo) || !std::isfinite(mezzo))
        return {CannotCalculate()};
    return {SetText{"moa", NumberToText(moa)}, SetText{"quarto", NumberToText(quarto)},
            SetText{"ottavo", NumberToText(ottavo)}, SetText{"mezzo", NumberToText(mezzo)}};
}

} // namespace conversions
