/*
 * Turns the rows of the converter tables into effects without touching a window: Convert checks
 * and parses the input, sends it through ApplyFactor once per result and returns the texts to
 * write, while EmptyRow and EmptyFrame return the clears.
 */
#include "conversions/converters.h"

#include "core/checks.h"
#include "core/numbers.h"

#include <cmath>

namespace conversions {

// With the steps times 0.980665, times 12.177985, the value 2 becomes 1.96133 and then about
// 23.885. No steps return the value unchanged.
double ApplyFactor(double value, const std::vector<FactorStep>& factor)
{
    for (const FactorStep& step : factor)
        value = step.op == FactorStep::Op::Times ? value * step.constant : value / step.constant;
    return value;
}

Effects Convert(const ConversionFrame& row, std::string_view inputText)
{
    if (auto refused = MissingNumberCheck(inputText, ConvertText))
        return {*refused};
    const std::optional<double> input = ParseNumber(inputText);
    if (!input)
        return {};

    Effects written;
    bool finite = true;
    for (const ConversionResult& result : row.results) {
        const double value = ApplyFactor(*input, result.factor);
        // Once false it stays false, so one overflowing result discards the whole row, including
        // results already collected.
        finite = finite && std::isfinite(value);
        if (finite)
            written.push_back(SetText{result.box, NumberToText(value)});
    }
    if (finite)
        return written;

    // A number of some 300 digits: no box may show a value for it.
    Effects emptied;
    for (const ConversionResult& result : row.results)
        emptied.push_back(SetText{result.box, ""});
    emptied.push_back(CannotCalculate());
    return emptied;
}

Effects EmptyRow(const ConversionFrame& row)
{
    // The input is emptied along with the results, so no result stays beside a missing input.
    Effects effects{SetText{row.input, ""}};
    for (const ConversionResult& result : row.results)
        effects.push_back(SetText{result.box, ""});
    return effects;
}

Effects EmptyFrame(const ConverterFrame& frame)
{
    Effects effects;
    for (const ConversionFrame& row : frame.rows) {
        const Effects emptied = EmptyRow(row);
        effects.insert(effects.end(), emptied.begin(), emptied.end());
    }
    return effects;
}

} // namespace conversions
