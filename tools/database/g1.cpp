/*
 * Computes the velocity at each distance by integrating the drag along a flat path. G1Velocities
 * carries velocity and position on from one target to the next, which is why the distances must
 * ascend. Each step asks VelocitySlope for four slopes, and that function takes the drag from the
 * table through DragCoefficient.
 */
#include "g1.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace database {
namespace {

constexpr double AirDensityLbPerFt3 = 0.0751265;
constexpr double SoundSpeedFps = 1116.45;
// The longest step; the one that reaches a target may be shorter.
constexpr double StepFt = 0.5;

// The standard G1 drag function: drag coefficient by Mach number.
constexpr std::array<std::pair<double, double>, 79> G1Table{{
    {0.00, 0.2629}, {0.05, 0.2558}, {0.10, 0.2487}, {0.15, 0.2413}, {0.20, 0.2344},
    {0.25, 0.2278}, {0.30, 0.2214}, {0.35, 0.2155}, {0.40, 0.2104}, {0.45, 0.2061},
    {0.50, 0.2032}, {0.55, 0.2020}, {0.60, 0.2034}, {0.70, 0.2165}, {0.725, 0.2230},
    {0.75, 0.2313}, {0.775, 0.2417}, {0.80, 0.2546}, {0.825, 0.2706}, {0.85, 0.2901},
    {0.875, 0.3136}, {0.90, 0.3415}, {0.925, 0.3734}, {0.95, 0.4084}, {0.975, 0.4448},
    {1.00, 0.4805}, {1.025, 0.5136}, {1.05, 0.5427}, {1.075, 0.5677}, {1.10, 0.5883},
    {1.125, 0.6053}, {1.15, 0.6191}, {1.20, 0.6393}, {1.25, 0.6518}, {1.30, 0.6589},
    {1.35, 0.6621}, {1.40, 0.6625}, {1.45, 0.6607}, {1.50, 0.6573}, {1.55, 0.6528},
    {1.60, 0.6474}, {1.65, 0.6413}, {1.70, 0.6347}, {1.75, 0.6280}, {1.80, 0.6210},
    {1.85, 0.6141}, {1.90, 0.6072}, {1.95, 0.6003}, {2.00, 0.5934}, {2.05, 0.5867},
    {2.10, 0.5804}, {2.15, 0.5743}, {2.20, 0.5685}, {2.25, 0.5630}, {2.30, 0.5577},
    {2.35, 0.5527}, {2.40, 0.5481}, {2.45, 0.5438}, {2.50, 0.5397}, {2.60, 0.5325},
    {2.70, 0.5264}, {2.80, 0.5211}, {2.90, 0.5168}, {3.00, 0.5133}, {3.10, 0.5105},
    {3.20, 0.5084}, {3.30, 0.5067}, {3.40, 0.5054}, {3.50, 0.5040}, {3.60, 0.5030},
    {3.70, 0.5022}, {3.80, 0.5016}, {3.90, 0.5010}, {4.00, 0.5006}, {4.20, 0.4998},
    {4.40, 0.4995}, {4.60, 0.4992}, {4.80, 0.4990}, {5.00, 0.4988},
}};

// Interpolates linearly between neighbouring entries, which must stay in ascending Mach order.
// Mach 0.65 lies halfway between 0.2034 and 0.2165 and gives 0.20995. Outside the table the
// nearest end value holds.
double DragCoefficient(double mach)
{
    if (mach <= G1Table.front().first) {
        return G1Table.front().second;
    }
    for (std::size_t i = 1; i < G1Table.size(); ++i) {
        const auto [m1, cd1] = G1Table[i];
        if (mach <= m1) {
            const auto [m0, cd0] = G1Table[i - 1];
            return cd0 + (cd1 - cd0) * (mach - m0) / (m1 - m0);
        }
    }
    return G1Table.back().second;
}

// dv/dx in (ft/s) per ft: the retardation divided by the velocity. A G1 coefficient of 1 is a
// sectional density of 1 lb/in², that is 144 lb/ft².
double VelocitySlope(double v, double bc)
{
    // Drag is ½ρv²·Cd·πd²/4. Divided by the mass, with mass/d² = 144·bc in lb/ft², it leaves the π
    // and the 8 · 144 · bc seen here.
    const double retardation = AirDensityLbPerFt3 * DragCoefficient(v / SoundSpeedFps) * v * v
                               * std::numbers::pi / (8.0 * 144.0 * bc);
    return -retardation / v;
}

} // namespace

std::vector<double> G1Velocities(double muzzleFps, double bc, const std::vector<double>& yards)
{
    std::vector<double> result;
    double v = muzzleFps;
    double x = 0.0;
    for (const double targetYd : yards) {
        const double targetFt = targetYd * 3.0;
        // The tolerance keeps a rounding remainder from causing one more tiny step. A distance of
        // 0 takes no step and gives the muzzle velocity.
        while (x < targetFt - 1e-9) {
            // Cuts the last step so that x lands on the target; 100 yards are 300 ft, or 600 full
            // steps.
            const double h = std::min(StepFt, targetFt - x);
            const double k1 = VelocitySlope(v, bc);
            const double k2 = VelocitySlope(v + 0.5 * h * k1, bc);
            const double k3 = VelocitySlope(v + 0.5 * h * k2, bc);
            const double k4 = VelocitySlope(v + h * k3, bc);
            // Fourth-order Runge-Kutta: the two slopes at mid-step count double.
            v += h * (k1 + 2.0 * k2 + 2.0 * k3 + k4) / 6.0;
            x += h;
        }
        // Only the stored figure is rounded; v goes on unrounded, so the error does not carry into
        // later distances.
        result.push_back(std::round(v));
    }
    return result;
}

} // namespace database
