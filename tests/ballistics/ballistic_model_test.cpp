#include "ballistics/air_density.h"
#include "ballistics/trajectory_table.h"
#include "core/numbers.h"

#include <QTest>

#include <optional>
#include <string>

using namespace ballistics;

namespace {

// A value to a fixed number of decimals, the way the worked examples print them.
QString Fixed(const std::optional<double>& value, int decimals)
{
    if (!value)
        return QStringLiteral("none");
    const std::string mask =
        decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    return QString::fromStdString(FormatWithMask(*value, mask));
}

QString Fixed(double value, int decimals)
{
    return Fixed(std::optional<double>(value), decimals);
}

const TrajectoryInputs RifleTable{.k = 0.00086, .v0 = 850, .mass = 10, .sightHeight = 40,
                                  .zeroDistance = 100, .step = 25, .maxDistance = 300,
                                  .wind = 5, .angle = 30};

} // namespace

class BallisticModelTest : public QObject
{
    Q_OBJECT
private slots:
    void airDensity();
    void coefficients_data();
    void coefficients();
    void failingSteps();
    void mayevskiBands_data();
    void mayevskiBands();
    void tableWideValues();
    void tableRows_data();
    void tableRows();
    void distances_data();
    void distances();
    void zeroTimeDistance();
    void levelSiteAngle();
    void faults_data();
    void faults();
};

void BallisticModelTest::airDensity()
{
    // 0.0257 is subtracted even at sea level.
    const std::optional<Air> standard = AirDensity(0, 20);
    QVERIFY(standard);
    QCOMPARE(Fixed(standard->pressure, 2), "1013,25");
    QCOMPARE(Fixed(standard->temperature, 4), "19,9743");
    QCOMPARE(Fixed(standard->density, 8), "1,20717605");
    const std::optional<Air> high = AirDensity(1000, 15);
    QVERIFY(high);
    QCOMPARE(Fixed(high->pressure, 4), "894,0617");
    QCOMPARE(Fixed(high->temperature, 4), "8,4743");
    QCOMPARE(Fixed(high->density, 6), "1,108695");
    // An air temperature of -273 °C at the altitude divides by zero.
    QVERIFY(!AirDensity(0, -273 + 0.0257));
    QVERIFY(!AirDensity(-1e9, 20));
}

void BallisticModelTest::coefficients_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("v1");
    QTest::addColumn<double>("L");
    QTest::addColumn<QStringList>("expected");
    // Cx, K with Cx′, tL with K′, F, iS, C.B., Vm, FM, i, S.D., as the worked examples print them.
    QTest::newRow("rifle bullet") << 7.82 << 10.0 << 850.0 << 780.0 << 100.0
                                  << QStringList{"0,2964584", "0,000859545", "0,12285407",
                                                 "214,31283", "0,00061401394", "0,3787109",
                                                 "815", "23194,436", "0,5216419", "0,2336084"};
    QTest::newRow("pistol bullet, band 3") << 9.02 << 8.0 << 360.0 << 330.0 << 25.0
                                           << QStringList{"0,7219091", "0,00348041", "0,07255482",
                                                          "37,125668", "0,0036550057", "0,0382550",
                                                          "345", "3279,0895", "1,6100522",
                                                          "0,1404685"};
}

void BallisticModelTest::coefficients()
{
    QFETCH(double, d);
    QFETCH(double, m);
    QFETCH(double, v0);
    QFETCH(double, v1);
    QFETCH(double, L);
    QFETCH(QStringList, expected);
    const Coefficients c = ProjectileCoefficients(d, m, v0, v1, L, AirDensity(0, 20)->density,
                                                  "0.0000", "0.00000");
    // Each value to as many decimals as the example prints.
    const auto decimals = [&](int i) {
        const int comma = int(expected[i].indexOf(','));
        return comma < 0 ? 0 : int(expected[i].size()) - comma - 1;
    };
    const std::optional<double> values[] = {c.cx,       c.k,           c.flightTime, c.siacci,
                                            c.formValue, c.ballistic,  c.meanVelocity,
                                            c.mayevski,  c.formFactor, c.sectionalDensity};
    QStringList got;
    for (int i = 0; i < 10; ++i)
        got << Fixed(values[i], decimals(i));
    QCOMPARE(got, expected);
}

