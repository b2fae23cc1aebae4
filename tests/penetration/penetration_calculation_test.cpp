/*
 * Checks the penetration calculation from the texts a user types to the texts the boxes show.
 * CalculatePenetration() changes no window: it returns an ordered list of effects, each a box to
 * write or a message to raise. Describe() turns them into text, and ShownBoxes applies them and
 * remembers what each box holds. Refused entries give a message and no results, a velocity at or
 * below the threshold stops the tissue and bone step partway, and valid entries fill four velocity
 * columns. Rifle and pistol share the calculation and differ by the profile passed in.
 */
#include "penetration/penetration_calculation.h"
#include "penetration/penetration_profile.h"
#include "shown_boxes.h"

#include <QTest>

using namespace penetration;

namespace {

// Data rows carry the profile as text. Anything other than "pistol" gives the rifle profile.
const PenetrationProfile& ProfileNamed(const QString& name)
{
    return name == QStringLiteral("pistol") ? PistolProfile() : RifleProfile();
}

// Builds the entries from a short list: calibre, weight, then up to four velocities. The
// coefficients k and cost keep their defaults.
ProjectileEntries Entries(const QStringList& texts)
{
    ProjectileEntries in;
    in.calibro = texts.value(0).toStdString();
    in.peso = texts.value(1).toStdString();
    // A velocity left out becomes "0", meaning not given, while one listed as "" stays empty and
    // is refused. {"7,62", "150", "860", ""} thus has an empty second velocity, and the last two
    // are "0".
    for (int j = 0; j < 4; ++j)
        in.velocities[j] = texts.value(2 + j, QStringLiteral("0")).toStdString();
    return in;
}

// The text for a stop at the muzzle. Stops in later columns differ in the word "iniziale", which
// the data rows replace. The double blank belongs to the expected text.
const QString Threshold0 = QStringLiteral(
    "[ATTENZIONE Impossibile completare il calcolo] Velocità iniziale troppo bassa  o peso palla "
    "eccessivamente basso per il calcolo della penetrazione nei tessuti corporei");

} // namespace

class PenetrationCalculationTest : public QObject
{
    Q_OBJECT
private slots:
    void workedRows_data();
    void workedRows();
    void gramsAndThreshold_data();
    void gramsAndThreshold();
    void checks_data();
    void checks();
    void smallCalibreIsEmptied();
    void muzzleOnlyWritesZeroTissueAndBone();
    void zeroColumnStopsTheBodyStep();
    void thresholdStopEmptiesTheColumnsNotComputed_data();
    void thresholdStopEmptiesTheColumnsNotComputed();
    void nearTheThresholdAsComputed();
    void coefficientsAreRead();
    void writeOrder();
    void overflowWritesNothing();
};

void PenetrationCalculationTest::workedRows_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("shown");  // energy, wood, cavity, iron, material, tissue, bone
    // The four rows share one set of entries and each looks at one column. Energy follows the
    // square of the velocity: 366,515 × (780 / 860)² = 301,498.
    const QStringList rifle{"7,62", "150", "860", "780", "700", "620"};
    QTest::newRow("rifle 860") << "rifle" << rifle << 0
        << QStringList{"366,515", "125,808", "59,015", "1,284", "54,874", "137,847", "359,195"};
    QTest::newRow("rifle 780") << "rifle" << rifle << 1
        << QStringList{"301,498", "108,668", "50,975", "1,109", "52,013", "132,892", "290,948"};
    QTest::newRow("rifle 700") << "rifle" << rifle << 2
        << QStringList{"242,824", "92,386", "43,337", "0,943", "48,863", "127,379", "229,885"};
    QTest::newRow("rifle 620") << "rifle" << rifle << 3
        << QStringList{"190,493", "77,010", "36,125", "0,786", "45,363", "121,167", "176,006"};
    const QStringList pistol{"9,02", "124", "360", "345", "330", "320"};
    QTest::newRow("pistol 360") << "pistol" << pistol << 0
        << QStringList{"53,092", "20,102", "15,983", "0,244", "17,911", "54,405", "35,275"};
    QTest::newRow("pistol 345") << "pistol" << pistol << 1
        << QStringList{"48,760", "18,859", "14,995", "0,229", "17,259", "53,052", "31,836"};
    QTest::newRow("pistol 330") << "pistol" << pistol << 2
        << QStringList{"44,612", "17,642", "14,028", "0,214", "16,585", "51,632", "28,573"};
    QTest::newRow("pistol 320") << "pistol" << pistol << 3
        << QStringList{"41,949", "16,847", "13,395", "0,205", "16,125", "50,645", "26,496"};
}

