// The tables of the five converters. Each factor is the constant the program has always used,
// written as it stands: some are not the exact inverse of the way back (a round trip does not
// return the number typed), and the two routes to p.s.i. differ. Only the named unit constants
// are shared with other windows; the bare literals belong to their window.

#include "conversions/converters.h"

#include "core/units.h"

namespace conversions {

namespace {

// c.u.p. are tied to the bar alone: other units go through bar on the way in and out.
constexpr double CupPerBar = 12.177985;

} // namespace

const ConverterTable& EnergyConverter()
{
    static const ConverterTable table{
        .kind = "convenergia", .leftTwips = 2835, .topTwips = 2475,
        .titleLabel = "Label1", .closeButton = "Command5", .quickBarButton = "Command9",
        .frames = {
            {"Command2", {{"Foot", "Command1", {{"kgm", {Times(KgmPerFtLb)}},
                                                {"joule", {Times(1.35582)}}}}}},
            {"Command4", {{"kg", "Command3", {{"ft", {Times(FtLbPerKgmShort)}},
                                              {"jo", {Times(JoulePerKgm)}}}}}},
            {"Command7", {{"jou", "Command6", {{"kg2", {Times(KgmPerJoule)}},
                                               {"ft2", {Times(0.737561033)}}}}}},
        }};
    return table;
}

const ConverterTable& LengthConverter()
{
    // Frames from the top of the window down; their names are not in screen order.
    static const ConverterTable table{
        .kind = "distanza", .leftTwips = 4530, .topTwips = 1635,
        .titleLabel = "Label1", .closeButton = "Command6", .quickBarButton = "Command11",
        .frames = {
            {"Command3", {{"metri", "Command1", {{"yarde", {Times(1.093613298)}}}},
                          {"yarde2", "Command2", {{"metri2", {Times(MetrePerYard)}}}}}},
            {"Command10", {{"cm", "Command8", {{"pi", {Times(0.032808399)}}}},
                           {"pi2", "Command9", {{"cm2", {Times(30.48)}}}}}},
            {"Command7", {{"mm", "Command4", {{"pol", {Times(InchPerMm)}}}},
                          {"po2", "Command5", {{"mm2", {Times(MmPerInch)}}}}}},
        }};
    return table;
}

const ConverterTable& MassConverter()
{
    // One frame, one clear button for the whole window. The ounce results can be typed into.
    static const ConverterTable table{
        .kind = "peso", .leftTwips = 3900, .topTwips = 2580,
        .titleLabel = "Label1", .closeButton = "Command3", .quickBarButton = "",
        .frames = {
            {"canc",
             {{"grammi", "calcola", {{"grani", {Times(GrainPerGram)}}}},
              {"grani2", "Command2", {{"grammi2", {Times(GramPerGrain)}}}},
              {"graoz", "Command1", {{"oz", {Times(0.035273962)}, ConverterMask, true}}},
              {"oz2", "Command4", {{"graoz2", {Times(28.349523125)}, ConverterMask, true}}}}},
        }};
    return table;
}

const ConverterTable& PressureConverter()
{
    // Two-step factors are applied step by step, never folded into one constant.
    static const ConverterTable table{
        .kind = "pressione", .leftTwips = 3585, .topTwips = 1620,
        .titleLabel = "Label25", .closeButton = "Command9", .quickBarButton = "",
        .frames = {
            {"Command2", {{"bar", "Command1", {{"kg", {Times(1.019716213)}},
                                               {"psi", {Times(14.503773773)}},
                                               {"cup", {Times(CupPerBar)}}}}}},
            {"Command5", {{"kg2", "Command6", {{"bar2", {Times(0.980665)}},
                                               {"psi2", {Times(14.223334)}},
                                               {"cup2", {Times(0.980665), Times(CupPerBar)}}}}}},
            {"Command3", {{"psi3", "Command4",
                           {{"kg3", {Times(0.070307003)}},
                            {"bar3", {Times(0.068947628)}},
                            {"cup3", {Times(0.068947628), Times(CupPerBar)}}}}}},
            {"Command8", {{"cup4", "Command7",
                           {{"kg4", {Over(CupPerBar), Times(1.019716213)}},
                            {"psi4", {Over(CupPerBar), Times(14.503773773)}, NoLeadingZeroMask},
                            {"bar4", {Over(CupPerBar)}}}}}},
        }};
    return table;
}

const ConverterTable& VelocityConverter()
{
    // Mach 1 is 341.388888889 m/s; 0.002929211 is its reciprocal to nine decimals.
    static const ConverterTable table{
        .kind = "velocità", .leftTwips = 3480, .topTwips = 1515,
        .titleLabel = "Label1", .closeButton = "Command7", .quickBarButton = "",
        .frames = {
            {"Command2", {{"ms", "Command1", {{"fp", {Times(FootPerMetre)}, NoLeadingZeroMask}}},
                          {"fp2", "Command4", {{"ms2", {Times(MetrePerFoot)}}}}}},
            {"Command3", {{"ms3", "Command6", {{"km", {Times(3.6)}}}},
                          {"km2", "Command5", {{"ms4", {Times(0.277777778)}}}}}},
            {"Command8", {{"msm", "Command9", {{"ma", {Times(0.002929211)}}}},
                          {"ma2", "Command10",
                           {{"msm2", {Times(341.388888889)}, NoLeadingZeroMask}}}}},
        }};
    return table;
}

} // namespace conversions