void BallisticModelTest::failingSteps()
{
    const double rho = AirDensity(0, 20)->density;
    // Side values of the rifle bullet.
    const Coefficients rifle = ProjectileCoefficients(7.82, 10, 850, 780, 100, rho);
    QCOMPARE(QString::fromStdString(NumberToText(rifle.inches)), "0,30787401778");
    QCOMPARE(Fixed(rifle.grains, 5), "154,32358");
    // A mass or a calibre of 0 makes Cx fail, and everything after it.
    QVERIFY(!ProjectileCoefficients(7.82, 0, 850, 780, 100, rho).cx);
    const Coefficients noCalibre = ProjectileCoefficients(0, 10, 850, 780, 100, rho);
    QVERIFY(!noCalibre.cx && !noCalibre.k && !noCalibre.ballistic && !noCalibre.formFactor);
    // Cx′ = 0 gives K = 0 and iS = 0: the time of flight, C.B. and the form factor fail.
    QCOMPARE(CoefficientK(0, 7.82, 10, rho), 0.0);
    QCOMPARE(SiacciFormValue(0, 850, rho, 214.3), 0.0);
    QVERIFY(!BallisticCoefficientBase(10, 0, 7.82));
    QVERIFY(!FlightTime(0, 850, 100));
    QVERIFY(!FormFactor(10, 850, 780, 23194, 7.82, 0));
    // A huge K′ × L overflows the exponential.
    QVERIFY(!FlightTime(10, 850, 1000));
}

void BallisticModelTest::mayevskiBands_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("n");
    // A band holds from just above its lower limit.
    QTest::newRow("240 is band 1") << 240.0 << 0.014 << 2.0;
    QTest::newRow("240,5 is band 2") << 240.5 << 0.05834e-3 << 3.0;
    QTest::newRow("295 is band 2") << 295.0 << 0.05834e-3 << 3.0;
    QTest::newRow("345 is band 3") << 345.0 << 0.06709e-8 << 5.0;
    QTest::newRow("400 is band 4") << 400.0 << 0.09404e-3 << 3.0;
    QTest::newRow("500 is band 5") << 500.0 << 0.0394 << 2.0;
    QTest::newRow("800 is band 6") << 800.0 << 0.2616 << 1.7;
    QTest::newRow("800,01 is band 7") << 800.01 << 0.713 << 1.55;
}

void BallisticModelTest::mayevskiBands()
{
    QFETCH(double, v);
    QFETCH(double, a);
    QFETCH(double, n);
    QCOMPARE(MayevskiLaw(v), a * std::pow(v, n));
    QVERIFY(!MayevskiLaw(0));
}

void BallisticModelTest::tableWideValues()
{
    const TrajectoryOutcome out = TrajectoryTable(RifleTable, "###,##0.000");
    QCOMPARE(out.fault, TableFault::None);
    const TrajectoryTableValues& t = out.table;
    QCOMPARE(t.S, 25);
    QCOMPARE(t.E, 325);
    QCOMPARE(t.N, 15);
    QCOMPARE(int(t.rows.size()), 13);
    QCOMPARE(t.rows.back().x, 300);
    QCOMPARE(t.rows.back().r, 13);
    QCOMPARE(Fixed(t.A, 7), "4,5905296");
    QCOMPARE(Fixed(t.Yz, 7), "0,0719696");
    QCOMPARE(t.zx, 100);
    QCOMPARE(Fixed(t.tz, 8), "0,12285407");
    QCOMPARE(t.tzShown, 0.123);
    QCOMPARE(Fixed(t.tStar, 7), "0,2137006");
    QCOMPARE(Fixed(t.Go, 5), "168,78126");
    QCOMPARE(Fixed(OptimalZeroDistance(0.00086, 850, 40), 5), "168,78126");
}

