/*
 * Checks how CalculateMaximumRange turns five typed texts, a variante and a unit system into
 * effects. Entries packs the texts, Shown turns the effects into lines of text, and the tests
 * compare whole lists, so an extra message or an unexpected box fails too. One table holds inputs
 * that give a range, a second those refused with a message. The last two tests cover what the
 * range depends on and a range that cannot be computed.
 */
#include "coefficients/maximum_range.h"
#include "support/shown_effects.h"

#include <QTest>

using namespace coefficients;

namespace {

// Each effect as the window shows it: g2 through its mask, a message as Describe has it.
QStringList Shown(const Effects& effects)
{
    return ShownEffects(effects, {{"g2", G2Mask}});
}

// The order is calibre, mass, initial velocity, final velocity, stretch. All five texts must be
// given because indexes 0 to 4 are read; a field to be tested as missing is passed as an empty
// text.
RangeEntries Entries(const QStringList& texts, const char* variante = "380",
                     UnitSystem units = UnitSystem::Decimal)
{
    return {texts[0].toStdString(), texts[1].toStdString(), texts[2].toStdString(),
            texts[3].toStdString(), texts[4].toStdString(), variante, units};
}

// Ends in a blank because the message text is appended straight to it.
const QString WrongEntry = QStringLiteral("[Dato inserito in maniera non corretta] ");

} // namespace

class MaximumRangeTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by the _data suffix and runs the slot once per row, so a
    // rename has to change both names.
    void ranges_data();
    void ranges();
    void checks_data();
    void checks();
    void stretchDoesNotEnterTheRange();
    void uncomputableRangeWritesNothing();
};

void MaximumRangeTest::ranges_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("variante");
    QTest::addColumn<bool>("angloSaxon");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimal rifle")
        << QStringList{"7,82", "9,72", "860", "780", "100"} << "380" << false << "4,030";
    QTest::newRow("decimal pistol")
        << QStringList{"9,02", "8", "360", "330", "45,72"} << "300" << false << "1,636";
    // Inches, grains and ft/s are converted first; the range stays in kilometres.
    QTest::newRow("anglo-saxon rifle")
        << QStringList{"0,308", "150", "2820", "2560", "100"} << "380" << true << "4,030";
    // A mass of 0,0 gets past the check that refuses the text 0 in checks_data(), and the range
    // then comes out as 0,000. The calibre differs here: there 0,0 is refused as well.
    QTest::newRow("no mass gives no range")
        << QStringList{"7,82", "0,0", "860", "780", "100"} << "380" << false << "0,000";
    // Boundaries that pass: vf exactly 10, a stretch of 1,5.
    QTest::newRow("final velocity 10 passes")
        << QStringList{"7,82", "9,72", "860", "10", "1,5"} << "380" << false << "0,052";
}

void MaximumRangeTest::ranges()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, variante);
    QFETCH(bool, angloSaxon);
    QFETCH(QString, shown);
    // The bytes of variante are a temporary that lives until the end of this whole statement, so
    // the pointer stays valid during the calculation. Splitting the statement and keeping the
    // pointer would break that.
    const Effects out =
        CalculateMaximumRange(Entries(entries, variante.toUtf8().constData(),
                                      angloSaxon ? UnitSystem::AngloSaxon : UnitSystem::Decimal));
    QCOMPARE(Shown(out), QStringList{"g2 = " + shown});
}

