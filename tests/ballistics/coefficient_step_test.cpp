/*
 * Checks CalculateCoefficients, which takes seven entry texts and returns a list of effects: texts
 * written to named boxes and messages. Shown turns that list into plain strings, so each
 * comparison covers the wording, the masks, the order and the absence of further effects. The
 * tests change entries of the accepted Rifle set and follow the possible outcomes: seven results,
 * a message alone, a message that also empties the final velocity, or a reset of the window.
 */
#include "ballistics/coefficient_step.h"
#include "support/shown_effects.h"

#include <QTest>

using namespace ballistics;

namespace {

// Each effect as the window shows it: a text through its box's mask, a message as Describe has it.
QStringList Shown(const Effects& effects)
{
    // calibpoll has no mask here, which is why its expected texts carry all their digits while the
    // other results are rounded.
    const BoxMasks masks = {
        {"pesograni", PesograniMask}, {"coae", CoaeMask}, {"cok", CokMask},
        {"cb", CbMask},               {"itorvel", ItorvelMask}, {"DS", DsMask},
    };
    return ShownEffects(effects, masks);
}

CoefficientEntries Rifle()
{
    // The order is calib, peso, velini, velfini, tratto, alt, temp, with a decimal comma. These
    // values pass all checks, so a test that changes one entry knows which one caused the outcome.
    return {"7,82", "10", "850", "780", "100", "0", "20"};
}

} // namespace

class CoefficientStepTest : public QObject
{
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void checks_data();
    void checks();
    void closeVelocitiesResetTheWindow();
    void zeroThatPassesTheChecks_data();
    void zeroThatPassesTheChecks();
    void resultsThatCannotBeComputedAreEmptied();
};

void CoefficientStepTest::workedExamples_data()
{
    QTest::addColumn<QStringList>("entries");
    // Rounded values feed later ones. In the tiny mass row coae is about 0,2965 × 0,003 = 0,00089
    // and shows 0,0009; going on from 0,0009 makes cok 0,00087 and cb 0,374, where the rifle row
    // has 0,00086 and 0,379 for the same mass to coae ratio before rounding.
    QTest::addColumn<QStringList>("shown");
    // calibpoll is the calibre times 0,039370079: 7,82 gives 0,30787401778. The grains come to
    // 154,32 and the mask cuts them to 154.
    QTest::newRow("rifle bullet")
        << QStringList{"7,82", "10", "850", "780", "100", "0", "20"}
        << QStringList{"calibpoll = 0,30787401778", "pesograni = 154", "coae = 0,2965",
                       "cok = 0,00086", "cb = 0,379", "itorvel = 0,52164", "DS = 0,234"};
    QTest::newRow("pistol bullet")
        << QStringList{"9,02", "8", "360", "330", "25", "0", "20"}
        << QStringList{"calibpoll = 0,35511811258", "pesograni = 123", "coae = 0,7219",
                       "cok = 0,00348", "cb = 0,038", "itorvel = 1,61005", "DS = 0,140"};
    // Under half a grain the grains box shows nothing.
    QTest::newRow("tiny mass shows no grains")
        << QStringList{"7,82", "0,03", "850", "780", "100", "0", "20"}
        << QStringList{"calibpoll = 0,30787401778", "pesograni = ", "coae = 0,0009",
                       "cok = 0,00087", "cb = 0,374", "itorvel = 0,00156", "DS = 0,001"};
}

void CoefficientStepTest::workedExamples()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, shown);
    // Entries are taken by position, so each row must list seven texts in the order of
    // CoefficientEntries.
    const CoefficientEntries in{entries[0].toStdString(), entries[1].toStdString(),
                                entries[2].toStdString(), entries[3].toStdString(),
                                entries[4].toStdString(), entries[5].toStdString(),
                                entries[6].toStdString()};
    QCOMPARE(Shown(CalculateCoefficients(in)), shown);
}

