/*
 * Checks the coefficient calculation from the outside, with texts going in and effects coming out.
 * Seven box texts become CoefficientEntries, CalculateCoefficients runs on them for one unit
 * system, and Shown turns the returned effects into an ordered list of lines to compare with the
 * expected one. Results and refusals travel the same way, so one comparison covers the values, the
 * boxes they go to, the messages and their order. The tests cover worked results, agreement
 * between the unit systems, refusals with the limits around them, and texts that fail only when
 * their numeric value is used.
 */
#include "coefficients/coefficient_calculation.h"
#include "support/shown_effects.h"

#include <QTest>

using namespace coefficients;

// Lets addColumn and QFETCH carry a UnitSystem. The macro specialises a Qt template, so it must
// stand at global scope, outside the anonymous namespace, and before the first use.
Q_DECLARE_METATYPE(UnitSystem)

namespace {

// Each effect as the window shows it: a text through its box's mask, a message as Describe has it.
QStringList Shown(const Effects& effects)
{
    // The mask fixes the decimals seen in the expected lines, such as four for coae and three for
    // tempo. A box without an entry here, such as Label26 or alt, still gives a line in the
    // expected lists.
    const BoxMasks masks = {
        {"coae", CoaeMask},       {"cok", CokMask},         {"itorvel", ItorvelMask},
        {"cb", CbMask},           {"DS", DsMask},           {"eneini", EnergyMask},
        {"enerfin", EnergyMask},  {"tempo", TempoMask},     {"Label16", FootPoundMask},
        {"Label27", FootPoundMask},
    };
    return ShownEffects(effects, masks);
}

// The order is fixed: calibre, mass, first velocity, final velocity, stretch, altitude,
// temperature. The list must hold at least seven texts, since the indexes are used without a size
// check.
CoefficientEntries Entries(const QStringList& texts)
{
    return {texts[0].toStdString(), texts[1].toStdString(), texts[2].toStdString(),
            texts[3].toStdString(), texts[4].toStdString(), texts[5].toStdString(),
            texts[6].toStdString()};
}

// A valid case in mm, grams, m/s and metres, with a comma as decimal sign. Tests that need a bad
// entry copy it and replace one text.
const QStringList Rifle{"7,82", "9,72", "860", "780", "100", "0", "20"};
// Nearly the same bullet in inches, grains, ft/s and yards, but not an exact conversion: 100 yards
// are 91.44 m, not 100 m. Its results therefore differ from those of Rifle.
const QStringList RifleInches{"0,308", "150", "2820", "2560", "100", "0", "20"};

// The message title comes first in brackets and the icon last in parentheses, so each expected
// message is this prefix, the text and then "(exclamation)".
const QString Missing = QStringLiteral("[Manca Numero] ");
const QString Wrong = QStringLiteral("[Dato inserito in maniera non corretta] ");
// The line breaks are part of the message, and this one ends in "(information)", unlike the other
// refusals.
const QString TooClose = QStringLiteral(
    "[Impossibile eseguire il calcolo in maniera corretta!] Cause possibili: \r\n"
    "La differenza tra la velocità iniziale e quella finale è troppo esigua per un corretto "
    "calcolo!\r\nVelocità iniziale in Fp/s Velocità finale in m/s (information)");

} // namespace

// Qt Test finds the private slots by name and fills the table of a test from the slot with the
// same name plus _data. The test then runs once per row, so the two names must change together.
class CoefficientCalculationTest : public QObject
{
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void bothSystemsAgreeOnConvertedData();
    void checks_data();
    void checks();
    void zeroThatPassesTheTextTest_data();
    void zeroThatPassesTheTextTest();
};

