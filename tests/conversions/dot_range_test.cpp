/*
 * Checks the distance found from a target's height and the number of mils it covers, without
 * opening a window. Rows pair the two entry texts with the expected outcome: one masked "dis" line
 * or one message. One test function runs CalculateDot on each row, so a new case needs just a row.
 * The rows fix the formula height × 1000 / mils, the order of the entry checks and the refusal
 * when the result overflows.
 */
#include "conversions/dot_range.h"
#include "support/shown_effects.h"

#include <QTest>

using namespace conversions;

class DotRangeTest : public QObject
{
    Q_OBJECT
private slots:
    void calculate_data();
    void calculate();
};

void DotRangeTest::calculate_data()
{
    QTest::addColumn<QString>("altezza");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QStringList>("shown");
    // One mil covers one metre at 1000 metres.
    QTest::newRow("deer of 1,8 m in 4 mils") << "1,8" << "4" << QStringList{"dis = 450,00"};
    // 0,5 × 1000 / 3 = 166,666…, shown with two decimals.
    QTest::newRow("rounded to the centimetre") << "0,5" << "3" << QStringList{"dis = 166,67"};
    QTest::newRow("decimal mils") << "1" << "2,5" << QStringList{"dis = 400,00"};
    // 0,1 × 1000 / 200 = 0,5; the mask drops the zero before the comma but pads the decimals.
    QTest::newRow("under a metre, no leading zero") << "0,1" << "200" << QStringList{"dis = ,50"};
    QTest::newRow("thousands point") << "2" << "1" << QStringList{"dis = 2.000,00"};
    // A zero height is a valid dividend; a zero mils count would be a divisor, hence the refusals
    // below.
    QTest::newRow("height zero passes") << "0" << "4" << QStringList{"dis = ,00"};

    // The height first; the mils count is refused for every text whose value is zero.
    const QString height = QStringLiteral(
        "[Manca Numero] Bisogna indicare l'altezza per eseguire il calcolo. (exclamation)");
    const QString mils = QStringLiteral(
        "[Manca Numero] Bisogna indicare il numero di DOT per eseguire il calcolo. (exclamation)");
    QTest::newRow("both empty") << "" << "" << QStringList{height};
    QTest::newRow("height a comma") << "," << "4" << QStringList{height};
    QTest::newRow("mils empty") << "1,8" << "" << QStringList{mils};
    QTest::newRow("mils 0") << "1,8" << "0" << QStringList{mils};
    QTest::newRow("mils 00") << "1,8" << "00" << QStringList{mils};
    QTest::newRow("mils 0,0") << "1,8" << "0,0" << QStringList{mils};
    QTest::newRow("mils two commas") << "1,8" << "1,,5" << QStringList{mils};

    // A distance beyond the range of a double: nothing is written.
    const QString cannot = QStringLiteral("[Dato inserito in maniera non corretta] Impossibile "
                                          "eseguire il calcolo con i dati inseriti. (exclamation)");
    // 1E306 × 1000 = 1E309, past the largest double, about 1,8E308.
    QTest::newRow("huge height") << "1E306" << "1" << QStringList{cannot};
    // Here height × 1000 is 1E303 and still fits; it is the division by the tiny count that
    // overflows.
    QTest::newRow("tiny mils count")
        << "1E300" << "0,000000000000000000001" << QStringList{cannot};
}

void DotRangeTest::calculate()
{
    QFETCH(QString, altezza);
    QFETCH(QString, dot);
    QFETCH(QStringList, shown);
    const Effects effects = CalculateDot({altezza.toStdString(), dot.toStdString()});
    // The mask applies to dis alone; a message comes out as its title, text and icon.
    QCOMPARE(ShownEffects(effects, {{"dis", DisMask}}), shown);
}

QTEST_APPLESS_MAIN(DotRangeTest)
#include "dot_range_test.moc"