void BallisticModelTest::tableRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    // x, Y, v, vf, Ekgm, EJ, t, a, W, P, Q as the worked example prints them.
    QTest::newRow("muzzle") << 0 << QStringList{"0", "0,00000", "850,000", "2788,714", "368,372",
                                                "3612,500", "0,000000", "-0,04000", "0,0000",
                                                "-4,0350", "0,000"};
    QTest::newRow("100 m") << 4 << QStringList{"100", "0,07197", "779,955", "2558,908", "310,162",
                                               "3041,650", "0,122854", "0,00000", "2,6035",
                                               "0,9846", "52,358"};
    QTest::newRow("200 m") << 8 << QStringList{"200", "0,30563", "715,682", "2348,039", "261,150",
                                               "2561,006", "0,256741", "-0,12169", "10,7236",
                                               "-9,3281", "104,717"};
    QTest::newRow("300 m") << 12 << QStringList{"300", "0,73133", "656,706", "2154,547", "219,883",
                                                "2156,314", "0,402652", "-0,43542", "24,8556",
                                                "-39,1184", "157,075"};
}

void BallisticModelTest::tableRows()
{
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    const TrajectoryOutcome out = TrajectoryTable(RifleTable, "###,##0.000");
    const TrajectoryRow& row = out.table.rows.at(static_cast<std::size_t>(index));
    const QStringList got{QString::number(row.x), Fixed(row.Y, 5),   Fixed(row.v, 3),
                          Fixed(row.vf, 3),       Fixed(row.Ekgm, 3), Fixed(row.EJ, 3),
                          Fixed(row.t, 6),        Fixed(row.a, 5),    Fixed(row.W, 4),
                          Fixed(row.P, 4),        Fixed(row.Q, 3)};
    QCOMPARE(got, expected);
}

void BallisticModelTest::distances_data()
{
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("s");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("N");
    // The counter x + 1 runs up to (D + S) rounded; one spare grid row when D is a multiple.
    QTest::newRow("300 by 25") << 300.0 << 25.0 << 13 << 300 << 15;
    QTest::newRow("310 by 25") << 310.0 << 25.0 << 14 << 325 << 15;
    QTest::newRow("0 by 25") << 0.0 << 25.0 << 1 << 0 << 3;
    // A step that is not whole is rounded once, half to even, for the rows and their count.
    QTest::newRow("step 7,5 counts by 8") << 40.0 << 7.5 << 6 << 40 << 8;
    QTest::newRow("step 6,5 counts by 6") << 36.0 << 6.5 << 7 << 36 << 9;
    QTest::newRow("widest table") << 32762.0 << 5.0 << 6554 << 32765 << 6555;
}

void BallisticModelTest::distances()
{
    QFETCH(double, D);
    QFETCH(double, s);
    QFETCH(int, rows);
    QFETCH(int, last);
    QFETCH(int, N);
    TrajectoryInputs in = RifleTable;
    in.k = 0.00001;
    in.maxDistance = D;
    in.step = s;
    const TrajectoryOutcome out = TrajectoryTable(in);
    QCOMPARE(out.fault, TableFault::None);
    QCOMPARE(int(out.table.rows.size()), rows);
    QCOMPARE(out.table.rows.back().x, last);
    QCOMPARE(out.table.N, N);
    // Every distance has a row of its own, in order, and the grid holds them all.
    for (std::size_t k = 0; k < out.table.rows.size(); ++k) {
        QCOMPARE(out.table.rows[k].r, int(k) + 1);
        QCOMPARE(out.table.rows[k].x, int(k) * out.table.S);
    }
    QVERIFY(out.table.rows.back().r <= N - 1);
}

