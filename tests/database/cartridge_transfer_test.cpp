/*
 * Pins the texts that picking a cartridge or diameter record puts into the controls of the other
 * windows, compared character by character. Two sample loads, one per list, go through
 * CartridgeWrites for a single target window and through CartridgeTransfer for the whole set, and
 * the data-driven test requires both routes to agree. Effects are flattened to lines such as "peso
 * = 9,7197" or "Label40 shown", so one comparison covers control names, values, blanks and order
 * together. The remaining tests spoil one field of a copied record to see which controls go empty
 * or when the transfer is refused, and check the shorter diameter transfer.
 */
#include "database/cartridge_transfer.h"

#include <QStringList>
#include <QTest>

using namespace database;

namespace {

// Turns each effect into one line of text through Describe, in the order of writing, so QCOMPARE
// can point at the first line that differs. The strings are read as UTF-8.
QStringList Lines(const Effects& effects)
{
    QStringList out;
    for (const std::string& line : Describe(effects))
        out << QString::fromStdString(line);
    return out;
}

// Keeps the order and any repeats, so a window written twice would show up as an extra entry.
QStringList Targets(const std::vector<TargetWrites>& writes)
{
    QStringList out;
    for (const TargetWrites& target : writes)
        out << QString::fromStdString(target.target);
    return out;
}

// The worked examples: a 308 Winchester load and a 9 mm pistol load.
const CartridgeRecord Rifle{"308 Winchester", "Norma", "Oryx", "0,308", "150",
                            "2820", "2533", "2263", "2009"};
// The last three figures are the velocities at 25, 50 and 75 yards here, but at 100, 200 and 300
// in the rifle record. The record has the same fields for both, so the CartridgeList passed along
// with it decides which distances apply.
const CartridgeRecord Pistol{"9 mm Luger", "Fiocchi", "FMJ", "0,355", "115",
                             "1180", "1100", "1035", "980"};

// Repeats the same four texts for each group, which makes 24 lines: "0 yd" becomes "Label20 = 0
// yd", then "Label28 = 0 yd" and so on. The argument must hold four entries, one per column.
QStringList Captions(const QStringList& texts)
{
    // The six groups of distance headings, each in column order.
    const char* const groups[6][4] = {
        {"Label20", "Label21", "Label22", "Label23"}, {"Label28", "Label29", "Label30", "Label31"},
        {"Label36", "Label37", "Label38", "Label39"}, {"Label53", "Label54", "Label55", "Label56"},
        {"Label24", "Label44", "Label51", "Label50"}, {"Label40", "Label41", "Label42", "Label43"},
    };
    QStringList out;
    // Group order matters as well as column order, because the result is compared with the effects
    // element by element.
    for (const auto& group : groups) {
        for (int column = 0; column < 4; ++column)
            out << QString::fromUtf8(group[column]) + " = " + texts[column];
    }
    return out;
}

} // namespace

// QTest::addColumn and QFETCH need both types known to the meta-type system. The macro has to
// stand at global scope, hence outside the unnamed namespace above.
Q_DECLARE_METATYPE(CartridgeRecord)
Q_DECLARE_METATYPE(database::CartridgeList)

class CartridgeTransferTest : public QObject
{
    Q_OBJECT
private slots:
    void targetsInOrder();
    void writes_data();
    void writes();
    void missingFigureEmptiesItsControls();
    void figureOutOfRangeIsEmptied();
    void refusalWithoutDesignation();
    void diameterWrites();
};

void CartridgeTransferTest::targetsInOrder()
{
    QCOMPARE(Targets(CartridgeTransfer(Rifle, CartridgeList::Rifle)),
             (QStringList{"penetrazione", "cb", "Traiettoria", "arresto", "Gittata", "canna"}));
    // The pistol list never writes the barrel-length or the rifle penetration window.
    QCOMPARE(Targets(CartridgeTransfer(Pistol, CartridgeList::Pistol)),
             (QStringList{"pistola", "cb", "arresto", "Gittata", "Traiettoria"}));
    // A window that the list does not serve yields no effects rather than an error. The same holds
    // for "energia", which is in neither of the two orders above.
    QVERIFY(CartridgeWrites("canna", Pistol, CartridgeList::Pistol).empty());
    QVERIFY(CartridgeWrites("penetrazione", Pistol, CartridgeList::Pistol).empty());
    QVERIFY(CartridgeWrites("pistola", Rifle, CartridgeList::Rifle).empty());
    QVERIFY(CartridgeWrites("energia", Rifle, CartridgeList::Rifle).empty());
}

