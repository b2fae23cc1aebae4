#pragma once

// The five unit converters are one design: captioned frames of conversion rows, each row an
// input box, its "Calcola" and one to three result boxes, each with a factor and a mask. This
// header holds that design as data, the rule of "Calcola" and the clears; the tables of the five
// windows are in converter_tables.cpp. Plain C++: no Qt.

#include "core/effects.h"

#include <string>
#include <string_view>
#include <vector>

namespace conversions {

// The masks of the result boxes: most show a zero before the comma, a few do not (0,5 is ",500").
inline constexpr std::string_view ConverterMask = "###,##0.000";
inline constexpr std::string_view NoLeadingZeroMask = "###,###.000";

inline constexpr std::string_view ConvertText =
    "Bisogna indicare un numero per convertire l'unità di misura.";

// One step of a factor: a multiplication or a division by a constant.
struct FactorStep
{
    enum class Op { Times, Over };
    Op op = Op::Times;
    double constant = 1.0;
};

[[nodiscard]] constexpr FactorStep Times(double constant)
{
    return {FactorStep::Op::Times, constant};
}

[[nodiscard]] constexpr FactorStep Over(double constant)
{
    return {FactorStep::Op::Over, constant};
}

struct ConversionResult
{
    std::string box;                 // objectName of the result box
    std::vector<FactorStep> factor;  // applied left to right
    std::string_view mask = ConverterMask;
    bool editable = false;           // the user may type into it; it has no click rule
};

// One conversion row: the input box, its "Calcola" and its results in the order they are written.
struct ConversionFrame
{
    std::string input;
    std::string button;
    std::vector<ConversionResult> results;
};

// A captioned frame: its rows and the clear button that empties every box of them. The frame
// is the rows' clear group, whichever widget the boxes lie on.
struct ConverterFrame
{
    std::string clearButton;
    std::vector<ConversionFrame> rows;
};

struct ConverterTable
{
    std::string kind;            // the window kind (UTF-8)
    int leftTwips = 0;           // where the client area opens on the screen
    int topTwips = 0;
    std::string titleLabel;      // the dark-green title
    std::string closeButton;     // "Chiudi"
    std::string quickBarButton;  // "Apri barra"; empty in the windows that have none
    std::vector<ConverterFrame> frames;
};

// "Calcola" of a row: checks the input's text, then writes each result, converted from that
// text, in the row's order. A refused input writes nothing. A value beyond the range of a double
// empties every result of the row and shows the box for a calculation that cannot be done.
[[nodiscard]] Effects Convert(const ConversionFrame& row, std::string_view inputText);

// A value through a factor's steps; not finite when a step leaves the range of a double.
[[nodiscard]] double ApplyFactor(double value, const std::vector<FactorStep>& factor);

// A click into the row's input: empties the input and the row's results.
[[nodiscard]] Effects EmptyRow(const ConversionFrame& row);

// The frame's clear button: empties every input and result of its rows.
[[nodiscard]] Effects EmptyFrame(const ConverterFrame& frame);

// The five converters.
[[nodiscard]] const ConverterTable& EnergyConverter();    // convenergia
[[nodiscard]] const ConverterTable& LengthConverter();    // distanza
[[nodiscard]] const ConverterTable& MassConverter();      // peso
[[nodiscard]] const ConverterTable& PressureConverter();  // pressione
[[nodiscard]] const ConverterTable& VelocityConverter();  // velocità

} // namespace conversions
