/*
 * Computes the trajectory table as plain numbers, without texts or messages. TrajectoryTable first
 * refuses inputs that would break a division or leave the 16-bit range, then works out the values
 * common to the table, and last builds one row per multiple of the rounded step. The formula
 * functions return nothing when a result is not finite; that refuses the whole table, except for
 * the site-angle values, which are just left out of their row. The common values must come first
 * because each row's aim offset needs the drop at the zero distance.
 */
#include "ballistics/trajectory_table.h"

#include "ballistics/air_density.h"
#include "core/numbers.h"
#include "core/units.h"

#include <cmath>

namespace ballistics {
namespace {

// Kept as doubles so that a value can be tested before it is cast: converting a double that does
// not fit into int is undefined.
constexpr double Int16Max = 32767;
constexpr double Int16Min = -32768;

std::optional<double> Finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// NaN fails both comparisons and so counts as out of range.
bool InInt16(double value)
{
    return value >= Int16Min && value <= Int16Max;
}

// The largest multiple of the step (0 included) whose counter value stays within the end.
int LastMultipleWithin(int end, int step)
{
    if (end < 1)
        return 0;
    // The counter is the multiple plus 1: end 150 with step 50 gives 149 / 50 = 2, hence 100,
    // while end 151 gives 150. The step must not be 0.
    return (end - 1) / step * step;
}

struct TableWide
{
    double A = 0;
    double Yz = 0;
    double tStar = 0;
    double Go = 0;
};

std::optional<TableWide> TableWideValues(const TrajectoryInputs& in, double h)
{
    const std::optional<double> A = DropFactor(in.k, in.v0);
    if (!A)
        return std::nullopt;
    const std::optional<double> Yz = Drop(*A, in.k, in.zeroDistance);
    // 0.090305, 4 and 0.4 as the program has them; 100 x h is the sight height in cm.
    const double tStar = 0.090305 * std::sqrt(4 + 0.4 * (100 * h));
    // Does not depend on the zero distance the user typed.
    const std::optional<double> Go = OptimalZeroDistance(in.k, in.v0, in.sightHeight);
    if (!Yz || !Go || !std::isfinite(tStar))
        return std::nullopt;
    return TableWide{*A, *Yz, tStar, *Go};
}

// The values of a row before the site-angle ones; nothing when one of them is not finite.
std::optional<TrajectoryRow> RowValues(const TrajectoryInputs& in, const TableWide& wide,
                                       double h, int k, int x)
{
    TrajectoryRow row;
    row.k = k;
    row.x = x;
    row.r = k + 1;
    const std::optional<double> Y = Drop(wide.A, in.k, x);
    const std::optional<double> t = FlightTime(in.k, in.v0, x);
    if (!Y || !t)
        return std::nullopt;
    row.Y = *Y;
    row.t = *t;
    const double Xz = in.zeroDistance;
    // Height against the line of sight. At x = 0 both drops vanish and -h remains; at x = Xz the
    // drops cancel and the result is 0. Xz must not be 0, which TrajectoryTable tests beforehand.
    row.a = (wide.Yz / Xz) * x - row.Y - h * (Xz - x) / Xz;
    row.v = in.v0 * std::exp(-in.k * x);
    row.vf = in.v0 * FootPerMetre * std::exp(-in.k * x);
    // Dividing by 2000 joins the half of the energy formula with grams to kilograms: 10 g at 800
    // m/s gives 3200 J.
    row.EJ = row.v * row.v * in.mass / 2000;
    row.Ekgm = KgmPerJoule * (row.v * row.v * in.mass / 2000);
    const std::optional<double> W = WindDrift(x, row.t, in.v0, in.wind);
    if (!W)
        return std::nullopt;
    row.W = *W;
    // Y, t and W were tested by the functions that made them; these are the remaining values.
    for (const double value : {row.a, row.v, row.vf, row.EJ, row.Ekgm}) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return row;
}

} // namespace

// The product is tested instead of k and v0 because very small factors can underflow to 0.
std::optional<double> DropFactor(double k, double v0)
{
    const double divisor = k * k * v0 * v0;
    if (divisor == 0.0)
        return std::nullopt;
    return Finite(2.453 / divisor);
}

std::optional<double> Drop(double dropFactor, double k, double x)
{
    return Finite(dropFactor * (std::exp(2 * k * x) - 2 * k * x - 1));
}

// The tStar formula is the one in TableWideValues, so change both together. The negated test also
// catches NaN, which the root gives for a sight height below -100 mm.
std::optional<double> OptimalZeroDistance(double k, double v0, double sightHeight)
{
    const double h = sightHeight / 1000;
    const double tStar = 0.090305 * std::sqrt(4 + 0.4 * (100 * h));
    const double argument = 1 + k * v0 * tStar;
    if (k == 0.0 || !(argument > 0))
        return std::nullopt;
    return Finite(std::log(argument) / k);
}

// Drift is the delay against a flight at constant v0, times the wind, in centimetres: x = 100, t =
// 0.13, v0 = 800 and wind 5 give (0.13 - 0.125) * 500 = 2.5.
std::optional<double> WindDrift(double x, double t, double v0, double wind)
{
    if (v0 == 0.0)
        return std::nullopt;
    return Finite((t - x / v0) * (wind * 100));
}

std::optional<double> SiteAngleAimOffset(double x, double t, double tzShown, double angleRadians,
                                         double zeroDistance, double h)
{
    if (tzShown == 0.0 || zeroDistance == 0.0)
        return std::nullopt;
    // 9.91 and the fixed -0.15 cm are the program's own; both ratios take x + 1.
    const double reach = (x + 1) / zeroDistance;
    // The bracket is in metres and becomes centimetres below. Where x + 1 equals the zero
    // distance, reach is 1 and the sight-height term drops out.
    const double bracket = (9.91 * tzShown * tzShown / 2)
                               * (reach - std::cos(angleRadians) * std::pow(t / tzShown, 2))
                           - (1 - reach) * h;
    return Finite(100 * bracket - 0.15);
}

std::optional<double> SiteAngleZeroDistance(double angleRadians, double x)
{
    return Finite(angleRadians * x);
}

double SiteAngleRadians(double degrees)
{
    // Uses pi cut to four decimals; a finer constant would shift the site-angle columns.
    return degrees * 3.1415 / 180;
}

TrajectoryOutcome TrajectoryTable(const TrajectoryInputs& in, std::string_view tzMask)
{
    TrajectoryOutcome out;
    TrajectoryTableValues& table = out.table;
    const double S = RoundHalfToEven(in.step);
    // Written as a negation so that NaN is refused too. It must come first, since S enters both
    // distance ends and later divides.
    if (!(S >= 1 && S <= Int16Max))
        return {TableFault::StepRange, {}};
    const double E = RoundHalfToEven(in.maxDistance + S);
    if (!InInt16(E))
        return {TableFault::MaxDistanceRange, {}};
    const double zeroEnd = RoundHalfToEven(in.zeroDistance + S);
    if (!InInt16(zeroEnd))
        return {TableFault::ZeroDistanceRange, {}};
    if (in.k == 0.0)
        return {TableFault::ZeroK, {}};
    if (!(in.v0 > 0))
        return {TableFault::Velocity, {}};
    if (in.zeroDistance == 0.0)
        return {TableFault::ZeroDistance, {}};

    table.S = static_cast<int>(S);
    table.E = static_cast<int>(E);
    // Enough for the heading and the rows: maximum 110 with step 50 gives 5.2, so 5, for the
    // heading and x = 0, 50, 100 and 150.
    table.N = static_cast<int>(RoundHalfToEven(in.maxDistance / S + 3));
    table.h = in.sightHeight / 1000;
    const std::optional<TableWide> wide = TableWideValues(in, table.h);
    if (!wide)
        return {TableFault::NotFinite, {}};
    table.A = wide->A;
    table.Yz = wide->Yz;
    table.tStar = wide->tStar;
    table.Go = wide->Go;
    // The reference time belongs to a multiple of the step, not to the typed distance: a zero
    // distance of 120 with step 50 ends at 170 and gives zx = 150.
    table.zx = LastMultipleWithin(static_cast<int>(zeroEnd), table.S);
    const std::optional<double> tz = FlightTime(in.k, in.v0, table.zx);
    if (!tz)
        return {TableFault::NotFinite, {}};
    table.tz = *tz;
    const std::optional<double> tzShown =
        tzMask.empty() ? tz : ShownValueReadBack(*tz, tzMask);
    // A time that cannot be read back becomes 0, which makes SiteAngleAimOffset return nothing
    // instead of dividing by it.
    table.tzShown = tzShown.value_or(0);

    const double theta = SiteAngleRadians(in.angle);
    // Without the guard, a negative E could turn into a huge unsigned size.
    if (table.E >= 1)
        table.rows.reserve(static_cast<std::size_t>((table.E - 1) / table.S + 1));
    // The counter x + 1 stays within E <= 32767, so x never leaves the 16-bit range.
    for (int k = 0, x = 0; x + 1 <= table.E; ++k, x += table.S) {
        std::optional<TrajectoryRow> row = RowValues(in, *wide, table.h, k, x);
        // One bad row discards the rows already built, so a caller never gets a partial table.
        if (!row)
            return {TableFault::NotFinite, {}};
        row->P = SiteAngleAimOffset(x, row->t, table.tzShown, theta, in.zeroDistance, table.h);
        row->Q = SiteAngleZeroDistance(theta, x);
        table.rows.push_back(*row);
    }
    return out;
}

} // namespace ballistics