void PenetrationCalculationTest::workedRows()
{
    QFETCH(QString, profile);
    QFETCH(QStringList, entries);
    QFETCH(int, column);
    QFETCH(QStringList, shown);
    ShownBoxes boxes(ProfileNamed(profile));
    // apply() returns the messages that were raised, so an empty list means the calculation ran to
    // its end.
    QVERIFY(boxes.apply(CalculatePenetration(ProfileNamed(profile), Entries(entries))).isEmpty());
    QStringList got;
    // ColumnBox joins a base name and a column: column 0 is the bare name, as in "ene", and the
    // later ones add 100, 200 and 300. The order here must match that of the expected texts.
    for (const char* base : {"ene", "pene", "cav", "penef", "penevar", "peneco", "peneos"})
        got << boxes.text(ColumnBox(base, column));
    QCOMPARE(got, shown);
}

void PenetrationCalculationTest::gramsAndThreshold_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<QString>("label10");
    // The rifle window captions Label10 "Grammi"; the pistol window keeps its "Grammi ".
    QTest::newRow("rifle") << "rifle" << QStringList{"7,62", "150", "860", "780", "700", "620"}
                           << "9,72" << "27,865" << "Grammi";
    // "(unset)" is what ShownBoxes gives for a text that was not written. For the pistol Label10
    // is made visible, but its caption is left alone.
    QTest::newRow("pistol") << "pistol" << QStringList{"9,02", "124", "360", "345", "330", "320"}
                            << "8,03" << "31,941" << "(unset)";
}

void PenetrationCalculationTest::gramsAndThreshold()
{
    QFETCH(QString, profile);
    QFETCH(QStringList, entries);
    QFETCH(QString, grams);
    QFETCH(QString, threshold);
    QFETCH(QString, label10);
    ShownBoxes boxes(ProfileNamed(profile));
    boxes.apply(CalculatePenetration(ProfileNamed(profile), Entries(entries)));
    QCOMPARE(boxes.text("Label57"), grams);
    QCOMPARE(boxes.text("velolimite"), threshold);
    QCOMPARE(boxes.text("Label10"), label10);
    QCOMPARE(boxes.text("visible:Label10"), QStringLiteral("yes"));
}

