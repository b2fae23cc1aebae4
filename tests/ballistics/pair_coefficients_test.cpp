/*
 * Feeds the box texts of a two-projectile comparison to CalculatePairCoefficients and compares the
 * effects it returns, which are box writes and messages, as lines of text. Entries supplies a
 * valid input, each test changes a few boxes through Box, and Shown passes the numbers through the
 * masks of their boxes. The tables cover refused entries, velocities too close together, and zeros
 * that would break a division. Whole lists are usually compared, so the order of the effects and
 * the absence of further writes are tested too.
 */
#include "ballistics/pair_coefficients.h"

#include "pair_fixture.h"

#include <QTest>

using namespace ballistics;
using namespace pairfixture;

namespace {

// Describe gives a message as one line: the title in square brackets, the text, then its kind in
// parentheses. The blanks at the joins belong to the constants, because the comparison is exact.
const QString Missing = QStringLiteral("[Manca Numero] ");
const QString Wrong = QStringLiteral("[Dato inserito in maniera non corretta] ");
const QString Exclamation = QStringLiteral(" (exclamation)");
// Already ends in its own kind, "(information)", so Exclamation must not be added to it. The \r\n
// breaks are part of the expected text.
const QString Causes = QStringLiteral(
    "Cause possibili: \r\nLa differenza tra la velocità iniziale e quella finale è troppo "
    "esigua per un corretto calcolo!\r\nVelocità iniziale in Fp/s Velocità finale in m/s "
    "(information)");

// The worked comparison with its coefficient boxes still empty.
PairTexts Entries()
{
    PairTexts in = Comparison();
    // Cx and K are results of this calculation. Comparison fills them for the trajectory tests, so
    // they are emptied here to keep an expected value from coming out of the input.
    in.projectiles[0].coae = in.projectiles[0].cok = "";
    in.projectiles[1].coae = in.projectiles[1].cok = "";
    return in;
}

} // namespace

// Qt Test finds the tests through the private slots and runs them in order of declaration. A slot
// ending in _data only builds the table for the slot of the same name without that ending, which
// then runs once for each row.
class PairCoefficientsTest : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void hiddenBoxesGetThePlainNumbers();
    void oneAirDensityServesBoth();
    void checks_data();
    void checks();
    void closeVelocitiesResetOnlyTheirProjectile_data();
    void closeVelocitiesResetOnlyTheirProjectile();
    void zeroThatPassesTheChecks_data();
    void zeroThatPassesTheChecks();
    void oneProjectilesFailureLeavesTheOther();
};

// The expected K can be checked by hand as the logarithm of the velocity ratio divided by the
// stretch: ln(850/780)/100 = 0,00086 for the first projectile and ln(360/330)/25 = 0,00348 for the
// second.
void PairCoefficientsTest::workedExample()
{
    QCOMPARE(Shown(CalculatePairCoefficients(Entries())),
             (QStringList{"calibpoll = 0,308", "calibpoll2 = 0,355", "pesograni = 154",
                          "pesograni2 = 123", "coae = 0,2965", "coae2 = 0,7219",
                          "cok = 0,00086", "cok2 = 0,00348", "cb = 0,379", "cb2 = 0,038",
                          "itorvel = 0,52164", "itorvel2 = 1,61005", "DS1 = 0,234",
                          "DS2 = 0,140"}));
}

void PairCoefficientsTest::hiddenBoxesGetThePlainNumbers()
{
    // Describe is called directly here, without the masks, so the digits are those really written
    // to the boxes. The indexes rely on the two calibres and then the two masses being the first
    // four effects.
    const std::vector<std::string> written = Describe(CalculatePairCoefficients(Entries()));
    // These digits pin the conversion factor: 7,82 mm × 0,039370079 = 0,30787401778 inches.
    // Dividing by 25,4 would differ from the tenth decimal on, which the masked 0,308 could not
    // show.
    QCOMPARE(QString::fromStdString(written[0]), "calibpoll = 0,30787401778");
    QCOMPARE(QString::fromStdString(written[1]), "calibpoll2 = 0,35511811258");
    // The factor for the mass is 15,432358 grains to the gram, so 10 g gives 154,32358 and 8 g
    // gives 123,458864.
    QCOMPARE(QString::fromStdString(written[2]), "pesograni = 154,32358");
    QCOMPARE(QString::fromStdString(written[3]), "pesograni2 = 123,458864");
}