// Expected lines stand in the order in which the effects are issued. The last two rows show that
// rounded values steer the later steps: 1.2 m at a mean of 2500 m/s takes 0.00048 s, which three
// decimals turn into 0,000, and that zero is what leaves the form factor empty.
void CoefficientCalculationTest::workedExamples_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("decimal, standard air")
        << Rifle << UnitSystem::Decimal
        << QStringList{"eneini = 366,527", "enerfin = 301,507", "coae = 0,3274", "cok = 0,0010",
                       "tempo = 0,122",    "cb = 0,335",        "itorvel = 0,5780", "DS = 0,227"};
    // The anglo-saxon system adds four lines, the two energies in foot-pounds and their unit
    // labels. The factor is 7.233: 366,125 x 7.233 gives 2.648,18.
    QTest::newRow("anglo-saxon, standard air")
        << RifleInches << UnitSystem::AngloSaxon
        << QStringList{"eneini = 366,125", "enerfin = 301,725", "Label16 = 2.648,18",
                       "Label26 = ft-lb",  "Label27 = 2.182,38", "Label28 = ft-lb",
                       "coae = 0,3544",    "cok = 0,0011",       "tempo = 0,112",
                       "cb = 0,309",       "itorvel = 0,6233",   "DS = 0,226"};
    // K shows 0,0000: the time of flight divides by zero, and the form factor has no time.
    QTest::newRow("K shown as zero empties the time and the form factor")
        << QStringList{"7,82", "9,72", "860", "850", "300", "0", "20"} << UnitSystem::Decimal
        << QStringList{"eneini = 366,527", "enerfin = 358,052", "coae = 0,0131", "cok = 0,0000",
                       "tempo = ",         "cb = 8,375",        "itorvel = ",    "DS = 0,227"};
    // A time of flight shown as 0,000 leaves the form factor uncomputed, not infinite.
    QTest::newRow("time shown as zero empties the form factor")
        << QStringList{"7,82", "9,72", "3000", "2000", "1,2", "0", "20"} << UnitSystem::Decimal
        << QStringList{"eneini = 4.460,168", "enerfin = 1.982,297", "coae = 113,2908",
                       "cok = 0,3379",       "tempo = 0,000",       "cb = 0,001",
                       "itorvel = ",         "DS = 0,227"};
}

// The whole list is compared, so a missing, extra or reordered effect fails the row just as a
// wrong figure does.
void CoefficientCalculationTest::workedExamples()
{
    QFETCH(QStringList, entries);
    QFETCH(UnitSystem, system);
    QFETCH(QStringList, shown);
    QCOMPARE(Shown(CalculateCoefficients(Entries(entries), system)), shown);
}

// A pistol bullet typed in inches, grains, ft/s and yards gives what its metric figures give.
void CoefficientCalculationTest::bothSystemsAgreeOnConvertedData()
{
    const QStringList expected{"coae = 0,4148", "cok = 0,0020", "tempo = 0,137", "cb = 0,062"};
    // Keeps only the four results expected to match. The full lists cannot be equal, because the
    // anglo-saxon one also holds the foot-pound lines.
    const auto pick = [](const QStringList& shown) {
        QStringList out;
        for (const QString& line : shown)
            if (line.startsWith("coae") || line.startsWith("cok") || line.startsWith("tempo")
                || line.startsWith("cb"))
                out << line;
        return out;
    };
    const QStringList inches{"0,355", "124", "1150", "1050", "50", "0", "20"};
    QCOMPARE(pick(Shown(CalculateCoefficients(Entries(inches), UnitSystem::AngloSaxon))),
             expected);
    // Exact conversions of the figures above: 0.355 x 25.4 = 9.017 mm, 124 x 0.06479891 =
    // 8.03506484 g, 1150 x 0.3048 = 350.52 m/s and 50 x 0.9144 = 45.72 m. Rounding them could
    // shift a last digit.
    const QStringList metric{"9,017", "8,03506484", "350,52", "320,04", "45,72", "0", "20"};
    QCOMPARE(pick(Shown(CalculateCoefficients(Entries(metric), UnitSystem::Decimal))), expected);
}