// The checks run in a fixed order: calibre, weight, muzzle velocity, then the further velocities.
// The first failure decides the message, so a row needs valid entries just up to the one it tests.
void PenetrationCalculationTest::checks_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    const QString calibre = QStringLiteral("[Manca Numero] Bisogna indicare il diametro del calibro");
    const QString tooLow = QStringLiteral(
        "[Valore eccesivamente basso] Cause possibili: \r\nIl calibro è stato digitato in "
        "pollici\r\nIl calibro è inferiore od uguale a 1 mm");
    const QString weight = QStringLiteral("[Manca Numero] Bisogna indicare il peso");
    const QString muzzle = QStringLiteral("[Manca Numero] Bisogna indicare la velocità iniziale");
    const QString v0 = QStringLiteral(
        "[Manca Numero] Bisogna indicare la velocità iniziale (V0)\r\nSe si vuole immettere una "
        "sola velocità digitarla in V0");
    // The calibre: text "0" is missing, any value up to 1 mm is too low.
    QTest::newRow("calibre empty") << "rifle" << QStringList{"", "150", "860"} << calibre;
    QTest::newRow("calibre not a number") << "rifle" << QStringList{",,", "150", "860"} << calibre;
    QTest::newRow("calibre text 0") << "rifle" << QStringList{"0", "150", "860"} << calibre;
    QTest::newRow("calibre 0,0") << "rifle" << QStringList{"0,0", "150", "860"} << tooLow;
    QTest::newRow("calibre 1") << "rifle" << QStringList{"1", "150", "860"} << tooLow;
    QTest::newRow("pasted negative calibre") << "rifle" << QStringList{"-7,62", "150", "860"}
                                             << tooLow;
    // The pistol window words two messages slightly differently, so its expected texts are made
    // from the rifle's by replacing one piece.
    QTest::newRow("pistol calibre 0,5") << "pistol" << QStringList{"0,5", "150", "860"}
        << QString(tooLow).replace(QStringLiteral("pollici"), QStringLiteral("pollici!"));
    // The empty weight is there on purpose: getting the weight message proves that a calibre of
    // 1,01 went through the first check.
    QTest::newRow("calibre 1,01 passes") << "rifle" << QStringList{"1,01", "", "860"} << weight;
    // The weight: any way of writing zero, and a pasted negative weight.
    QTest::newRow("weight empty") << "rifle" << QStringList{"7,62", "", "860"} << weight;
    QTest::newRow("weight 0,0") << "rifle" << QStringList{"7,62", "0,0", "860"} << weight;
    QTest::newRow("weight 00") << "rifle" << QStringList{"7,62", "00", "860"} << weight;
    QTest::newRow("pasted negative weight") << "rifle" << QStringList{"7,62", "-150", "860"}
                                            << weight;
    // The muzzle velocity: missing, then zero with its two-line message.
    QTest::newRow("muzzle empty") << "rifle" << QStringList{"7,62", "150", ""} << muzzle;
    // A negative muzzle velocity counts as missing and gets the short message, while a plain zero
    // gets the longer one that mentions V0.
    QTest::newRow("pasted negative muzzle") << "rifle" << QStringList{"7,62", "150", "-860"}
                                            << muzzle;
    QTest::newRow("muzzle 0") << "rifle" << QStringList{"7,62", "150", "0"} << v0;
    QTest::newRow("muzzle 0,0") << "rifle" << QStringList{"7,62", "150", "0,0"} << v0;
    QTest::newRow("pistol muzzle 0") << "pistol" << QStringList{"7,62", "150", "0"}
        << QString(v0).replace(QStringLiteral("indicare la"), QStringLiteral("indicare almeno la"));
    // The further velocities: missing only; the pistol keeps the rifle's distances.
    QTest::newRow("velo100 empty") << "rifle" << QStringList{"7,62", "150", "860", ""}
        << "[Manca Numero] Bisogna indicare la velocità a metri 100 o indicare il numero 0";
    QTest::newRow("velo200 empty") << "pistol" << QStringList{"7,62", "150", "860", "700", ""}
        << "[Manca Numero] Bisogna indicare la velocità a metri 200 o indicare il numero 0";
    // Two zeros stand before the negative value and are accepted, as a further velocity may be "0"
    // but not empty or negative.
    QTest::newRow("pasted negative velo300")
        << "rifle" << QStringList{"7,62", "150", "860", "0", "0", "-5"}
        << "[Manca Numero] Bisogna indicare la velocità a metri 300 o indicare il numero 0";
}

void PenetrationCalculationTest::checks()
{
    QFETCH(QString, profile);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    const Effects effects = CalculatePenetration(ProfileNamed(profile), Entries(entries));
    // A refused press raises its message and writes nothing, bar the emptied calibre.
    QVERIFY(!effects.empty());
    QCOMPARE(QString::fromStdString(Describe(effects.front())), message + " (exclamation)");
    // Passes with no second effect too, since most refusals leave the calibre alone. That a low
    // calibre really is emptied is checked in smallCalibreIsEmptied().
    for (std::size_t i = 1; i < effects.size(); ++i)
        QCOMPARE(QString::fromStdString(Describe(effects[i])), QStringLiteral("calibro = "));
}

void PenetrationCalculationTest::smallCalibreIsEmptied()
{
    // The muzzle velocity falls back to "0" here and would be refused as well, but the calibre is
    // checked first. The two lines are the message and then the emptied box.
    const auto lines = Describe(CalculatePenetration(RifleProfile(), Entries({"0,5", "150"})));
    QCOMPARE(lines.size(), std::size_t{2});
    QCOMPARE(lines.back(), std::string("calibro = "));
}