// The number in a row name is the step that answers, and the order of the steps matters. A final
// velocity of 0 is also under 10, yet step 4 reports it as missing and leaves the box alone. Equal
// velocities also have too small a difference, yet step 5 answers before step 8. In the expected
// lists the message comes first, then the emptied boxes.
void MaximumRangeTest::checks_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("shown");
    const QString missing = QStringLiteral("[Manca Numero] ");
    const QString calib = missing + "Bisogna indicare il calibro. (exclamation)";
    const QString peso = missing + "Bisogna indicare il peso della palla. (exclamation)";
    // Steps 1 to 4: missing numbers, and the text "0".
    QTest::newRow("1 calibre empty") << QStringList{"", "9,72", "860", "780", "100"}
                                     << QStringList{calib};
    QTest::newRow("1 calibre 0") << QStringList{"0", "9,72", "860", "780", "100"}
                                 << QStringList{calib};
    QTest::newRow("1 calibre 0,0 is zero too") << QStringList{"0,0", "9,72", "860", "780", "100"}
                                               << QStringList{calib};
    QTest::newRow("1 calibre 00 is zero too") << QStringList{"00", "9,72", "860", "780", "100"}
                                              << QStringList{calib};
    QTest::newRow("2 mass 0") << QStringList{"7,82", "0", "860", "780", "100"}
                              << QStringList{peso};
    QTest::newRow("2 pasted negative mass") << QStringList{"7,82", "-5", "860", "780", "100"}
                                            << QStringList{peso};
    QTest::newRow("3 initial velocity")
        << QStringList{"7,82", "9,72", "abc", "780", "100"}
        << QStringList{missing + "Bisogna indicare la velocità iniziale. (exclamation)"};
    QTest::newRow("4 final velocity 0")
        << QStringList{"7,82", "9,72", "860", "0", "100"}
        << QStringList{missing + "Bisogna indicare la velocità finale. (exclamation)"};
    // Steps 5 to 7 empty the final velocity.
    QTest::newRow("5 same texts")
        << QStringList{"7,82", "9,72", "860", "860", "100"}
        << QStringList{WrongEntry + "La velocità iniziale è uguale alla velocità finale. "
                                    "(exclamation)",
                       "velfini = "};
    QTest::newRow("6 final velocity under 10")
        << QStringList{"7,82", "9,72", "860", "9,9", "100"}
        << QStringList{WrongEntry + "Velocità finale troppo bassa per un corretto calcolo. "
                                    "(exclamation)",
                       "velfini = "};
    QTest::newRow("7 final above initial")
        << QStringList{"7,82", "9,72", "780", "860", "100"}
        << QStringList{WrongEntry + "La velocità finale è superiore di quella iniziale "
                                    "(exclamation)",
                       "velfini = "};
    // Step 8 compares numbers: 860 and 860,0 differ as texts only.
    const QStringList causes{
        "[Impossibile eseguire il calcolo in maniera corretta!] Cause possibili: \r\n"
        "La differenza tra la velocità iniziale e quella finale  è troppo esigua!\r\n"
        "La distanza  del tratto in metri  è uguale o inferiore metri 1 ! (information)",
        "velini = ", "velfini = ", "tratto = "};
    // A difference of 785 - 780 = 5 is still refused, so 5 itself belongs to the side that is too
    // small.
    QTest::newRow("8 difference of exactly 5")
        << QStringList{"7,82", "9,72", "785", "780", "100"} << causes;
    // The texts differ, so step 5 lets them by; as numbers the difference is 0 and step 8 stops
    // them.
    QTest::newRow("8 same value, other text")
        << QStringList{"7,82", "9,72", "860", "860,0", "100"} << causes;
    // Steps 9 and 10: the stretch has no test of the text "0".
    QTest::newRow("9 stretch empty")
        << QStringList{"7,82", "9,72", "860", "780", ""}
        << QStringList{missing + "Bisogna indicare la lunghezza del tratto preso in "
                                 "considerazione. (exclamation)"};
    const QStringList shortStretch{
        "[Distanza non valida] Il tratto preso in considerazione è troppo breve. (exclamation)",
        "tratto = "};
    // A stretch of 0 counts as a number given, so it passes step 9 and gets the same answer as a
    // stretch of 1.
    QTest::newRow("10 stretch 0") << QStringList{"7,82", "9,72", "860", "780", "0"}
                                  << shortStretch;
    QTest::newRow("10 stretch exactly 1") << QStringList{"7,82", "9,72", "860", "780", "1"}
                                          << shortStretch;
}

void MaximumRangeTest::checks()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, shown);
    QCOMPARE(Shown(CalculateMaximumRange(Entries(entries))), shown);
}

// The stretch has to pass its checks but does not change the result, so 2 and 91,44 must give
// equal lists.
void MaximumRangeTest::stretchDoesNotEnterTheRange()
{
    const Effects two = CalculateMaximumRange(Entries({"7,82", "9,72", "860", "780", "2"}));
    const Effects yards = CalculateMaximumRange(Entries({"7,82", "9,72", "860", "780", "91,44"}));
    QCOMPARE(Shown(two), Shown(yards));
    // The pistol factor gives the same data a range smaller by 300/380.
    const Effects pistol =
        CalculateMaximumRange(Entries({"7,82", "9,72", "860", "780", "100"}, "300"));
    // The factor acts on the unrounded range: the shown 4,030 * 300 / 380 would round to 3,182,
    // not 3,181.
    QCOMPARE(Shown(pistol), QStringList{"g2 = 3,181"});
}

// These texts pass all the checks, but their extreme exponents leave no range that can be shown.
// The list holds the message alone: g2 is not written, not even as empty, and the entries stay.
void MaximumRangeTest::uncomputableRangeWritesNothing()
{
    const QStringList cannot{"[Dato inserito in maniera non corretta] Impossibile eseguire il "
                             "calcolo con i dati inseriti. (exclamation)"};
    QCOMPARE(Shown(CalculateMaximumRange(Entries({"1E-300", "9,72", "1E300", "1E299", "100"}))),
             cannot);
}

QTEST_APPLESS_MAIN(MaximumRangeTest)
#include "maximum_range_test.moc"