void PairCoefficientsTest::oneAirDensityServesBoth()
{
    // A new atmosphere shows in both projectiles' Cx, and K hardly moves.
    PairTexts in = Entries();
    in.alt = "1000";
    in.temp = "15";
    const QStringList shown = Shown(CalculatePairCoefficients(in));
    // Both Cx grow by the same ratio against the worked example, 0,3228/0,2965 and 0,7860/0,7219
    // both being about 1,089, as they must when one density serves both. K follows from velocities
    // and stretch, which are unchanged.
    QCOMPARE(shown[4], "coae = 0,3228");
    QCOMPARE(shown[5], "coae2 = 0,7860");
    QCOMPARE(shown[6], "cok = 0,00086");
    QCOMPARE(shown[7], "cok2 = 0,00348");
}

// Only the first failing check is reported, so a row with two bad boxes shows which check comes
// first. The other rows spoil a single box and leave the rest of the worked comparison valid.
void PairCoefficientsTest::checks_data()
{
    QTest::addColumn<QStringList>("boxes"); // name, text, name, text ...
    QTest::addColumn<QStringList>("effects");
    // Both helpers end in the same kind of message and differ only in the title: "missing" also
    // serves for zeros and for stretches that are too short, "wrong" for velocities that
    // contradict each other.
    const auto missing = [](const char* text) { return Missing + text + Exclamation; };
    const auto wrong = [](const char* text) { return Wrong + text + Exclamation; };
    // The projectiles alternate box by box, and "missing" comes before "0".
    QTest::newRow("first calibre empty") << QStringList{"calib", ""}
        << QStringList{missing("Bisogna indicare il calibro del primo proiettile.")};
    // Both boxes are empty and the calibre is reported, so the calibres of both projectiles are
    // checked before either mass.
    QTest::newRow("second calibre before first mass") << QStringList{"peso", "", "calib2", ""}
        << QStringList{missing("Bisogna indicare il calibro del secondo proiettile.")};
    // The first calibre is also bad, but its "0" is looked at only after both calibres have been
    // found to be present.
    QTest::newRow("second calibre empty before first calibre 0")
        << QStringList{"calib", "0", "calib2", ""}
        << QStringList{missing("Bisogna indicare il calibro del secondo proiettile.")};
    QTest::newRow("first calibre 0") << QStringList{"calib", "0"}
        << QStringList{missing("Bisogna indicare il calibro del primo proiettile.")};
    // Text that cannot be read as a number gets the same message as an empty box.
    QTest::newRow("second mass not a number") << QStringList{"peso2", "x"}
        << QStringList{missing("Bisogna indicare il peso della palla del secondo proiettile.")};
    QTest::newRow("first mass 0") << QStringList{"peso", "0"}
        << QStringList{missing("Bisogna indicare il peso della palla del primo proiettile.")};
    QTest::newRow("second initial velocity empty") << QStringList{"velini2", ""}
        << QStringList{missing("Bisogna indicare la velocità iniziale del secondo proiettile.")};
    QTest::newRow("second initial velocity 0") << QStringList{"velini2", "0"}
        << QStringList{missing("Bisogna indicare la velocità iniziale del scono proiettile.")};
    QTest::newRow("first final velocity 0") << QStringList{"velfini", "0"}
        << QStringList{missing("Bisogna indicare la velocità finale del primo proiettile.")};
    QTest::newRow("second final velocity empty") << QStringList{"velfini2", ""}
        << QStringList{missing("Bisogna indicare la velocità finale del secondo proiettile.")};
    // The velocity relations empty that projectile's final velocity.
    QTest::newRow("first same text") << QStringList{"velfini", "850"}
        << QStringList{wrong("La velocità iniziale del primo proiettile è uguale alla velocità "
                             "finale."),
                       "velfini = "};
    QTest::newRow("second same text") << QStringList{"velfini2", "360"}
        << QStringList{wrong("La velocità iniziale del secondo è uguale alla velocità finale."),
                       "velfini2 = "};
    // The comparison uses the number with its decimals: 9,99 is still too low and is not rounded
    // up to 10 first.
    QTest::newRow("first final 9,99") << QStringList{"velfini", "9,99"}
        << QStringList{wrong("Velocità finale del primo proiettile troppo bassa per un corretto "
                             "calcolo."),
                       "velfini = "};
    QTest::newRow("second final 9") << QStringList{"velfini2", "9"}
        << QStringList{wrong("Velocità finale del secondo proiettile troppo bassa per un "
                             "corretto calcolo."),
                       "velfini2 = "};
    // 851 against 850 is also a difference of less than 5, yet this message appears and only
    // velfini is emptied. The order relation is therefore tested before the closeness that resets
    // the whole projectile.
    QTest::newRow("first final above initial") << QStringList{"velfini", "851"}
        << QStringList{wrong("La velocità finale del primo proiettile è maggiore della velocità "
                             "iniziale."),
                       "velfini = "};
    QTest::newRow("second final above initial") << QStringList{"velfini2", "361"}
        << QStringList{wrong("La velocità finale del secondo proiettile è maggiore della "
                             "velocità iniziale."),
                       "velfini2 = "};
    // The stretch: missing, "0", then 1 m or less.
    QTest::newRow("first stretch empty") << QStringList{"tratto", ""}
        << QStringList{missing("Proiettile N°1 Bisogna indicare la lunghezza del tratto preso in "
                               "considerazione.")};
    QTest::newRow("second stretch 0") << QStringList{"tratto2", "0"}
        << QStringList{missing("Proiettile N°2 Bisogna indicare la lunghezza del tratto preso in "
                               "considerazione.")};
    // "00" is not the text "0", so it gets past that check and is caught as a number, 0 being no
    // more than 1. Hence the message about a short stretch instead of the one about a missing
    // length.
    QTest::newRow("first stretch 00") << QStringList{"tratto", "00"}
        << QStringList{missing("Proiettile N°1 Tratto preso in considerazione troppo breve "
                               "(uguale o inferiore a m 1).")};
    // The limit itself is refused: a stretch of exactly 1 m counts as too short.
    QTest::newRow("second stretch 1,0") << QStringList{"tratto2", "1,0"}
        << QStringList{missing("Proiettile N°2 Tratto preso in considerazione troppo breve "
                               "(uguale o inferiore a m 1).")};
    QTest::newRow("first stretch 0,5") << QStringList{"tratto", "0,5"}
        << QStringList{missing("Proiettile N°1 Tratto preso in considerazione troppo breve "
                               "(uguale o inferiore a m 1).")};
    // The shared atmosphere accepts "0".
    QTest::newRow("altitude empty") << QStringList{"alt", ""}
        << QStringList{missing("Bisogna indicare l'altitudine s.l.m..")};
    QTest::newRow("temperature not a number") << QStringList{"temp", "-"}
        << QStringList{missing("Bisogna indicare la temperatura.")};
}

