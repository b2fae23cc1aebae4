/*
 * Compares the velocities from G1Velocities with a published row, then checks the start of the
 * curve. The call takes a muzzle speed, a coefficient and a list of distances, and its results are
 * read by index in the order of that list.
 */
#include "g1.h"

#include <QTest>

#include <vector>

// The G1 velocities against a maker's table that was itself computed from the G1 coefficient.
class G1Test : public QObject
{
    Q_OBJECT

private slots:
    void matchesPublishedTables_data();
    void matchesPublishedTables();
    void distanceZeroIsTheMuzzle();
};

void G1Test::matchesPublishedTables_data()
{
    QTest::addColumn<double>("muzzle");
    QTest::addColumn<double>("bc");
    QTest::addColumn<std::vector<double>>("published");

    // Remington 17 Remington 20 gr AccuTip: 4250, 3594, 3028, 2529 ft/s.
    QTest::newRow("17 Remington 20 gr") << 4250.0 << 0.185 << std::vector<double>{3594, 3028, 2529};
}

void G1Test::matchesPublishedTables()
{
    QFETCH(double, muzzle);
    QFETCH(double, bc);
    QFETCH(std::vector<double>, published);

    const auto computed = database::G1Velocities(muzzle, bc, {100, 200, 300});
    QCOMPARE(computed.size(), published.size());
    for (std::size_t i = 0; i < computed.size(); ++i) {
        // The published speeds are whole numbers, and 2 ft/s either way is allowed; index 0 stands
        // for 100 yd.
        QVERIFY2(std::abs(computed[i] - published[i]) <= 2.0,
                 qPrintable(QStringLiteral("%1 yd: %2 against %3")
                                .arg((i + 1) * 100).arg(computed[i]).arg(published[i])));
    }
}

void G1Test::distanceZeroIsTheMuzzle()
{
    const auto computed = database::G1Velocities(1180, 0.14, {0, 25, 50, 75});
    QCOMPARE(computed.front(), 1180.0);
    // The speed must fall strictly from 0 to 75, so a repeated value fails too.
    QVERIFY(computed[1] < computed[0] && computed[2] < computed[1] && computed[3] < computed[2]);
}

QTEST_APPLESS_MAIN(G1Test)
#include "g1_test.moc"
