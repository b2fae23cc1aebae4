/*
 * Converts between doubles and Italian number text by handling decimal digits directly, so no
 * locale takes part. Writing goes through ToDecimalForm, which fixes 15 significant digits;
 * NumberToText lays them out as they are, and FormatWithMask first rounds them again to the mask's
 * decimals. Reading checks the text by hand, then rebuilds it with a decimal point for
 * std::from_chars. ShownValueReadBack joins both directions, so that a calculation can go on with
 * the number on display.
 */
#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// A double holds any 15-digit decimal faithfully; more digits would show binary noise, such as
// 0,30000000000000004 for 0,1 + 0,2.
constexpr int SignificantDigits = 15;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The magnitude of a finite value as its 15 significant decimal digits d1..d15 and the decimal
// exponent of d1: value = d1,d2d3...d15 x 10^exponent. Zero gives "000000000000000" and 0.
struct DecimalForm
{
    std::string digits;
    int exponent = 0;
};

// The magnitude must be finite and not negative, because the digits are taken from fixed
// positions. 1234.5 is written as "1.23450000000000e+03", giving digits "123450000000000" and
// exponent 3.
DecimalForm ToDecimalForm(double magnitude)
{
    if (magnitude == 0.0)
        return {std::string(SignificantDigits, '0'), 0};
    // The longest output is 21 characters, so the conversion cannot run out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, SignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // "d.ddddddddddddddde+XX"
    DecimalForm form;
    form.digits.reserve(SignificantDigits);
    form.digits += text[0];
    form.digits.append(text.substr(2, SignificantDigits - 1));
    const std::string_view exponent = text.substr(text.find('e') + 1);
    // std::from_chars accepts a minus but not a plus.
    const char* first = exponent.data() + (exponent[0] == '+' ? 1 : 0);
    std::from_chars(first, exponent.data() + exponent.size(), form.exponent);
    return form;
}

std::string WithoutTrailingZeros(std::string digits)
{
    // A text of zeros becomes empty, not "0", which is what an optional fraction needs.
    const auto last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
    return digits;
}

// A display mask taken apart: optional leading blank, integer placeholders (with or without a
// grouping comma), optional fraction placeholders, all "0" or all "#".
struct MaskShape
{
    bool leadingBlank = false;
    int integerZeros = 0;
    bool grouping = false;
    bool hasPoint = false;
    int fractionDigits = 0;
    bool fractionOptional = false; // "#" placeholders drop trailing zeros
};

// Only counts matter: "#" before the point and the place of the comma have no effect.
// "###,##0.000" gives one integer zero, grouping and three fixed decimals.
MaskShape ParseMask(std::string_view mask)
{
    MaskShape shape;
    std::size_t i = 0;
    if (i < mask.size() && mask[i] == ' ') {
        shape.leadingBlank = true;
        ++i;
    }
    for (; i < mask.size() && mask[i] != '.'; ++i) {
        if (mask[i] == '0')
            ++shape.integerZeros;
        else if (mask[i] == ',')
            shape.grouping = true;
    }
    if (i < mask.size()) {
        shape.hasPoint = true;
        for (++i; i < mask.size(); ++i) {
            if (mask[i] == '0' || mask[i] == '#')
                ++shape.fractionDigits;
            if (mask[i] == '#')
                shape.fractionOptional = true;
        }
    }
    return shape;
}

std::string Grouped(const std::string& digits)
{
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    const std::size_t lead = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // "1234567" has lead 1, so points go before indexes 1 and 4: "1.234.567". Adding 3 first
        // keeps the unsigned subtraction from wrapping.
        if (i != 0 && (i + 3 - lead) % 3 == 0)
            out += '.';
        out += digits[i];
    }
    return out;
}

} // namespace

std::optional<double> ParseNumber(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    std::size_t i = 0;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') {
        ++i;
        // Renderings put the mask's leading blank after the sign: "- 5,00".
        while (i < text.size() && text[i] == ' ')
            ++i;
    }

    // Integer digits; a point stands only between two of them and is ignored.
    std::string integer;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            integer += text[i];
        } else if (text[i] == '.') {
            // Refuses ".5", "1..5" and "5.,"; group lengths are not checked, so "1.2.3" reads as
            // 123.
            if (integer.empty() || i + 1 >= text.size() || !IsDigit(text[i + 1]))
                return std::nullopt;
        } else {
            break;
        }
    }
    std::string fraction;
    // Either side of the comma may be empty: "5," is 5 and ",5" is 0,5, but "," alone is refused.
    if (i < text.size() && text[i] == ',') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            fraction += text[i];
    }
    if (integer.empty() && fraction.empty())
        return std::nullopt;

    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (i >= text.size() || !IsDigit(text[i]))
            return std::nullopt;
        // The cap keeps a long run of exponent digits from overflowing.
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000L);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    // The decimal exponent of the first significant digit tells an overflow from an underflow.
    const auto firstSignificant = (integer + fraction).find_first_not_of('0');
    if (firstSignificant == std::string::npos)
        return negative ? -0.0 : 0.0;
    // "12,5E3" gives 3 + 2 - 0 - 1 = 4, and "0,005" gives 0 + 1 - 3 - 1 = -3.
    const long magnitude = exponent + static_cast<long>(integer.size()) -
                           static_cast<long>(firstSignificant) - 1;
    // Doubles end near 1E-324 and 1E+308, so beyond 400 either way the outcome is settled: tiny
    // values read as zero, huge ones fail.
    if (magnitude < -400)
        return negative ? -0.0 : 0.0;
    if (magnitude > 400)
        return std::nullopt;

    const std::string plain = integer + "." + fraction + "e" + std::to_string(exponent);
    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Overflow and underflow share this error code, so the magnitude decides: "1E309" is refused,
    // "1E-330" reads as 0.
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitude > 0)
            return std::nullopt;
        value = 0.0;
    } else if (result.ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string NumberToText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return "0";
    const DecimalForm form = ToDecimalForm(std::fabs(value));
    const std::string digits = WithoutTrailingZeros(form.digits);
    std::string out = value < 0 ? "-" : "";

    if (form.exponent >= 15 || form.exponent < -4) {
        out += digits[0];
        if (digits.size() > 1)
            out += "," + digits.substr(1);
        const int e = std::abs(form.exponent);
        out += form.exponent < 0 ? "E-" : "E+";
        if (e < 10)
            out += '0';
        out += std::to_string(e);
        return out;
    }
    // For 0.05 the exponent is -2, so one zero goes between the comma and "5".
    if (form.exponent < 0) {
        out += "0," + std::string(static_cast<std::size_t>(-form.exponent - 1), '0') + digits;
        return out;
    }
    // 850 has digits "85" and three integer places, so a zero is added; 12.5 has "125" and two, so
    // it splits into "12,5".
    const auto integerDigits = static_cast<std::size_t>(form.exponent) + 1;
    if (digits.size() <= integerDigits)
        return out + digits + std::string(integerDigits - digits.size(), '0');
    return out + digits.substr(0, integerDigits) + "," + digits.substr(integerDigits);
}