// A row replaces one box of a valid case. The number in a row name is the place of the check in
// the sequence, and that order matters where one entry breaks several rules, because only the
// first failing check reports.
void CoefficientCalculationTest::checks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<UnitSystem>("system");
    QTest::addColumn<QStringList>("effects");
    const UnitSystem dec = UnitSystem::Decimal;
    const UnitSystem ang = UnitSystem::AngloSaxon;
    const QStringList calibre{Missing + "Bisogna indicare il calibro. (exclamation)"};
    const QStringList mass{Missing + "Bisogna indicare il peso della palla. (exclamation)"};
    // Checks 1 to 4: empty, not a number, or exactly "0".
    QTest::newRow("1 calibre 0") << "calib" << "0" << dec << calibre;
    QTest::newRow("1 calibre empty") << "calib" << "" << dec << calibre;
    QTest::newRow("2 mass letters") << "peso" << "abc" << dec << mass;
    QTest::newRow("3 first velocity 0")
        << "velini" << "0" << dec
        << QStringList{Missing + "Bisogna indicare la velocità iniziale. (exclamation)"};
    QTest::newRow("4 final velocity comma")
        << "velfini" << "," << dec
        << QStringList{Missing + "Bisogna indicare la velocità finale. (exclamation)"};
    // Checks 5 to 7 empty the final velocity.
    QTest::newRow("5 same text")
        << "velfini" << "860" << dec
        << QStringList{Wrong + "La velocità iniziale è uguale alla velocità finale. (exclamation)",
                       "velfini = "};
    // The limit is 10 as typed: 9,9 is refused here, and 10 passes in the rows at the end.
    const QStringList tooSlow{
        Wrong + "Velocità finale troppo bassa per un corretto calcolo. (exclamation)", "velfini = "};
    QTest::newRow("6 final 9,9") << "velfini" << "9,9" << dec << tooSlow;
    QTest::newRow("6 final 9 ft/s") << "velfini" << "9" << ang << tooSlow;
    // 860 - 861 is -1, which is also below the minimum difference of check 8. The expected message
    // shows that check 7 comes first.
    QTest::newRow("7 final above first")
        << "velfini" << "861" << dec
        << QStringList{Wrong + "La velocità finale è maggiore alla velocità iniziale. (exclamation)",
                       "velfini = "};
    // Check 8 empties the velocities, the stretch and every result but DS, and resets the air.
    const QStringList tooClose{TooClose,     "velini = ", "velfini = ", "tratto = ",
                               "eneini = ",  "enerfin = ", "coae = ",   "cok = ",
                               "cb = ",      "tempo = ",  "itorvel = ", "alt = 0",
                               "temp = 20"};
    // Check 5 compares texts, so "860,0" gets past it although it equals 860. The difference of 0
    // is then caught by check 8.
    QTest::newRow("8 same value, other text") << "velfini" << "860,0" << dec << tooClose;
    // The limit itself is refused: 860 - 855 = 5 fails, while 854,9 leaves 5.1 and passes.
    QTest::newRow("8 difference of exactly 5") << "velfini" << "855" << dec << tooClose;
    QTest::newRow("8 difference of 5 ft/s") << "velfini" << "855" << ang << tooClose;
    // Checks 9 and 10.
    QTest::newRow("9 stretch 0")
        << "tratto" << "0" << dec
        << QStringList{Missing + "Bisogna indicare la lunghezza del tratto preso in considerazione. (exclamation)"};
    // A stretch of 1 is still too short and 1,01 is enough. The row with "1,0" shows that this
    // check goes by value, not by text.
    const QStringList tooShort{
        Missing + "Tratto preso in considerazione troppo breve (uguale o inferiore a m 1). (exclamation)"};
    QTest::newRow("10 stretch 1") << "tratto" << "1" << dec << tooShort;
    QTest::newRow("10 stretch 1,0") << "tratto" << "1,0" << dec << tooShort;
    QTest::newRow("10 stretch 1 yard") << "tratto" << "1" << ang << tooShort;
    // Checks 11 and 12 accept "0".
    QTest::newRow("11 altitude empty")
        << "alt" << "" << dec
        << QStringList{Missing + "Bisogna indicare l'altitudine s.l.m.. (exclamation)"};
    QTest::newRow("12 temperature letters")
        << "temp" << "x" << dec
        << QStringList{Missing + "Bisogna indicare la temperatura. (exclamation)"};
    // Just inside every limit the calculation runs.
    QTest::newRow("final 10 passes") << "velfini" << "10" << dec << QStringList{};
    QTest::newRow("difference 5,1 passes") << "velfini" << "854,9" << dec << QStringList{};
    QTest::newRow("stretch 1,01 passes") << "tratto" << "1,01" << dec << QStringList{};
    // "05" is not the exact text "0", so check 9 lets it through, and its value of 5 is long
    // enough for check 10.
    QTest::newRow("stretch 05 passes") << "tratto" << "05" << dec << QStringList{};
    QTest::newRow("altitude 0 passes") << "alt" << "0" << dec << QStringList{};
    QTest::newRow("temperature 0 passes") << "temp" << "0" << dec << QStringList{};
}