// Expected figures can be recomputed from the sample records: 2820 ft/s x 0,3048 = 859,536 m/s,
// 0,308 in x 25,4 = 7,8232 mm, and 150 grains give 9,7197 g, that is 0,064798 g per grain.
// Converted numbers are written with a decimal comma and without rounding to a fixed number of
// places.
void CartridgeTransferTest::writes_data()
{
    QTest::addColumn<CartridgeRecord>("record");
    QTest::addColumn<CartridgeList>("list");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("effects");

    // Penetration windows: grains in peso, grams only in Label57, headings in yards.
    QTest::newRow("rifle penetrazione")
        << Rifle << CartridgeList::Rifle << "penetrazione"
        << QStringList{"calib = 308 Winchester", "marca = Norma", "ball = Oryx",
                       "calibro = 7,8232", "peso = 150", "velocita = 859,536",
                       "velo100 = 772,0584", "velo200 = 689,7624", "velo300 = 612,3432",
                       "Label57 = 9,7197"}
               + Captions({"0 yd", "100 yd", "200 yd", "300 yd"})
               + QStringList{"Label64 = Distanza in metri", "Label65 = 91,44 m ",
                             "Label66 = 182,88 m", "Label67 = 274,32 m"};
    // Same controls as the rifle window, but the distance headings step by 25 yards, so the metre
    // labels become 22,86, 45,72 and 68,58. The blank after "22,86 m" belongs to the expected
    // text.
    QTest::newRow("pistol pistola")
        << Pistol << CartridgeList::Pistol << "pistola"
        << QStringList{"calib = 9 mm Luger", "marca = Fiocchi", "ball = FMJ",
                       "calibro = 9,017", "peso = 115", "velocita = 359,664",
                       "velo100 = 335,28", "velo200 = 315,468", "velo300 = 298,704",
                       "Label57 = 7,45177"}
               + Captions({"0 yd", "25 yd", "50 yd", "75 yd"})
               + QStringList{"Label64 = Distanza in metri", "Label65 = 22,86 m ",
                             "Label66 = 45,72 m", "Label67 = 68,58 m"};
    // Coefficient windows: the rifle pairs 100 yards with 91,44 m, the pistol 50 with 45,72.
    QTest::newRow("rifle cb")
        << Rifle << CartridgeList::Rifle << "cb"
        << QStringList{"calibind = 308 Winchester", "marca = Norma", "ball = Oryx",
                       "calib = 7,8232", "peso = 9,7197", "velini = 859,536",
                       "velfini = 772,0584", "tratto = 91,44", "Label5 = (100 iarde)"};
    // The final velocity is the one at 50 yards, 1035 ft/s = 315,468 m/s, and not the 1100 ft/s at
    // 25 yards. It must belong to the same distance as tratto, or the pair would describe a
    // different loss of speed.
    QTest::newRow("pistol cb")
        << Pistol << CartridgeList::Pistol << "cb"
        << QStringList{"calibind = 9 mm Luger", "marca = Fiocchi", "ball = FMJ",
                       "calib = 9,017", "peso = 7,45177", "velini = 359,664",
                       "velfini = 315,468", "tratto = 45,72", "Label5 = (50 iarde)"};
    // Each figure appears twice here: converted in calib and peso, and as the untouched source
    // text in Label39 (inches) and Label25 (grains).
    QTest::newRow("rifle Traiettoria")
        << Rifle << CartridgeList::Rifle << "Traiettoria"
        << QStringList{"calibind = 308 Winchester", "marca = Norma", "ball = Oryx",
                       "calib = 7,8232", "peso = 9,7197", "velini = 859,536",
                       "velfini = 772,0584", "tratto = 91,44", "Label26 = ( 100 iarde )",
                       "Label39 = 0,308", "Label25 = 150", "Label40 shown"};
    // Label26 starts with a blank in the pistol text and has none in the rifle text; the
    // comparison is exact, so that difference is checked too.
    QTest::newRow("pistol Traiettoria")
        << Pistol << CartridgeList::Pistol << "Traiettoria"
        << QStringList{"calibind = 9 mm Luger", "marca = Fiocchi", "ball = FMJ",
                       "calib = 9,017", "peso = 7,45177", "velini = 359,664",
                       "velfini = 315,468", "tratto = 45,72", "Label26 =  ( 50 iarde )",
                       "Label39 = 0,355", "Label25 = 115", "Label40 shown"};
    // This window takes only the muzzle velocity, in velo, and therefore gets no second velocity,
    // tratto or distance label.
    QTest::newRow("rifle arresto")
        << Rifle << CartridgeList::Rifle << "arresto"
        << QStringList{"calibind = 308 Winchester", "marca = Norma", "ball = Oryx",
                       "calib = 7,8232", "peso = 9,7197", "velo = 859,536", "Label39 = 0,308",
                       "Label25 = 150", "Label40 shown"};
    QTest::newRow("pistol arresto")
        << Pistol << CartridgeList::Pistol << "arresto"
        << QStringList{"calibind = 9 mm Luger", "marca = Fiocchi", "ball = FMJ",
                       "calib = 9,017", "peso = 7,45177", "velo = 359,664", "Label39 = 0,355",
                       "Label25 = 115", "Label40 shown"};
    // Label188 and Label13 carry the source texts, and Label23 and Label18 name their units,
    // grains and inches. "Pollici " ends in a blank that is compared as well.
    QTest::newRow("rifle Gittata")
        << Rifle << CartridgeList::Rifle << "Gittata"
        << QStringList{"calibind = 308 Winchester", "marca = Norma", "ball = Oryx",
                       "calib = 7,8232", "peso = 9,7197", "velini = 859,536",
                       "velfini = 772,0584", "tratto = 91,44", "Label16 = (100 iarde)",
                       "Label188 = 150", "Label23 = Grani", "Label18 = Pollici ",
                       "Label13 = 0,308"};
    QTest::newRow("pistol Gittata")
        << Pistol << CartridgeList::Pistol << "Gittata"
        << QStringList{"calibind = 9 mm Luger", "marca = Fiocchi", "ball = FMJ",
                       "calib = 9,017", "peso = 7,45177", "velini = 359,664",
                       "velfini = 315,468", "tratto = 45,72", "Label16 = (50 iarde)",
                       "Label188 = 115", "Label23 = Grani", "Label18 = Pollici ",
                       "Label13 = 0,355"};
    // There is no pistol row for this window because the pistol list does not write it, as
    // targetsInOrder checks.
    QTest::newRow("rifle canna")
        << Rifle << CartridgeList::Rifle << "canna"
        << QStringList{"Label23 shown", "ca = 7,8232", "m = 9,7197", "vf = 859,536",
                       "Label24 = 308 Winchester", "Label25 = Norma", "Label26 = Oryx"};
}

