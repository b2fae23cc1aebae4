#pragma once

// Number text with the program's fixed Italian conventions: comma as decimal separator, point as
// thousands separator, whatever the machine's regional settings. Every box, label and grid cell
// is read and written through these functions only. Plain C++: no Qt.

#include <optional>
#include <string>
#include <string_view>

// Reads a box's text: blanks at both ends ignored, optional sign, points among the integer digits
// ignored ("12.5" is 125), optional comma and fraction, optional exponent ("1,5E3"). Anything
// else, the empty text included, and any value beyond the range of a double, gives nothing.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);

// The plain text written into a box: 15 significant digits, decimal comma, no grouping, no
// trailing zeros ("850", "0,5"). Magnitudes from 1E+15 up, and below 0,0001, take the exponent
// form "1,5E+15", "8,612E-05". The value must be finite.
[[nodiscard]] std::string NumberToText(double value);

// Renders a value through a one-section display mask such as "###,##0.000" or " ###,###.##".
// The rounding works on the 15-digit decimal form, halves away from zero.
[[nodiscard]] std::string FormatWithMask(double value, std::string_view mask);

// The same for a text: a text that ParseNumber refuses comes back unchanged.
[[nodiscard]] std::string FormatWithMask(std::string_view text, std::string_view mask);

// The value a later step reads back from a box with this mask after the value was written into
// it: ParseNumber(FormatWithMask(value, mask)). Nothing when the box would show no number
// ("###,###" shows 0 as the empty text).
[[nodiscard]] std::optional<double> ShownValueReadBack(double value, std::string_view mask);

// Counters, steps and grid rows round half to even (7,5 gives 8, 6,5 gives 6, -0,5 gives 0).
// Displayed values never use this: they round through FormatWithMask.
[[nodiscard]] double RoundHalfToEven(double value);