void PenetrationCalculationTest::muzzleOnlyWritesZeroTissueAndBone()
{
    ShownBoxes boxes(RifleProfile());
    QVERIFY(boxes.apply(CalculatePenetration(RifleProfile(), Entries({"7,62", "150", "860"})))
                .isEmpty());
    QCOMPARE(boxes.row("ene"), QStringLiteral("366,515 / 0,000 / 0,000 / 0,000"));
    QCOMPARE(boxes.row("penevar"), QStringLiteral("54,874 / 0,000 / 0,000 / 0,000"));
    // A column without a velocity shows a computed zero, "0,000". That differs from the blank left
    // by a stop at the threshold.
    QCOMPARE(boxes.row("peneco"), QStringLiteral("137,847 / 0,000 / 0,000 / 0,000"));
    QCOMPARE(boxes.row("peneos"), QStringLiteral("359,195 / 0,000 / 0,000 / 0,000"));
}

// A zero column ends the body step, but the later columns still show their own energy.
void PenetrationCalculationTest::zeroColumnStopsTheBodyStep()
{
    ShownBoxes boxes(RifleProfile());
    QVERIFY(boxes.apply(CalculatePenetration(RifleProfile(),
                                             Entries({"7,62", "150", "860", "0", "700", "620"})))
                .isEmpty());
    QCOMPARE(boxes.row("ene"), QStringLiteral("366,515 / 0,000 / 242,824 / 190,493"));
    QCOMPARE(boxes.row("pene"), QStringLiteral("125,808 / 0,000 / 92,386 / 77,010"));
    // The body step does not resume after the gap. With 780 in place of the zero, as in
    // workedRows_data(), the last two columns would show 127,379 and 121,167.
    QCOMPARE(boxes.row("peneco"), QStringLiteral("137,847 / 0,000 / 0,000 / 0,000"));
    QCOMPARE(boxes.row("peneos"), QStringLiteral("359,195 / 0,000 / 0,000 / 0,000"));
}

void PenetrationCalculationTest::thresholdStopEmptiesTheColumnsNotComputed_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("tissue");
    QTest::addColumn<QString>("bone");
    // A bullet of one grain has a threshold so high that even 860 lies under it. The expected " /
    // /  / " is four empty boxes joined by " / ".
    QTest::newRow("light bullet stops at the muzzle")
        << QStringList{"9", "1", "860", "780", "700", "620"} << Threshold0
        << " /  /  / " << " /  /  / ";
    // 27,865 is the threshold shown for this calibre and weight in gramsAndThreshold_data().
    // Typing it as the velocity must stop the calculation, so the limit itself counts as too low.
    QTest::newRow("equal to the shown threshold counts as too low")
        << QStringList{"7,62", "150", "27,865"} << Threshold0 << " /  /  / " << " /  /  / ";
    // 20 lies under 27,865, so the third column stops. The first two keep their results, and the
    // fourth stays empty although 620 would be fast enough.
    QTest::newRow("third column too slow")
        << QStringList{"7,62", "150", "860", "780", "20", "620"}
        << QString(Threshold0).replace(QStringLiteral("iniziale"), QStringLiteral("v200 "))
        << "137,847 / 132,892 /  / " << "359,195 / 290,948 /  / ";
}

// The Part keeps an earlier press's tissue and bone values there; none may stay beside the stop.
void PenetrationCalculationTest::thresholdStopEmptiesTheColumnsNotComputed()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    QFETCH(QString, tissue);
    QFETCH(QString, bone);
    ShownBoxes boxes(RifleProfile());
    // A complete press first, so that all eight tissue and bone boxes hold a value the second
    // press has to deal with.
    boxes.apply(CalculatePenetration(RifleProfile(),
                                     Entries({"7,62", "150", "860", "780", "700", "620"})));
    QCOMPARE(boxes.apply(CalculatePenetration(RifleProfile(), Entries(entries))),
             QStringList{message + " (exclamation)"});
    // The threshold box goes back to zero on a stop and does not show the value that was compared.
    QCOMPARE(boxes.text("velolimite"), QStringLiteral(",000"));
    QCOMPARE(boxes.row("peneco"), tissue);
    QCOMPARE(boxes.row("peneos"), bone);
}

