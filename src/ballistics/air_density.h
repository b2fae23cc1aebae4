#pragma once

// The air model and the projectile coefficients computed from two measured velocities. Plain
// functions on doubles in fixed units; each gives nothing where its arithmetic would divide by
// zero, overflow or take the logarithm of a number that is not positive, so no infinite or
// undefined value is ever passed on.

#include <optional>
#include <string_view>

namespace ballistics {

struct Air
{
    double pressure = 0;    // hPa
    double temperature = 0; // °C at the altitude
    double density = 0;     // kg/m³
};

// Pressure, temperature and density at altitude h (m) for the sea-level temperature t (°C).
[[nodiscard]] std::optional<Air> AirDensity(double h, double t);

// Each step of the coefficient chain on its own: the callers show Cx and K in boxes and pass the
// values as shown (Cx′, K′) to the later steps. d in mm, m in g, velocities in m/s, L in m.
[[nodiscard]] std::optional<double> AerodynamicCoefficient(double d, double m, double v0,
                                                           double v1, double L, double rho);
[[nodiscard]] std::optional<double> CoefficientK(double shownCx, double d, double m, double rho);
[[nodiscard]] std::optional<double> SiacciFormValue(double shownCx, double v0, double rho,
                                                    double siacci);
// B = 1.422 x (m / iS) / d², the ballistic coefficient before its division by 1000.
[[nodiscard]] std::optional<double> BallisticCoefficientBase(double m, double iS, double d);
[[nodiscard]] std::optional<double> FormFactor(double m, double v0, double v1, double mayevski,
                                               double d, double flightTime);

// Seconds a projectile of coefficient K (per m) and initial velocity V0 (m/s) takes over x (m).
[[nodiscard]] std::optional<double> FlightTime(double K, double v0, double x);
// Siacci's drag function at v (m/s).
[[nodiscard]] std::optional<double> SiacciFunction(double v);
// Mayevski's drag value at v (m/s); nothing at or below 0.
[[nodiscard]] std::optional<double> MayevskiLaw(double v);
// Sectional density in pounds per square inch of a mass in g and a calibre in mm.
[[nodiscard]] std::optional<double> ImperialSectionalDensity(double m, double d);
// The same of a mass in grains and a calibre in inches.
[[nodiscard]] std::optional<double> ImperialSectionalDensityInches(double grains, double inches);

// Every result of the chain at once. Cx′ and K′ are Cx and K as the caller's boxes show them
// through the masks given (an empty mask: the value unchanged); a failed step leaves its field
// empty, and so does every step that needs it.
struct Coefficients
{
    std::optional<double> cx, k, flightTime, siacci, formValue, ballistic, meanVelocity,
        mayevski, formFactor, sectionalDensity;
    double inches = 0;
    double grains = 0;
};

[[nodiscard]] Coefficients ProjectileCoefficients(double d, double m, double v0, double v1,
                                                  double L, double rho,
                                                  std::string_view cxMask = {},
                                                  std::string_view kMask = {});

} // namespace ballistics
