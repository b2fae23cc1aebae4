#pragma once

// The trajectory table: the table distances with their grid rows, the values that hold for the
// whole table and one row of drop, velocities, energies, time, aim offset, wind drift and site-angle
// values per distance. Plain functions on doubles in fixed units.

#include <optional>
#include <string_view>
#include <vector>

namespace ballistics {

struct TrajectoryInputs
{
    double k = 0;            // K′ as shown, per m
    double v0 = 0;           // m/s
    double mass = 0;         // g
    double sightHeight = 0;  // H, mm
    double zeroDistance = 0; // Xz, m, not rounded to the step
    double step = 0;         // s, m
    double maxDistance = 0;  // D, m
    double wind = 0;         // w, m/s
    double angle = 0;        // θ°, degrees
};

struct TrajectoryRow
{
    int k = 0;           // index from 0
    int x = 0;           // m
    int r = 0;           // grid row, row 0 being the headings
    double Y = 0;        // drop below the bore axis, m
    double v = 0;        // m/s
    double vf = 0;       // ft/s
    double Ekgm = 0;
    double EJ = 0;
    double t = 0;        // s
    double a = 0;        // aim offset over the line of sight, m
    double W = 0;        // wind drift, cm
    std::optional<double> P; // site-angle aim offset, cm; nothing where it cannot be computed
    std::optional<double> Q; // site-angle zero distance, m; nothing for an angle out of range
};

// Why a table cannot be computed; the caller names the entry to blame.
enum class TableFault {
    None,
    ZeroK,             // K′ is 0
    Velocity,          // V0 is not above 0
    ZeroDistance,      // Xz is 0
    StepRange,         // the rounded step is below 1 or beyond the 16-bit range
    MaxDistanceRange,  // D + S rounded is beyond the 16-bit range
    ZeroDistanceRange, // Xz + S rounded is beyond the 16-bit range
    NotFinite,         // some value would be infinite or undefined
};

struct TrajectoryTableValues
{
    int S = 0;  // the step rounded half to even; the rows and the row count use it
    int E = 0;  // D + S rounded half to even: the counter x + 1 runs up to it
    int N = 0;  // grid rows, headings included
    double h = 0;
    double A = 0;
    double Yz = 0;
    double tStar = 0;
    double Go = 0;
    int zx = 0;
    double tz = 0;
    double tzShown = 0; // tz through the caller's mask
    std::vector<TrajectoryRow> rows;
};

struct TrajectoryOutcome
{
    TableFault fault = TableFault::None;
    TrajectoryTableValues table; // meaningful only without a fault
};

// The whole table. tz′ is tz as the caller shows it through tzMask (empty: unchanged); a row
// whose site-angle values fail keeps them empty.
[[nodiscard]] TrajectoryOutcome TrajectoryTable(const TrajectoryInputs& in,
                                                std::string_view tzMask = {});

// The parts, for callers that need only some of them.
[[nodiscard]] std::optional<double> DropFactor(double k, double v0);
[[nodiscard]] std::optional<double> Drop(double dropFactor, double k, double x);
[[nodiscard]] std::optional<double> OptimalZeroDistance(double k, double v0, double sightHeight);
[[nodiscard]] std::optional<double> WindDrift(double x, double t, double v0, double wind);
[[nodiscard]] std::optional<double> SiteAngleAimOffset(double x, double t, double tzShown,
                                                       double angleRadians, double zeroDistance,
                                                       double h);
[[nodiscard]] std::optional<double> SiteAngleZeroDistance(double angleRadians, double x);
// θ° in radians, with π taken as 3.1415.
[[nodiscard]] double SiteAngleRadians(double degrees);

} // namespace ballistics
