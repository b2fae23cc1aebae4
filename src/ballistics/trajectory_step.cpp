/*
 * Takes the box texts of the trajectory window through checks, calculation and rendering, and
 * hands back what the window should write. CalculateTrajectory stops at the first refusal from
 * FailedCheck, then parses the coefficient, velocity and mass, and passes the numbers to
 * TrajectoryTable. A fault from there becomes a message through Blame; otherwise each row goes
 * through RenderRow to its cell texts. The outcome travels in a TrajectoryStep as ordered effects
 * and rows, so no box or grid is touched here.
 */
#include "ballistics/trajectory_step.h"

#include "core/checks.h"
#include "core/numbers.h"

namespace ballistics {
namespace {

constexpr std::string_view CoaeText = "Bisogna prima calcolare i coefficienti";

// The other fields keep their defaults: not computed, no row count, no rows, labels on Keep. A
// refused step therefore leaves the grid and the angle labels alone.
TrajectoryStep Refusal(Effects effects)
{
    TrajectoryStep step;
    step.effects = std::move(effects);
    return step;
}

// The first failing check wins, so the order here decides which message appears when several boxes
// are wrong. The boxes cok, velini, peso and angolo are left to CalculateTrajectory.
std::optional<TrajectoryStep> FailedCheck(const TrajectoryEntries& in)
{
    const struct
    {
        // Refers to the caller's string without copying it; the array does not outlive this call.
        const std::string& text;
        std::string_view message;
        ZeroText zero;
    } checks[] = {
        {in.coae, CoaeText, ZeroText::Refused},
        {in.distmax, DistmaxText, ZeroText::Allowed},
        {in.azzera, AzzeraText, ZeroText::Allowed},
        {in.intervallo, IntervalloText, ZeroText::Allowed},
    };
    for (const auto& check : checks) {
        if (auto m = MissingNumberCheck(check.text, check.message, check.zero, Attention))
            return Refusal({*m});
    }
    // Compares the typed value before any rounding, so 4.9 is refused although it would round to
    // 5. The step ends here even though "5" is written: the table needs another call.
    if (ParseNumber(in.intervallo).value_or(0) < 5)
        return Refusal({TableWarning(MinimumStepText),
                        SetText{"intervallo", "5"}});
    if (auto m = MissingNumberCheck(in.velvento,
                                    "Bisogna indicare la velocità del vento. Per informazioni "
                                    "cliccare sul relativo pulsante. ",
                                    ZeroText::Allowed, Attention))
        return Refusal({*m});
    if (auto m = MissingNumberCheck(in.altottica, AltotticaText, ZeroText::Allowed, Attention))
        return Refusal({*m});
    return std::nullopt;
}

// The entries read without a check, and the table's own failures, are blamed on the entry whose
// check message says what to put right.
Message Blame(TableFault fault)
{
    return TableFaultMessage(fault, TableWarning(CoaeText),
                             {std::string(MissingNumberTitle),
                              "Bisogna indicare la velocità iniziale.", Icon::Exclamation});
}

AngleLabels LabelsFor(const std::string& angle)
{
    // Text comparison has its own edges: "15" and "0.0" sort after "0" and show the labels, while
    // "-5" sorts before it and leaves them as they are.
    if (angle == "0")
        return AngleLabels::Hide;
    // Compared as text: "" and anything from "," down sort before "0".
    return angle > "0" ? AngleLabels::Show : AngleLabels::Keep;
}

// The site-angle offset as poppo holds it: forced to 0 for a level shot, nothing where it could
// not be computed.
std::optional<double> ShownOffset(const std::optional<double>& offset, const std::string& angle)
{
    // Only the exact text "0" or an empty box counts as level; "0.0" keeps the computed offset.
    if (angle == "0" || angle.empty())
        return 0.0;
    return offset;
}

} // namespace

Message TableFaultMessage(TableFault fault, const Message& zeroK, const Message& velocity)
{
    // Both zero-distance faults point to the same box, so they share one message. NotFinite has no
    // single entry to blame and ends in the general message.
    switch (fault) {
    case TableFault::ZeroK:
        return zeroK;
    case TableFault::Velocity:
        return velocity;
    case TableFault::ZeroDistance:
    case TableFault::ZeroDistanceRange:
        return TableWarning(AzzeraText);
    case TableFault::StepRange:
        return TableWarning(IntervalloText);
    case TableFault::MaxDistanceRange:
        return TableWarning(DistmaxText);
    case TableFault::None:
    case TableFault::NotFinite:
        break;
    }
    return CannotCalculate();
}

Message TableWarning(std::string_view text)
{
    return {std::string(Attention), std::string(text), Icon::Exclamation};
}

// The order of the cells is the order of the grid columns. Y and a are in metres and become
// centimetres here, while W already is in centimetres and only changes sign: Y = 0.05 shows as -5
// and W = 12 as -12.
GridRow RenderRow(const TrajectoryRow& row, const std::optional<double>& offset)
{
    return {
        FormatWithMask(row.x, " ###,##0"),
        FormatWithMask(-100 * row.Y, " ###,##0.00"),
        FormatWithMask(row.v, " ###,##0.0"),
        FormatWithMask(row.vf, " ###,##0.0"),
        FormatWithMask(row.Ekgm, " ###,##0.0"),
        FormatWithMask(row.EJ, " ###,##0.0"),
        FormatWithMask(row.t, " ###,##0.000"),
        FormatWithMask(100 * row.a, " ###,##0.00"),
        FormatWithMask(-row.W, " ###,##0.00"),
        // The text of poppo through its own mask: rendering the shown text again changes nothing.
        offset ? FormatWithMask(*offset, PoppoMask) : std::string(),
        row.Q ? FormatWithMask(*row.Q, " ###,##0") : std::string(),
    };
}

// Wind and angle are not set here; the caller adds them before computing. A step of 0 is refused
// by TrajectoryTable, as is a zero distance of 0, but 0 for the sight height or the maximum
// distance is computed with.
TrajectoryInputs SharedTableInputs(double k, double v0, double mass, std::string_view altottica,
                                   std::string_view azzera, std::string_view intervallo,
                                   std::string_view distmax)
{
    return {
        .k = k,
        .v0 = v0,
        .mass = mass,
        .sightHeight = ParseNumber(altottica).value_or(0),
        .zeroDistance = ParseNumber(azzera).value_or(0),
        .step = ParseNumber(intervallo).value_or(0),
        .maxDistance = ParseNumber(distmax).value_or(0),
    };
}

TrajectoryStep CalculateTrajectory(const TrajectoryEntries& in)
{
    if (std::optional<TrajectoryStep> refused = FailedCheck(in))
        return *refused;
    const std::optional<double> k = ParseNumber(in.cok); // shown with five decimals
    const std::optional<double> v0 = ParseNumber(in.velini);
    // Only a text that is not a number is refused: a mass of 0 passes and gives energies of 0.
    const std::optional<double> mass = ParseNumber(in.peso);
    if (!k)
        return Refusal({Blame(TableFault::ZeroK)});
    if (!v0)
        return Refusal({Blame(TableFault::Velocity)});
    if (!mass)
        return Refusal({Message{std::string(MissingNumberTitle),
                                "Bisogna indicare il peso della palla.", Icon::Exclamation}});

    TrajectoryInputs inputs =
        SharedTableInputs(*k, *v0, *mass, in.altottica, in.azzera, in.intervallo, in.distmax);
    inputs.wind = ParseNumber(in.velvento).value_or(0);
    // An angle that is not a number counts as 0.
    inputs.angle = ParseNumber(in.angolo).value_or(0);
    // The mask makes the site-angle offsets use the flight time as its box shows it, to three
    // decimals.
    const TrajectoryOutcome outcome = TrajectoryTable(inputs, Tempovolo2Mask);
    if (outcome.fault != TableFault::None)
        return Refusal({Blame(outcome.fault)});
    const TrajectoryTableValues& table = outcome.table;

    TrajectoryStep step;
    step.computed = true;
    const std::string gee = NumberToText(table.Go);
    step.effects.push_back(SetText{"GEE", gee});
    // A negative maximum can leave no rows, for example -100 with step 50. The grid size,
    // tempovolo2 and poppo then stay untouched, but GEE and the angle texts are still written.
    if (!table.rows.empty()) {
        step.effects.push_back(SetText{"tempovolo2", NumberToText(table.tz)});
        step.rowCount = table.N;
        step.rows.reserve(table.rows.size());
        for (const TrajectoryRow& row : table.rows)
            step.rows.push_back(RenderRow(row, ShownOffset(row.P, in.angolo)));
        // The box poppo holds one value, so it ends up with the offset of the last row.
        const std::optional<double> last = ShownOffset(table.rows.back().P, in.angolo);
        step.effects.push_back(SetText{"poppo", last ? NumberToText(*last) : std::string()});
    }
    step.angleLabels = LabelsFor(in.angolo);
    step.effects.push_back(SetText{"riangolo", in.angolo});
    step.effects.push_back(SetText{"Label37", in.angolo});
    // Masks the same text that went into GEE, so the label and the box come from one value.
    step.effects.push_back(SetText{"Label34", FormatWithMask(gee, GeeMask)});
    return step;
}

} // namespace ballistics