// An empty list of effects in a row means: the checks pass and the results are written.
void CoefficientCalculationTest::checks()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(UnitSystem, system);
    QFETCH(QStringList, effects);
    // A copy of the valid case for the system, so that the replaced box is the only possible cause
    // of a refusal.
    QStringList entries = system == UnitSystem::Decimal ? Rifle : RifleInches;
    // The velocity rows are written around a first velocity of 860. With the 2820 of RifleInches,
    // a final 855 would leave a difference of 1965 and never reach check 8.
    if (system == UnitSystem::AngloSaxon && box == "velfini")
        entries[2] = "860";
    // Must keep the order that Entries expects. An unknown box name would make indexOf return -1,
    // which is no valid index.
    const QStringList boxes{"calib", "peso", "velini", "velfini", "tratto", "alt", "temp"};
    entries[boxes.indexOf(box)] = text;
    const QStringList shown = Shown(CalculateCoefficients(Entries(entries), system));
    if (effects.isEmpty()) {
        // Eight result lines, or twelve with the foot-pound values and labels. Neither count can
        // be mistaken for check 8, which gives thirteen lines.
        QCOMPARE(shown.size(), system == UnitSystem::Decimal ? 8 : 12);
        QVERIFY(shown.first().startsWith("eneini = "));
    } else {
        QCOMPARE(shown, effects);
    }
}

void CoefficientCalculationTest::zeroThatPassesTheTextTest_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // A value of zero is refused with the entry's own message, before anything is written.
    QTest::newRow("calibre 0,0") << "calib" << "0,0"
                                 << Missing + "Bisogna indicare il calibro. (exclamation)";
    QTest::newRow("mass 00") << "peso" << "00"
                             << Missing + "Bisogna indicare il peso della palla. (exclamation)";
    // The air cannot be worked out: the entry to blame is named.
    QTest::newRow("altitude far below the sea")
        << "alt" << "-9000000" << Missing + "Bisogna indicare l'altitudine s.l.m.. (exclamation)";
    QTest::newRow("absolute zero") << "temp" << "-272,9743"
                                   << Missing + "Bisogna indicare la temperatura. (exclamation)";
    // An overflow that no single entry is to blame for.
    QTest::newRow("velocity overflows the energy")
        << "velini" << "1E200"
        << "[Dato inserito in maniera non corretta] Impossibile eseguire il calcolo con i dati "
           "inseriti. (exclamation)";
}

void CoefficientCalculationTest::zeroThatPassesTheTextTest()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QStringList entries = Rifle;
    const QStringList boxes{"calib", "peso", "velini", "velfini", "tratto", "alt", "temp"};
    entries[boxes.indexOf(box)] = text;
    // The expected list has one element, so the row also fails if a result was written or a box
    // emptied along with the message.
    QCOMPARE(Shown(CalculateCoefficients(Entries(entries), UnitSystem::Decimal)),
             QStringList{message});
}

// No application object is created, which is enough here because the tests use no widgets and no
// event loop. The moc output is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_APPLESS_MAIN(CoefficientCalculationTest)
#include "coefficient_calculation_test.moc"