// Runs once per row of writes_data. The single-window result is checked first, then the entry for
// the same target within the full transfer.
void CartridgeTransferTest::writes()
{
    QFETCH(CartridgeRecord, record);
    QFETCH(CartridgeList, list);
    QFETCH(QString, target);
    QFETCH(QStringList, effects);

    QCOMPARE(Lines(CartridgeWrites(target.toStdString(), record, list)), effects);
    // The whole transfer writes the same into that window.
    for (const TargetWrites& writes : CartridgeTransfer(record, list)) {
        // A transfer without this target would pass the loop without comparing anything; that the
        // target is present is checked by targetsInOrder.
        if (writes.target == target.toStdString())
            QCOMPARE(Lines(writes.effects), effects);
    }
}

void CartridgeTransferTest::missingFigureEmptiesItsControls()
{
    // A rifle load without V300: only velo300 goes empty, everything else is written.
    CartridgeRecord record = Rifle;
    // The sample records are const and shared between tests, so each test alters its own copy.
    record.v300 = "";
    const QStringList penetration = Lines(CartridgeWrites("penetrazione", record,
                                                          CartridgeList::Rifle));
    QVERIFY(penetration.contains("velo300 = "));
    QVERIFY(penetration.contains("velo200 = 689,7624"));
    // The control stays in the list with an empty text instead of being left out: 10 lines for
    // load and figures, 24 headings and 4 distance labels still make 38.
    QCOMPARE(penetration.size(), 38);

    // A weight that is no number empties every converted weight; the texts copied as they
    // stand are not tested.
    record.weightGrains = "n.d.";
    // The record still lacks V300 here, which does not matter to this window because it uses V0
    // and V100.
    QVERIFY(Lines(CartridgeWrites("cb", record, CartridgeList::Rifle)).contains("peso = "));
    const QStringList trajectory = Lines(CartridgeWrites("Traiettoria", record,
                                                         CartridgeList::Rifle));
    // One bad weight has two outcomes in the same window: the converted grams go empty, while the
    // label that copies the grains shows "n.d." unchanged.
    QVERIFY(trajectory.contains("peso = "));
    QVERIFY(trajectory.contains("Label25 = n.d."));
    QVERIFY(Lines(CartridgeWrites("canna", record, CartridgeList::Rifle)).contains("m = "));
    QVERIFY(Lines(CartridgeWrites("penetrazione", record, CartridgeList::Rifle))
                .contains("peso = n.d."));
}

