/*
 * Feeds an altitude and a temperature, as typed, to CalculateAria and compares the returned
 * effects as lines of text. One table holds good results, refused entries and values that cannot
 * be shown, and calculate() runs once per row. The order of the lines counts: mb, then dens, then
 * a message if there is one.
 */
#include "conversions/aria_density.h"
#include "support/shown_effects.h"

#include <QTest>

using namespace conversions;

namespace {

QStringList Shown(const Effects& effects)
{
    // Both boxes share a mask that groups thousands with a point and drops a zero before the
    // comma, as in 1.013,250 and ,556.
    return ShownEffects(effects, {{"mb", AriaMask}, {"dens", AriaMask}});
}

const QString AltMissing =
    QStringLiteral("[Manca Numero] Bisogna indicare l'altitudine in metri (exclamation)");
const QString TempMissing =
    QStringLiteral("[Manca Numero] Bisogna indicare la temperatura in gradi °C (exclamation)");
const QString Cannot = QStringLiteral("[Dato inserito in maniera non corretta] Impossibile "
                                      "eseguire il calcolo con i dati inseriti. (exclamation)");

} // namespace

class AriaDensityTest : public QObject
{
    Q_OBJECT
private slots:
    void calculate_data();
    void calculate();
};

// The row at -272,97 °C makes rounding visible. Shown and unrounded pressure differ by about
// 0,0003 in 894, which moves a density of 72.574,275 by about 0,024; at 15 °C the same step would
// not alter 1,084.
void AriaDensityTest::calculate_data()
{
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QString>("temp");
    QTest::addColumn<QStringList>("shown");
    const auto results = [](const char* mb, const char* dens) {
        return QStringList{QStringLiteral("mb = ") + mb, QStringLiteral("dens = ") + dens};
    };
    // The worked values: the temperature typed is the air's at the altitude, no lapse rate.
    QTest::newRow("sea level, 15") << "0" << "15" << results("1.013,250", "1,228");
    QTest::newRow("1000 m, 15") << "1000" << "15" << results("894,062", "1,084");
    // Only the temperature differs from the row above: the pressure stays at 894,062 while the
    // density falls from 1,084 to 1,065.
    QTest::newRow("1000 m, 20") << "1000" << "20" << results("894,062", "1,065");
    QTest::newRow("1500 m, 10") << "1500" << "10" << results("839,833", "1,036");
    QTest::newRow("below sea level") << "-500" << "15" << results("1.078,676", "1,307");
    QTest::newRow("below 1 mb, no leading zero") << "60000" << "15" << results(",556", ",001");
    // Texts ParseNumber reads: an exponent, a point that only groups thousands.
    QTest::newRow("exponent") << "1,5E3" << "10" << results("839,833", "1,036");
    QTest::newRow("point groups thousands") << "1.000" << "15" << results("894,062", "1,084");
    QTest::newRow("zero temperature") << "0" << "0" << results("1.013,250", "1,296");
    // The density comes from the pressure as shown (894,062), not from 894,06170737985.
    QTest::newRow("density from the shown pressure")
        << "1000" << "-272,97" << results("894,062", "72.574,275");
    // A negative density is still a finite number, so it is shown without a message.
    QTest::newRow("below absolute zero, negative density")
        << "0" << "-300" << results("1.013,250", "-13,086");

    // The checks, altitude first; a failure writes nothing.
    QTest::newRow("both empty") << "" << "" << QStringList{AltMissing};
    QTest::newRow("altitude a letter") << "a" << "15" << QStringList{AltMissing};
    QTest::newRow("altitude a comma") << "," << "15" << QStringList{AltMissing};
    // A text too large for a double counts as no number, so it gets the message for a missing
    // altitude and not Cannot.
    QTest::newRow("altitude beyond a double") << "1E400" << "15" << QStringList{AltMissing};
    QTest::newRow("temperature empty") << "0" << "" << QStringList{TempMissing};
    QTest::newRow("temperature two commas") << "0" << "1,2,3" << QStringList{TempMissing};

    // No box shows an infinite or undefined value.
    QTest::newRow("273 + T is zero")
        << "0" << "-272,9743" << QStringList{"mb = 1.013,250", "dens = ", Cannot};
    // Without a pressure there is no density either: both boxes are emptied and the message comes
    // once.
    QTest::newRow("pressure overflows")
        << "-6000000" << "15" << QStringList{"mb = ", "dens = ", Cannot};
}

void AriaDensityTest::calculate()
{
    QFETCH(QString, alt);
    QFETCH(QString, temp);
    QFETCH(QStringList, shown);
    QCOMPARE(Shown(CalculateAria({alt.toStdString(), temp.toStdString()})), shown);
}

// No application object is created, as the test handles plain texts and effects and no widgets.
QTEST_APPLESS_MAIN(AriaDensityTest)
#include "aria_density_test.moc"
