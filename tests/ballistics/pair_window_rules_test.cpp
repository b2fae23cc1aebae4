/*
 * Checks which boxes of the two-projectile window are emptied or filled by a click in a box, the
 * clearing buttons, the atmosphere options and the choice of two cartridges. Each rule returns its
 * effects, which Lines turns into "box = text" lines for comparison. Most tests compare the full
 * list, so a box left out, added or written in another order makes them fail.
 */
#include "ballistics/pair_window_rules.h"

#include <QStringList>
#include <QTest>

using namespace ballistics;

namespace {

// No masks are applied here, unlike in the other pair tests, so converted figures appear with all
// the decimals that are written.
QStringList Lines(const Effects& effects)
{
    QStringList out;
    for (const std::string& line : Describe(effects))
        out << QString::fromStdString(line);
    return out;
}

// Builds the line Describe gives for a box set to an empty text. The blank after the equals sign
// is part of it.
QStringList Emptied(const QStringList& boxes)
{
    QStringList out;
    for (const QString& box : boxes)
        out << box + " = ";
    return out;
}

// The reset of the atmosphere is a write of 0 m and 20 °C, not an emptying, and in these rules it
// follows the emptied boxes.
const QStringList StandardAir{"alt = 0", "temp = 20"};
const QString Custom = QStringLiteral("indic = Dati immessi personalizzati ");

} // namespace

class PairWindowRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void clickClear_data();
    void clickClear();
    void clearingButtons();
    void atmosphereOptions();
    void cartridgePair();
    void cartridgeFigureThatIsNotANumber();
};

// A click empties the box itself and what depends on it, in the order listed. Results always go
// along with a changed entry, since they would no longer match it.
void PairWindowRulesTest::clickClear_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("effects");
    // The calibres also empty the common table entries and their own optimal zero; the second's
    // empties the first's sectional density and yards label too.
    QTest::newRow("calib") << "calib"
        << Emptied({"calib", "peso", "velini", "velfini", "tratto", "distmax", "azzera",
                    "intervallo", "altottica", "coae", "cok", "itorvel", "cb", "DS1", "DS2",
                    "GEE", "Label26", "Label27"}) + StandardAir + QStringList{Custom};
    QTest::newRow("calib2") << "calib2"
        << Emptied({"calib2", "peso2", "velini2", "velfini2", "tratto2", "distmax", "azzera",
                    "intervallo", "altottica", "coae2", "cok2", "itorvel2", "cb2", "DS1", "DS2",
                    "GEE2", "Label26", "Label27"}) + StandardAir + QStringList{Custom};
    // The mass empties the velocities and stretch of its own projectile but, unlike the calibre,
    // leaves the table entries such as distmax and the optimal zero alone.
    QTest::newRow("peso") << "peso"
        << Emptied({"peso", "velini", "velfini", "tratto", "coae", "cok", "itorvel", "cb", "DS1",
                    "Label26", "Label27"}) + StandardAir + QStringList{Custom};
    QTest::newRow("peso2") << "peso2"
        << Emptied({"peso2", "velini2", "velfini2", "tratto2", "coae2", "cok2", "itorvel2", "cb2",
                    "DS2", "Label26", "Label27"}) + StandardAir + QStringList{Custom};
    // The initial velocity takes the final one with it, while the stretch and its yards label
    // stay.
    QTest::newRow("velini") << "velini"
        << Emptied({"velini", "velfini", "coae", "cok", "itorvel", "cb", "DS1"}) + StandardAir
               + QStringList{Custom};
    QTest::newRow("velini2") << "velini2"
        << Emptied({"velini2", "velfini2", "coae2", "cok2", "itorvel2", "cb2", "DS2"})
               + StandardAir + QStringList{Custom};
    // The dependence runs one way: emptying the final velocity keeps the initial one.
    QTest::newRow("velfini") << "velfini"
        << Emptied({"velfini", "coae", "cok", "itorvel", "cb", "DS1"}) + StandardAir
               + QStringList{Custom};
    // The second's final velocity leaves the data origin as it is.
    QTest::newRow("velfini2") << "velfini2"
        << Emptied({"velfini2", "coae2", "cok2", "itorvel2", "cb2", "DS2"}) + StandardAir;
    // The stretches empty only themselves, with no reset of the atmosphere.
    QTest::newRow("tratto") << "tratto" << Emptied({"tratto"}) + QStringList{Custom};
    QTest::newRow("tratto2") << "tratto2" << Emptied({"tratto2"}) + QStringList{Custom};
    // The table entries do not enter the coefficients, so these four boxes empty only themselves
    // and change neither the atmosphere nor indic.
    QTest::newRow("distmax") << "distmax" << Emptied({"distmax"});
    QTest::newRow("azzera") << "azzera" << Emptied({"azzera"});
    QTest::newRow("intervallo") << "intervallo" << Emptied({"intervallo"});
    QTest::newRow("altottica") << "altottica" << Emptied({"altottica"});
    // The atmosphere and the description boxes have no rule.
    QTest::newRow("alt") << "alt" << QStringList();
    QTest::newRow("temp") << "temp" << QStringList();
    // An empty list means that the click has no effect at all, so the text in the box stays.
    QTest::newRow("marca2") << "marca2" << QStringList();
}

