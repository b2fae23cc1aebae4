/*
 * Checks the minute-of-angle calculation on text alone, with no window. Each row gives a distance
 * and either four results in a fixed order (moa, quarto, ottavo, mezzo) or a single message. The
 * last three results derive from the minute after it has been rounded to two decimals, so the rows
 * would catch a change to the full value.
 */
#include "conversions/minuto_angle.h"
#include "support/shown_effects.h"

#include <QTest>

using namespace conversions;

namespace {

QStringList Shown(const Effects& effects)
{
    // mezzo has no mask, so its text appears as calculated: "43,6" and not "43,60".
    return ShownEffects(effects, {{"moa", MoaMask}, {"quarto", MoaMask}, {"ottavo", MoaMask}});
}

QStringList Results(const char* moa, const char* quarto, const char* ottavo, const char* mezzo)
{
    return {QStringLiteral("moa = ") + moa, QStringLiteral("quarto = ") + quarto,
            QStringLiteral("ottavo = ") + ottavo, QStringLiteral("mezzo = ") + mezzo};
}

} // namespace

class MinutoAngleTest : public QObject
{
    Q_OBJECT
private slots:
    void calculate_data();
    void calculate();
};

void MinutoAngleTest::calculate_data()
{
    QTest::addColumn<QString>("distanza");
    QTest::addColumn<QStringList>("shown");
    // The clicks follow the minute as shown: 300 m is 8,7222 cm, the clicks come from 8,72.
    QTest::newRow("300 m") << "300" << Results("8,72", "21,80", "10,90", "43,6");
    // The minute 29,07 × 2,5 = 72,675 becomes 72,68, and × 5 gives 145,35 for mezzo.
    QTest::newRow("1000 m, halves away from zero")
        << "1000" << Results("29,07", "72,68", "36,34", "145,35");
    // ottavo is 0,58 × 1,25 = 0,725, a half that goes up to ,73; rounding halves to even would
    // give ,72.
    QTest::newRow("under a centimetre, no leading zero")
        << "20" << Results(",58", "1,45", ",73", "2,9");
    // Zero counts as a number here and is not refused.
    QTest::newRow("zero") << "0" << Results(",00", ",00", ",00", "0");
    QTest::newRow("decimal distance") << "7,62" << Results(",22", ",55", ",28", "1,1");

    const QString missing = QStringLiteral(
        "[Manca Numero] Bisogna indicare la distanza per calolare il MOA (exclamation)");
    QTest::newRow("empty") << "" << QStringList{missing};
    QTest::newRow("a comma alone") << "," << QStringList{missing};
    QTest::newRow("two commas") << "1,2,3" << QStringList{missing};

    // d + d beyond the range of a double: nothing is written.
    QTest::newRow("d + d overflows")
        << "1E308"
        << QStringList{"[Dato inserito in maniera non corretta] Impossibile eseguire il calcolo "
                       "con i dati inseriti. (exclamation)"};
}

void MinutoAngleTest::calculate()
{
    QFETCH(QString, distanza);
    QFETCH(QStringList, shown);
    QCOMPARE(Shown(CalculateMinuto(distanza.toStdString())), shown);
}

QTEST_APPLESS_MAIN(MinutoAngleTest)
#include "minuto_angle_test.moc"