void BallisticModelTest::zeroTimeDistance()
{
    // A zero distance between table distances takes the time of the next one beyond it.
    TrajectoryInputs in = RifleTable;
    in.zeroDistance = 110;
    const TrajectoryOutcome out = TrajectoryTable(in);
    QCOMPARE(out.table.zx, 125);
    QCOMPARE(out.table.tz, FlightTime(0.00086, 850, 125));
    // At the zero distance the aim offset is 0 to the last digit shown.
    QCOMPARE(Fixed(TrajectoryTable(RifleTable).table.rows[4].a, 5), "0,00000");
}

void BallisticModelTest::levelSiteAngle()
{
    TrajectoryInputs in = RifleTable;
    in.angle = 0;
    const TrajectoryOutcome out = TrajectoryTable(in, "###,##0.000");
    const double tz = 0.123;
    const double h = 0.04;
    for (const TrajectoryRow& row : out.table.rows) {
        QCOMPARE(row.Q, 0.0);
        const double reach = (row.x + 1) / 100.0;
        const double expected =
            100 * ((9.91 * tz * tz / 2) * (reach - std::pow(row.t / tz, 2)) - (1 - reach) * h)
            - 0.15;
        QCOMPARE(Fixed(row.P, 10), Fixed(expected, 10));
    }
    // The muzzle row: no drop, V0, no time, no drift, the line of sight h above the bore.
    const TrajectoryRow& muzzle = out.table.rows.front();
    QCOMPARE(muzzle.Y, 0.0);
    QCOMPARE(muzzle.v, 850.0);
    QCOMPARE(muzzle.t, 0.0);
    QCOMPARE(muzzle.W, 0.0);
    QCOMPARE(muzzle.a, -0.04);
}

void BallisticModelTest::faults_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("v0");
    QTest::addColumn<double>("zero");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("D");
    QTest::addColumn<int>("fault");
    QTest::newRow("K shown as 0") << 0.0 << 850.0 << 100.0 << 25.0 << 300.0
                                  << int(TableFault::ZeroK);
    QTest::newRow("velocity 0") << 0.00086 << 0.0 << 100.0 << 25.0 << 300.0
                                << int(TableFault::Velocity);
    QTest::newRow("zero distance 0") << 0.00086 << 850.0 << 0.0 << 25.0 << 300.0
                                     << int(TableFault::ZeroDistance);
    // The counters are 16-bit: the ends must stay at or below 32767.
    QTest::newRow("end 32767 passes") << 0.00001 << 850.0 << 100.0 << 5.0 << 32762.0
                                      << int(TableFault::None);
    QTest::newRow("end 32768") << 0.00001 << 850.0 << 100.0 << 5.0 << 32763.0
                               << int(TableFault::MaxDistanceRange);
    QTest::newRow("zero end 32768") << 0.00001 << 850.0 << 32763.0 << 5.0 << 300.0
                                    << int(TableFault::ZeroDistanceRange);
    QTest::newRow("step beyond 16 bits") << 0.00001 << 850.0 << 100.0 << 40000.0 << 0.0
                                         << int(TableFault::StepRange);
    // Tens of kilometres with a large K overflow the drop.
    QTest::newRow("drop overflows") << 0.5 << 850.0 << 100.0 << 5.0 << 30000.0
                                    << int(TableFault::NotFinite);
}

void BallisticModelTest::faults()
{
    QFETCH(double, k);
    QFETCH(double, v0);
    QFETCH(double, zero);
    QFETCH(double, step);
    QFETCH(double, D);
    QFETCH(int, fault);
    TrajectoryInputs in = RifleTable;
    in.k = k;
    in.v0 = v0;
    in.zeroDistance = zero;
    in.step = step;
    in.maxDistance = D;
    QCOMPARE(int(TrajectoryTable(in).fault), fault);
}

QTEST_APPLESS_MAIN(BallisticModelTest)
#include "ballistic_model_test.moc"