void PairWindowRulesTest::clickClear()
{
    QFETCH(QString, box);
    QFETCH(QStringList, effects);
    QCOMPARE(Lines(PairClickClear(box.toStdString())), effects);
}

void PairWindowRulesTest::clearingButtons()
{
    // One list serves both buttons, which proves that they empty the same boxes in the same order.
    // Only the text written to indic depends on the reason.
    const QStringList emptied = Emptied(
        {"Label34", "Label35", "Label40", "Label41", "Label27", "GEE", "GEE2", "distmax",
         "azzera", "intervallo", "altottica", "calibind", "marca", "ball", "calibind2", "marca2",
         "ball2", "Label26", "calib", "peso", "velini", "velfini", "tratto", "calib2", "peso2",
         "velini2", "velfini2", "tratto2", "coae", "cok", "itorvel", "cb", "DS1", "coae2", "cok2",
         "itorvel2", "cb2", "DS2"});
    QCOMPARE(Lines(PairClearAll(ClearReason::ClearButton)),
             emptied + StandardAir
                 + QStringList{"indic = Immettere i propri dati o scegliere  un proiettile  "
                               "dall'elenco "});
    QCOMPARE(Lines(PairClearAll(ClearReason::ListButton)),
             emptied + StandardAir + QStringList{"indic = Dati prelevati dall'elenco "});
}

void PairWindowRulesTest::atmosphereOptions()
{
    // True writes the standard values, false empties both boxes so that the user can enter their
    // own.
    QCOMPARE(Lines(PairAtmosphereOption(true)), StandardAir);
    QCOMPARE(Lines(PairAtmosphereOption(false)), (QStringList{"alt = ", "temp = "}));
}

void PairWindowRulesTest::cartridgePair()
{
    // The records hold inches, grains and feet per second, and the boxes take millimetres, grams
    // and metres per second: 0,308 × 25,4 = 7,8232, 150 × 0,064798 = 9,7197 and 2820 × 0,3048 =
    // 859,536.
    const CartridgeRecord first{"308 Win", "Norma", "Oryx", "0,308", "150", "2820", "2533",
                                "2263", "2009"};
    // The last two velocities are empty here and filled in the first record, yet neither record
    // produces a write from them. The final velocity is the second figure, with a stretch of 100
    // yards, 91,44 m.
    const CartridgeRecord second{"30-06", "RWS", "KS", "0,308", "180", "2700", "2469", "", ""};
    // Label26 is written once, after the first projectile's boxes, although both stretches are 100
    // yards.
    QCOMPARE(Lines(PairCartridgeWrites(first, second)),
             (QStringList{"calibind = 308 Win", "marca = Norma", "ball = Oryx",
                          "calib = 7,8232", "peso = 9,7197", "velini = 859,536",
                          "velfini = 772,0584", "tratto = 91,44", "Label26 = ( 100 iarde )",
                          "calibind2 = 30-06", "marca2 = RWS", "ball2 = KS", "calib2 = 7,8232",
                          "peso2 = 11,66364", "velini2 = 822,96", "velfini2 = 752,5512",
                          "tratto2 = 91,44"}));
}

void PairWindowRulesTest::cartridgeFigureThatIsNotANumber()
{
    // The box is emptied, so that an earlier value never stands beside the new cartridge.
    const CartridgeRecord first{"308 Win", "Norma", "Oryx", "0,308", "", "2820", "2533", "", ""};
    const CartridgeRecord second{"30-06", "RWS", "KS", "0,308", "180", "x", "2469", "", ""};
    const QStringList lines = Lines(PairCartridgeWrites(first, second));
    // Each figure is converted on its own: an unreadable initial velocity empties velini2, while
    // velfini2 still gets 2469 × 0,3048 = 752,5512. Only the lines in question are looked up, not
    // the whole list.
    QVERIFY(lines.contains("peso = "));
    QVERIFY(lines.contains("velini2 = "));
    QVERIFY(lines.contains("velfini2 = 752,5512"));
}

QTEST_APPLESS_MAIN(PairWindowRulesTest)
#include "pair_window_rules_test.moc"