void CoefficientStepTest::checks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("effects");
    const QString missing = QStringLiteral("[Manca Numero] ");
    const QString wrong = QStringLiteral("[Dato inserito in maniera non corretta] ");
    // Empty, not a number, or exactly "0".
    QTest::newRow("calibre empty") << "calib" << ""
                                   << QStringList{missing + "Bisogna indicare il calibro. (exclamation)"};
    QTest::newRow("calibre 0") << "calib" << "0"
                               << QStringList{missing + "Bisogna indicare il calibro. (exclamation)"};
    QTest::newRow("mass comma") << "peso" << ","
                                << QStringList{missing + "Bisogna indicare il peso della palla. (exclamation)"};
    // The final velocity is still 780 here and so above the first one, yet only the missing number
    // is reported: that check comes before the velocity relations.
    QTest::newRow("first velocity 0") << "velini" << "0"
                                      << QStringList{missing + "Bisogna indicare la velocità iniziale. (exclamation)"};
    QTest::newRow("final velocity empty") << "velfini" << ""
                                          << QStringList{missing + "Bisogna indicare la velocità finale. (exclamation)"};
    // The velocity relations empty the final velocity.
    QTest::newRow("same text") << "velfini" << "850"
                               << QStringList{wrong + "La velocità iniziale è uguale alla velocità finale. (exclamation)",
                                              "velfini = "};
    // The limit is 10: 9,99 is refused, while closeVelocitiesResetTheWindow shows that 10 passes.
    QTest::newRow("final 9,99") << "velfini" << "9,99"
                                << QStringList{wrong + "Velocità finale troppo bassa per un corretto calcolo. (exclamation)",
                                               "velfini = "};
    QTest::newRow("final above first") << "velfini" << "851"
                                       << QStringList{wrong + "La velocità finale è maggiore della velocità iniziale. (exclamation)",
                                                      "velfini = "};
    QTest::newRow("stretch 0") << "tratto" << "0"
                               << QStringList{missing + "Bisogna indicare la lunghezza del tratto preso in considerazione. (exclamation)"};
    const QString tooShort =
        missing + "Tratto preso in considerazione troppo breve (uguale o inferiore a m 1). (exclamation)";
    // "00" is not the text "0", so it gets past the missing number check and is caught by its
    // value instead.
    QTest::newRow("stretch 00") << "tratto" << "00" << QStringList{tooShort};
    QTest::newRow("stretch 0,5") << "tratto" << "0,5" << QStringList{tooShort};
    // A stretch of exactly 1 is still too short; 1,01 is accepted further down.
    QTest::newRow("stretch 1,0") << "tratto" << "1,0" << QStringList{tooShort};
    // Altitude and temperature accept "0", even under the standard values.
    QTest::newRow("altitude empty") << "alt" << ""
                                    << QStringList{missing + "Bisogna indicare l'altitudine s.l.m.. (exclamation)"};
    QTest::newRow("temperature empty") << "temp" << ""
                                       << QStringList{missing + "Bisogna indicare la temperatura. (exclamation)"};
}

void CoefficientStepTest::checks()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, effects);
    CoefficientEntries in = Rifle();
    // Any name not listed falls through to temp, so a misspelt box in a data row would change the
    // temperature without notice.
    std::string* entry = box == "calib"     ? &in.calib
                         : box == "peso"    ? &in.peso
                         : box == "velini"  ? &in.velini
                         : box == "velfini" ? &in.velfini
                         : box == "tratto"  ? &in.tratto
                         : box == "alt"     ? &in.alt
                                            : &in.temp;
    *entry = text.toStdString();
    // The whole list is compared, so a refused entry must not leave even calibpoll or pesograni
    // written.
    QCOMPARE(Shown(CalculateCoefficients(in)), effects);
}