void PairCoefficientsTest::checks()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, effects);
    PairTexts in = Entries();
    // The list holds pairs of box name and new text. Box returns altottica for a name it does not
    // know, so the names in the rows must match exactly, or the sight height is changed instead.
    for (qsizetype i = 0; i + 1 < boxes.size(); i += 2)
        Box(in, boxes[i]) = boxes[i + 1].toStdString();
    // Comparing the complete list also proves that a refused entry writes no result, not even the
    // converted calibres.
    QCOMPARE(Shown(CalculatePairCoefficients(in)), effects);
}

void PairCoefficientsTest::closeVelocitiesResetOnlyTheirProjectile_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("effects");
    // The message comes first, then the writes. Calibre and mass are kept, while velocities,
    // stretch and results are emptied and the atmosphere goes back to 0 m and 20 °C.
    const QStringList first{"[Proiettile N°1 Impossibile eseguire il calcolo in maniera corretta!] "
                                + Causes,
                            "velfini = ", "tratto = ", "velini = ", "alt = 0", "temp = 20",
                            "coae = ", "cok = ", "cb = ", "itorvel = "};
    // The check for equal velocities compares texts, so 850 and 850,0 pass it. The numeric
    // difference of 0 is then caught here.
    QTest::newRow("850 and 850,0 differ only as text") << QStringList{"velfini", "850,0"} << first;
    // The limit is inclusive: 855 - 850 = 5 is refused, while the last row, with a difference of
    // 5,01, is computed.
    QTest::newRow("a difference of exactly 5") << QStringList{"velini", "855", "velfini", "850"}
                                               << first;
    // The values 1200 and 5 typed by the user are overwritten as well, so the expected effects are
    // the same as with the default atmosphere.
    QTest::newRow("manual atmosphere is reset too")
        << QStringList{"velfini", "850,0", "alt", "1200", "temp", "5"} << first;
    // 335 - 330 = 5 fails for the second projectile alone. The boxes of the first stay untouched,
    // but the atmosphere is shared and is reset all the same.
    QTest::newRow("second projectile")
        << QStringList{"velini2", "335", "velfini2", "330"}
        << QStringList{"[Proiettile N°2 Impossibile eseguire il calcolo in maniera corretta!] "
                           + Causes,
                       "velfini2 = ", "tratto2 = ", "velini2 = ", "alt = 0", "temp = 20",
                       "coae2 = ", "cok2 = ", "cb2 = ", "itorvel2 = "};
    // An empty list stands for a computed comparison, not for an absence of effects.
    QTest::newRow("855,01 passes") << QStringList{"velini", "855,01", "velfini", "850"}
                                   << QStringList();
}