void PenetrationCalculationTest::nearTheThresholdAsComputed()
{
    ShownBoxes boxes(RifleProfile());
    // Both velocities lie above the threshold of 27,865, so neither stops the calculation and the
    // odd values are shown as they come out. The third velocity is zero and ends the body step.
    boxes.apply(CalculatePenetration(RifleProfile(), Entries({"7,62", "150", "60", "40", "0"})));
    // Within 50 m/s of the threshold the tissue value is negative; below 60 m/s bone grows.
    QCOMPARE(boxes.text("peneco"), QStringLiteral("-21,671"));
    QCOMPARE(boxes.text("peneos"), QStringLiteral(",000"));
    QVERIFY(boxes.text("peneco100").startsWith(QLatin1Char('-')));
    QCOMPARE(boxes.text("peneos100"), QStringLiteral("0,224"));
}

void PenetrationCalculationTest::coefficientsAreRead()
{
    ProjectileEntries in = Entries({"7,62", "150", "860", "800", "740", "680"});
    // The calibre, weight and muzzle velocity are those of the rifle rows above, so a difference
    // in the muzzle column can come only from these two coefficients.
    in.k = "0,016";
    in.cost = "0,3";
    ShownBoxes boxes(RifleProfile());
    boxes.apply(CalculatePenetration(RifleProfile(), in));
    QCOMPARE(boxes.row("penevar"), QStringLiteral("0,539 / 0,518 / 0,495 / 0,471"));
    // Tissue gives the same 137,847 as with the default coefficients, while bone falls from
    // 359,195 to 244,906. The coefficients thus reach the bone value but not the tissue value.
    QCOMPARE(boxes.text("peneco"), QStringLiteral("137,847"));
    QCOMPARE(boxes.text("peneos"), QStringLiteral("244,906"));
}

void PenetrationCalculationTest::writeOrder()
{
    const auto lines =
        Describe(CalculatePenetration(RifleProfile(), Entries({"7,62", "150", "860"})));
    std::vector<std::string> controls;
    // A described effect begins with the name of its box, followed by a blank, so the part before
    // the first blank is the name.
    for (const std::string& line : lines)
        controls.push_back(line.substr(0, line.find(' ')));
    // Label10 is there twice because its caption and its visibility are separate effects.
    const std::vector<std::string> head{"Label10", "Label10", "Label57", "ene", "ene100"};
    QVERIFY(std::equal(head.begin(), head.end(), controls.begin()));
    // Gives the position at which a box is first written.
    const auto at = [&](const char* name) {
        return std::find(controls.begin(), controls.end(), name) - controls.begin();
    };
    // Energy, wood, cavity and iron are written a whole row of columns at a time.
    QVERIFY(at("ene300") < at("pene") && at("pene300") < at("cav") && at("cav300") < at("penef"));
    QVERIFY(at("penef300") < at("penevar") && at("penevar300") < at("velolimite"));
    QVERIFY(at("velolimite") < at("peneco") && at("peneco") < at("peneos"));
    // Tissue and bone go column by column instead: both muzzle values are written before the
    // tissue value at 100. A stop in a later column therefore leaves complete pairs before it.
    QVERIFY(at("peneos") < at("peneco100"));
}

// A huge pasted entry overflows a power: nothing is written, no box shows "inf".
void PenetrationCalculationTest::overflowWritesNothing()
{
    // The largest double is about 1,8E308, so 1E200 squared no longer fits, and neither does 1E170
    // squared. In the last list the muzzle velocity is fine and just the second column overflows,
    // yet the whole result is withheld.
    for (const QStringList& entries :
         {QStringList{"7,62", "150", "1E200"}, QStringList{"7,62", "1E300", "860"},
          QStringList{"7,62", "150", "860", "1E170"}}) {
        const Effects effects = CalculatePenetration(RifleProfile(), Entries(entries));
        const auto lines = Describe(effects);
        // A single effect, the message, means that no box was written before the overflow was
        // noticed.
        QCOMPARE(lines.size(), std::size_t{1});
        QCOMPARE(lines.front(), std::string("[Dato inserito in maniera non corretta] Impossibile "
                                            "eseguire il calcolo con i dati inseriti. (exclamation)"));
    }
}

// No application object is needed, since the calculation and ShownBoxes are used here without a
// window or an event loop.
QTEST_APPLESS_MAIN(PenetrationCalculationTest)
#include "penetration_calculation_test.moc"