void CoefficientStepTest::closeVelocitiesResetTheWindow()
{
    // The reset empties three entries and four results and puts altitude and temperature back to 0
    // and 20. calibpoll, pesograni and DS are not in the list, so they keep what they show, as do
    // the calibre and mass entries.
    const QStringList reset{
        "[Impossibile eseguire il calcolo in maniera corretta!] Cause possibili: \r\n"
        "La differenza tra la velocità iniziale e quella finale è troppo esigua per un corretto "
        "calcolo!\r\nVelocità iniziale in Fp/s Velocità finale in m/s (information)",
        "velini = ", "velfini = ", "tratto = ", "coae = ", "cok = ", "cb = ", "itorvel = ",
        "alt = 0", "temp = 20"};
    // "850" and "850,0" differ as text, so only the difference stops them.
    CoefficientEntries in = Rifle();
    in.velfini = "850,0";
    QCOMPARE(Shown(CalculateCoefficients(in)), reset);
    // 855 - 850 = 5 still resets: the difference must be more than 5, and 855,01 is just enough.
    in.velini = "855";
    in.velfini = "850";
    QCOMPARE(Shown(CalculateCoefficients(in)), reset);
    in.velini = "855,01";
    // Seven effects are the seven results of a full calculation; a reset would give ten and a
    // refused entry one or two.
    QCOMPARE(Shown(CalculateCoefficients(in)).size(), 7);
    in = Rifle();
    // Both entries sit at the edge of what is accepted: 10 is the lowest final velocity, and 1,01
    // is just over the stretch limit of 1.
    in.velfini = "10";
    in.tratto = "1,01";
    QCOMPARE(Shown(CalculateCoefficients(in)).size(), 7);
}

void CoefficientStepTest::zeroThatPassesTheChecks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // A zero that is not the text "0" would divide by zero: the entry's own message, no writes.
    QTest::newRow("calibre 0,0") << "calib" << "0,0"
                                 << "[Manca Numero] Bisogna indicare il calibro. (exclamation)";
    QTest::newRow("calibre ,0") << "calib" << ",0"
                                << "[Manca Numero] Bisogna indicare il calibro. (exclamation)";
    QTest::newRow("mass 00") << "peso" << "00"
                             << "[Manca Numero] Bisogna indicare il peso della palla. (exclamation)";
    // Altitudes this extreme give no usable air density. The message names the altitude, although
    // the temperature takes part in the same step.
    QTest::newRow("altitude far below the sea") << "alt" << "-9000000"
                                                << "[Manca Numero] Bisogna indicare l'altitudine s.l.m.. (exclamation)";
    QTest::newRow("altitude far above the sea") << "alt" << "9000000"
                                                << "[Manca Numero] Bisogna indicare l'altitudine s.l.m.. (exclamation)";
    // The air step takes 0,0257 off the temperature even at altitude 0, so -272,9743 becomes -273
    // and the division by zero is reached.
    QTest::newRow("air at -273 °C") << "temp" << "-272,9743"
                                    << "[Manca Numero] Bisogna indicare la temperatura. (exclamation)";
}

void CoefficientStepTest::zeroThatPassesTheChecks()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    CoefficientEntries in = Rifle();
    (box == "calib" ? in.calib : box == "peso" ? in.peso : box == "alt" ? in.alt : in.temp) =
        text.toStdString();
    // A list of one means the message stands alone: no result was written before the failure was
    // found.
    QCOMPARE(Shown(CalculateCoefficients(in)), QStringList{message});
}

void CoefficientStepTest::resultsThatCannotBeComputedAreEmptied()
{
    // A mass so small against the calibre that Cx shows 0,0000: K is 0, so the time of flight,
    // C.B. and the form factor cannot be computed and their boxes are emptied, not left stale.
    CoefficientEntries in = Rifle();
    // With 20000 the inches are 20000 × 0,039370079 = 787,40158. DS can still be computed and
    // rounds to 0,000, whereas cb and itorvel have no value and come out empty.
    in.calib = "20000";
    QCOMPARE(Shown(CalculateCoefficients(in)),
             (QStringList{"calibpoll = 787,40158", "pesograni = 154", "coae = 0,0000",
                          "cok = 0,00000", "cb = ", "itorvel = ", "DS = 0,000"}));
}

// The calculation works on plain texts and needs no windows, so the tests run without an
// application object.
QTEST_APPLESS_MAIN(CoefficientStepTest)
#include "coefficient_step_test.moc"