void PairCoefficientsTest::closeVelocitiesResetOnlyTheirProjectile()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, effects);
    PairTexts in = Entries();
    for (qsizetype i = 0; i + 1 < boxes.size(); i += 2)
        Box(in, boxes[i]) = boxes[i + 1].toStdString();
    const QStringList shown = Shown(CalculatePairCoefficients(in));
    // A successful calculation writes 14 boxes, seven for each projectile. Only their number is
    // checked, since the values are covered by the worked example.
    if (effects.isEmpty())
        QCOMPARE(shown.size(), 14);
    else
        QCOMPARE(shown, effects);
}

void PairCoefficientsTest::zeroThatPassesTheChecks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // A zero that is not the text "0" would divide by zero: the entry's own message, no writes.
    QTest::newRow("first calibre 0,0") << "calib" << "0,0"
        << Missing + "Bisogna indicare il calibro del primo proiettile." + Exclamation;
    QTest::newRow("second calibre ,0") << "calib2" << ",0"
        << Missing + "Bisogna indicare il calibro del secondo proiettile." + Exclamation;
    QTest::newRow("second mass 00") << "peso2" << "00"
        << Missing + "Bisogna indicare il peso della palla del secondo proiettile." + Exclamation;
    // Altitudes extreme in either direction must be blamed on the altitude box and not on the
    // temperature, although both enter the same air density.
    QTest::newRow("altitude far below the sea") << "alt" << "-9000000"
        << Missing + "Bisogna indicare l'altitudine s.l.m.." + Exclamation;
    QTest::newRow("altitude far above the sea") << "alt" << "9000000"
        << Missing + "Bisogna indicare l'altitudine s.l.m.." + Exclamation;
    QTest::newRow("air at -273 °C") << "temp" << "-272,9743"
        << Missing + "Bisogna indicare la temperatura." + Exclamation;
}

void PairCoefficientsTest::zeroThatPassesTheChecks()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    PairTexts in = Entries();
    Box(in, box) = text.toStdString();
    // A list with the message alone means that nothing was written, so the boxes keep what they
    // held before.
    QCOMPARE(Shown(CalculatePairCoefficients(in)), QStringList{message});
}

void PairCoefficientsTest::oneProjectilesFailureLeavesTheOther()
{
    // A calibre so large against the mass that Cx shows 0,0000: K is 0, so the second's time of
    // flight, C.B. and form factor cannot be computed and their boxes are emptied, not left
    // stale; the first projectile's results are all written.
    PairTexts in = Entries();
    // 20000 mm is about 787,402 inches, a valid number that passes every entry check. The failure
    // appears only later, in the values derived from K.
    in.projectiles[1].calib = "20000";
    // There are still 14 effects in the usual order. The two values that cannot be computed are
    // written as empty texts in their own places.
    QCOMPARE(Shown(CalculatePairCoefficients(in)),
             (QStringList{"calibpoll = 0,308", "calibpoll2 = 787,402", "pesograni = 154",
                          "pesograni2 = 123", "coae = 0,2965", "coae2 = 0,0000",
                          "cok = 0,00086", "cok2 = 0,00000", "cb = 0,379", "cb2 = ",
                          "itorvel = 0,52164", "itorvel2 = ", "DS1 = 0,234", "DS2 = 0,000"}));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; without that the test does not link. The main generated here creates no application
// object.
QTEST_APPLESS_MAIN(PairCoefficientsTest)
#include "pair_coefficients_test.moc"
