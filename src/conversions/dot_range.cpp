#include "conversions/dot_range.h"

#include "core/checks.h"
#include "core/numbers.h"

#include <cmath>
#include <optional>

namespace conversions {
namespace {

constexpr std::string_view AltezzaText = "Bisogna indicare l'altezza per eseguire il calcolo.";
constexpr std::string_view DotText = "Bisogna indicare il numero di DOT per eseguire il calcolo.";

} // namespace

Effects CalculateDot(const DotEntries& in)
{
    if (auto m = MissingNumberCheck(in.altezza, AltezzaText))
        return {*m};
    if (auto m = MissingNumberCheck(in.dot, DotText))
        return {*m};
    const double n = ParseNumber(in.dot).value_or(0);
    if (n == 0.0)   // "00" and "0,0" are zero too
        return {Message{std::string(MissingNumberTitle), std::string(DotText), Icon::Exclamation}};
    const double h = ParseNumber(in.altezza).value_or(0);

    // One mil covers one metre at 1000 metres: the height times 1000 first, then over the mils.
    const double distance = h * 1000 / n;
    if (!std::isfinite(distance))
        return {CannotCalculate()};
    return {SetText{"dis", NumberToText(distance)}};
}

} // namespace conversions