void CartridgeTransferTest::figureOutOfRangeIsEmptied()
{
    // A diameter that reads as a number but whose millimetres are beyond a double.
    CartridgeRecord record = Rifle;
    // The text itself fits a double, whose limit is about 1,8E308, but multiplying by 25,4
    // overflows. The result has to become an empty text, not "inf".
    record.diameterInches = "1E308";
    QVERIFY(Lines(CartridgeWrites("cb", record, CartridgeList::Rifle)).contains("calib = "));
}

void CartridgeTransferTest::refusalWithoutDesignation()
{
    // A complete record gives no refusal; emptying the calibre alone is enough to get one.
    CartridgeRecord record = Rifle;
    QVERIFY(!CartridgeRefusal(record));
    record.calibre = "";
    const std::optional<Message> refusal = CartridgeRefusal(record);
    QVERIFY(refusal);
    // Describe renders a message as title in brackets, text, then icon in parentheses. The
    // expected literal goes through fromUtf8 because of its accented letter.
    QCOMPARE(QString::fromStdString(Describe(Effect{*refusal})),
             QString::fromUtf8("[Attenzione] Non si è selezionata nessuna cartuccia "
                               "dall'elenco! (exclamation)"));
    // Only the designation is tested.
    QVERIFY(!CartridgeRefusal({"x", "", "", "", "", "", "", "", ""}));
}

void CartridgeTransferTest::diameterWrites()
{
    // The control names shift meaning between windows: in penetrazione and pistola the designation
    // goes to calib and the diameter to calibro, while in the other four the designation goes to
    // calibind and the diameter to calib. Swapping them would put a name where a number belongs.
    const DiameterRecord record{"308 Winchester", "7,82"};
    QStringList lines;
    for (const TargetWrites& target : DiameterTransfer(record))
        lines << QString::fromStdString(target.target) + ": " + Lines(target.effects).join(", ");
    // The millimetre text goes as the list shows it, unconverted.
    QCOMPARE(lines, (QStringList{"penetrazione: calib = 308 Winchester, calibro = 7,82",
                                 "pistola: calib = 308 Winchester, calibro = 7,82",
                                 "arresto: calibind = 308 Winchester, calib = 7,82",
                                 "cb: calibind = 308 Winchester, calib = 7,82",
                                 "Gittata: calibind = 308 Winchester, calib = 7,82",
                                 "Traiettoria: calibind = 308 Winchester, calib = 7,82"}));
}

// No application object is created; these tests only build and compare strings.
QTEST_APPLESS_MAIN(CartridgeTransferTest)
#include "cartridge_transfer_test.moc"