std::string FormatWithMask(double value, std::string_view mask)
{
    if (!std::isfinite(value))
        return {};
    const MaskShape shape = ParseMask(mask);
    DecimalForm form = ToDecimalForm(std::fabs(value));

    // Round the 15-digit form to the mask's decimals, halves away from zero.
    std::string digits = form.digits;
    // The count of leading digits that survive. 12.345 with two decimals keeps 1 + 1 + 2 = 4, and
    // the next digit, 5, rounds "1234" up to "1235".
    const long keep = form.exponent + 1L + shape.fractionDigits;
    // The first digit lies at least two places below the last decimal, so it cannot round up:
    // 0.0004 with two decimals is zero.
    if (keep < 0) {
        digits.assign(1, '0');
        form.exponent = 0;
    } else if (keep < SignificantDigits) {
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.erase(static_cast<std::size_t>(keep));
        if (up) {
            auto pos = static_cast<long>(digits.size()) - 1;
            for (; pos >= 0 && digits[static_cast<std::size_t>(pos)] == '9'; --pos)
                digits[static_cast<std::size_t>(pos)] = '0';
            if (pos >= 0) {
                ++digits[static_cast<std::size_t>(pos)];
            } else {
                // The carry ran past the first digit: 9.99 to one decimal goes from "99" to "100"
                // with exponent 1. With keep 0 there are no digits left, and 0.006 to two decimals
                // becomes "1" with exponent -2.
                digits.insert(digits.begin(), '1');
                ++form.exponent;
            }
        }
        // Keep was 0 and nothing rounded up, as for 0.004 with two decimals.
        if (digits.empty()) {
            digits.assign(1, '0');
            form.exponent = 0;
        }
    }
    // Tested after rounding, so that -0.004 with two decimals shows no minus.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    // Split at the decimal point: the digits stand for d1,d2... x 10^exponent.
    std::string integer;
    std::string fraction;
    if (form.exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(form.exponent) + 1;
        if (digits.size() <= integerDigits) {
            integer = digits + std::string(integerDigits - digits.size(), '0');
        } else {
            integer = digits.substr(0, integerDigits);
            fraction = digits.substr(integerDigits);
        }
    } else {
        fraction = std::string(static_cast<std::size_t>(-form.exponent - 1), '0') + digits;
    }
    // Only pads: rounding has already limited the fraction to the mask's length.
    fraction.resize(static_cast<std::size_t>(shape.fractionDigits), '0');
    if (shape.fractionOptional)
        fraction = WithoutTrailingZeros(fraction);

    // The mask alone decides on leading zeros: 0.5 gives "0,50" through "0.00" but ",5" through
    // "#.##".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (static_cast<int>(integer.size()) < shape.integerZeros)
        integer.insert(0, static_cast<std::size_t>(shape.integerZeros) - integer.size(), '0');
    if (shape.grouping)
        integer = Grouped(integer);

    std::string out;
    if (value < 0 && !zero)
        out += '-';
    if (shape.leadingBlank)
        out += ' ';
    out += integer;
    // The comma follows the mask even when no decimals are left: 5 through "#.##" gives "5,",
    // which ParseNumber reads back.
    if (shape.hasPoint)
        out += "," + fraction;
    return out;
}

std::string FormatWithMask(std::string_view text, std::string_view mask)
{
    const std::optional<double> value = ParseNumber(text);
    if (!value)
        return std::string(text);
    return FormatWithMask(*value, mask);
}

std::optional<double> ShownValueReadBack(double value, std::string_view mask)
{
    // With "0.00", 2.345 comes back as 2.35.
    return ParseNumber(FormatWithMask(value, mask));
}

double RoundHalfToEven(double value)
{
    // Ties go to even under the default floating-point rounding mode; adding 0.0 turns a negative
    // zero into plain zero.
    return std::nearbyint(value) + 0.0;
}
