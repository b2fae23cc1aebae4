/*
 * Checks the penetration calculations without opening a window. Entries go in as the text a user
 * would see, a calculation such as CalculateResiduals or SelectMaterial returns a list of effects,
 * and the tests look at those effects in one of two ways. Either ShownBoxes applies them and gives
 * back the formatted box texts, with apply returning the messages raised, or Describe turns them
 * into plain text lines. Formatting, the order of checks and the order of writes are therefore
 * under test along with the numbers. Each test builds its own boxes, so the tests share no state.
 */
#include "penetration/penetration_options.h"
#include "penetration/penetration_residuals.h"
#include "shown_boxes.h"

#include <QTest>

using namespace penetration;

namespace {

// Only the exact name "pistol" selects the pistol profile; any other text, a misspelt one
// included, gives the rifle profile.
const PenetrationProfile& ProfileNamed(const QString& name)
{
    return name == QStringLiteral("pistol") ? PistolProfile() : RifleProfile();
}

// The positions are fixed: calibro, peso, then the velocities at the muzzle and in the three
// further columns. A short list is allowed, so {"7,62", "150"} stands for a window whose four
// velocities still read "0".
ProjectileEntries Entries(const QStringList& texts)
{
    ProjectileEntries in;
    in.calibro = texts.value(0).toStdString();
    in.peso = texts.value(1).toStdString();
    // The default applies only past the end of the list. An empty string that is in the list stays
    // empty, which lets a row tell an emptied box from an untouched one: {"7,62", "150", "860",
    // ""} gives "860", "", "0", "0".
    for (int j = 0; j < 4; ++j)
        in.velocities[j] = texts.value(2 + j, QStringLiteral("0")).toStdString();
    return in;
}

// Splits a joined row back into its four columns, the reverse of what boxes.row returns. Columns
// that are absent become empty strings, and " /  /  / " yields four empty ones, which is how the
// tables write a row that has not been computed.
std::array<std::string, 4> Row(const QString& joined)
{
    const QStringList parts = joined.split(QStringLiteral(" / "));
    std::array<std::string, 4> row;
    for (int j = 0; j < 4; ++j)
        row[j] = parts.value(j).toStdString();
    return row;
}

// The window after "Calcola" of calibre 7,82, 150 grains, 860, 800, 740 and 685 m/s.
const QString Wood = QStringLiteral("119,455 / 107,174 / 95,346 / 84,916");
// The iron row of the same shot, in the same column order. The tests feed both rows back in as
// input, so a thickness is judged against these rounded texts and not against the exact results.
const QString Iron = QStringLiteral("1,243 / 1,115 / 0,992 / 0,883");

// Builds the line Describe gives for a missing entry: title in brackets, text, then the icon. The
// text goes through fromUtf8 because some messages contain accented letters, as in "velocità".
QString Missing(const char* text)
{
    return QStringLiteral("[Manca Numero] ") + QString::fromUtf8(text) +
           QStringLiteral(" (exclamation)");
}

} // namespace

// Qt Test runs a slot once for each row of the _data slot that shares its name, and once if there
// is none. Renaming one of a pair without the other therefore cuts the test off from its table.
class PenetrationOptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void residualRows_data();
    void residualRows();
    void residualChecks_data();
    void residualChecks();
    void thicknessEqualToThePenetration_data();
    void thicknessEqualToThePenetration();
    void woodOptions();
    void woodOptionChecks_data();
    void woodOptionChecks();
    void bodyTypes_data();
    void bodyTypes();
    void bodyTypeWritesCostFirst_data();
    void bodyTypeWritesCostFirst();
    void bodyTypeStops();
    void pistolBodyTypeWithZeroColumns();
    void materials_data();
    void materials();
    void materialChecks_data();
    void materialChecks();
};

// The entries of a residual calculation hold no velocity, so the expected velocities are worked
// back from the penetration row. That is why a board of 0 shows 860,001 for a bullet entered at
// 860: the row carries three decimals.
void PenetrationOptionsTest::residualRows_data()
{
    QTest::addColumn<bool>("wood");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("velocities");
    QTest::addColumn<QString>("energies");
    QTest::newRow("wood 10") << true << "10" << "811,310 / 749,428 / 687,308 / 630,105"
                             << "326,189 / 278,327 / 234,098 / 196,753";
    // Each column is compared with the thickness on its own. 119,455 and 107,174 exceed 100 and
    // leave a velocity, while 95,346 and 84,916 do not, so those columns read "stopped" with an
    // energy of 0,000.
    QTest::newRow("wood 100 stops") << true << "100" << "256,478 / 131,888 / stopped / stopped"
                                    << "32,598 / 8,620 / 0,000 / 0,000";
    QTest::newRow("wood 0") << true << "0" << "860,001 / 799,999 / 739,999 / 684,998"
                            << "366,516 / 317,157 / 271,367 / 232,527";
    QTest::newRow("iron 0,5") << false << "0,5" << "610,455 / 538,159 / 463,772 / 392,458"
                              << "184,673 / 143,521 / 106,587 / 76,328";
    // The iron row splits at the same place: 1,243 and 1,115 pass a plate of 1, while 0,992 and
    // 0,883 do not.
    QTest::newRow("iron 1 stops") << false << "1" << "289,778 / 175,978 / stopped / stopped"
                                  << "41,613 / 15,347 / 0,000 / 0,000";
    // 19620 is 2000 x 9.81: a plate of 0 gives a little more than the bullet's velocity.
    QTest::newRow("iron 0") << false << "0" << "860,284 / 800,161 / 740,177 / 684,912"
                            << "366,757 / 317,285 / 271,498 / 232,469";
}

void PenetrationOptionsTest::residualRows()
{
    QFETCH(bool, wood);
    QFETCH(QString, thickness);
    QFETCH(QString, velocities);
    QFETCH(QString, energies);
    // The second field is the muzzle value of the wood row for both frames. The iron frame gets
    // 119,455 there too, although its own row starts at 1,243.
    const ResidualEntries in{thickness.toStdString(), "119,455", Row(wood ? Wood : Iron), "7,82",
                             "150"};
    ShownBoxes boxes(RifleProfile());
    const Effects effects =
        CalculateResiduals(RifleProfile(), wood ? ResidualFrame::Wood : ResidualFrame::Iron, in);
    // An empty message list proves that no check refused the entries, so the boxes compared next
    // were written by a completed calculation.
    QVERIFY(boxes.apply(effects).isEmpty());
    QCOMPARE(boxes.row(wood ? "velorel" : "velores"), velocities);
    QCOMPARE(boxes.row(wood ? "eneresle" : "eneferes"), energies);
}

// Several rows have more than one thing wrong, so they fix the order of the checks and not just
// their texts. The first row lacks every entry and must still complain about the thickness.
void PenetrationOptionsTest::residualChecks_data()
{
    QTest::addColumn<bool>("wood");
    QTest::addColumn<QStringList>("entries");  // thickness, pene, row, calibro, peso
    QTest::addColumn<QString>("message");
    // The thickness first, then a calculation done, then the muzzle penetration.
    QTest::newRow("no thickness, nothing computed")
        << true << QStringList{"", "", " /  /  / ", "", ""}
        << Missing("Bisogna indicare lo spessore del legno");
    // Two commas are not empty but hold no number, and they are answered like a missing thickness.
    // The window's key handling lets a user type exactly this.
    QTest::newRow("iron thickness not a number")
        << false << QStringList{",,", "119,455", Iron, "7,82", "150"}
        << Missing("Bisogna indicare lo spessore del ferro");
    QTest::newRow("nothing computed") << true << QStringList{"5", "", " /  /  / ", "7,82", "150"}
                                      << Missing("Bisogna prima eseguire i calcoli");
    // The wood value alone does not count as a finished calculation for iron: with 119,455 present
    // but the iron row empty, the answer is still to calculate first.
    QTest::newRow("iron after the jacketed option alone")
        << false << QStringList{"0,5", "119,455", " /  /  / ", "7,82", "150"}
        << Missing("Bisogna prima eseguire i calcoli");
    // 120 is above the muzzle value 119,455, so no column could be passed and the whole request is
    // refused. The text itself ends in a blank, hence the two blanks before the icon.
    QTest::newRow("thickness beyond the muzzle")
        << true << QStringList{"120", "119,455", Wood, "7,82", "150"}
        << "[Attenzione] Valore eccessivo  (exclamation)";
    // Entries changed after the calculation are checked before anything is written.
    QTest::newRow("calibre emptied") << true << QStringList{"10", "119,455", Wood, "", "150"}
                                     << Missing("Bisogna indicare il diametro del calibro");
    QTest::newRow("zero weight") << false << QStringList{"0,5", "119,455", Iron, "7,82", "0,0"}
                                 << Missing("Bisogna indicare il peso");
    QTest::newRow("pasted negative weight")
        << true << QStringList{"10", "119,455", Wood, "7,82", "-150"}
        << Missing("Bisogna indicare il peso");
}

void PenetrationOptionsTest::residualChecks()
{
    QFETCH(bool, wood);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    const ResidualEntries in{entries[0].toStdString(), entries[1].toStdString(), Row(entries[2]),
                             entries[3].toStdString(), entries[4].toStdString()};
    const Effects effects =
        CalculateResiduals(RifleProfile(), wood ? ResidualFrame::Wood : ResidualFrame::Iron, in);
    // Exactly one effect means the message stands alone. A refusal that had already written or
    // emptied a box would show up here as a second effect.
    QCOMPARE(effects.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(Describe(effects.front())), message);
}

// The boundary case between passing and stopping. A thickness equal to the muzzle penetration is
// accepted and gives a velocity of zero as a number, not the word "stopped".
void PenetrationOptionsTest::thicknessEqualToThePenetration_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("wood");
    QTest::addColumn<QString>("velocity");
    // The zero also exposes the display masks: the rifle wood box drops the leading zero, the
    // pistol wood box keeps it, and the pistol iron box drops it again.
    QTest::newRow("rifle wood") << "rifle" << true << ",000";
    QTest::newRow("pistol wood") << "pistol" << true << "0,000";
    QTest::newRow("pistol iron") << "pistol" << false << ",000";
}

void PenetrationOptionsTest::thicknessEqualToThePenetration()
{
    QFETCH(QString, profile);
    QFETCH(bool, wood);
    QFETCH(QString, velocity);
    // The thickness repeats the first value of the row digit for digit, 119,455 or 1,243, so both
    // sides are read from the same text and compare as equal.
    const ResidualEntries in{wood ? "119,455" : "1,243", "119,455", Row(wood ? Wood : Iron),
                             "7,82", "150"};
    ShownBoxes boxes(ProfileNamed(profile));
    boxes.apply(CalculateResiduals(ProfileNamed(profile),
                                   wood ? ResidualFrame::Wood : ResidualFrame::Iron, in));
    QCOMPARE(boxes.text(wood ? "velorel" : "velores"), velocity);
    QCOMPARE(boxes.text(wood ? "eneresle" : "eneferes"), QStringLiteral("0,000"));
    // The next column is already short of the thickness, 107,174 against 119,455 or 1,115 against
    // 1,243, so it does read "stopped".
    QCOMPARE(boxes.text(wood ? "velorel100" : "velores100"), QStringLiteral("stopped"));
}

// Lead shows 0,8 of the jacketed value: 119,455 becomes 95,564. The two options work differently,
// since LeadWood lowers the row it is handed while JacketedWood computes afresh from the entries.
void PenetrationOptionsTest::woodOptions()
{
    ShownBoxes boxes(RifleProfile());
    const ProjectileEntries in = Entries({"7,82", "150", "860", "800", "740", "685"});
    QVERIFY(boxes.apply(JacketedWood(in)).isEmpty());
    QCOMPARE(boxes.row("pene"), Wood);
    // The row passed in is the one on display, so the result depends on what was shown before.
    // Handing over a row that is already lowered would lower it again, from 95,564 to 76,451.
    QVERIFY(boxes.apply(LeadWood("7,82", Row(boxes.row("pene")))).isEmpty());
    QCOMPARE(boxes.row("pene"), QStringLiteral("95,564 / 85,739 / 76,277 / 67,933"));
    // Going back to jacketed restores the first row exactly because nothing is taken from the
    // lowered values.
    boxes.apply(JacketedWood(in));
    QCOMPARE(boxes.row("pene"), Wood);
    // A muzzle value below 1 reads back without its leading zero; a zero column stays zero.
    boxes.apply(LeadWood("7,82", Row(QStringLiteral(",500 / 0,000 / 1,000 / 2,000"))));
    QCOMPARE(boxes.row("pene"), QStringLiteral(",400 / 0,000 / 0,800 / 1,600"));
}

// The lead option looks at the calibre and the computed row only. The wood column of the jacketed
// rows is filled in but not passed on, because that option takes the entries instead.
void PenetrationOptionsTest::woodOptionChecks_data()
{
    QTest::addColumn<bool>("jacketed");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("wood");
    QTest::addColumn<QString>("message");
    QTest::newRow("lead, calibre empty") << false << QStringList{"", "150"} << Wood
        << Missing("Scegliere prima il proiettile o immettere i propri dati");
    QTest::newRow("lead, nothing computed") << false << QStringList{"7,82", "150"}
        << " /  /  / " << Missing("Eseguire prima i calcoli");
    QTest::newRow("jacketed, calibre 0") << true << QStringList{"0", "150", "860"} << Wood
        << Missing("Bisogna indicare il diametro del calibro");
    QTest::newRow("jacketed, weight empty") << true << QStringList{"7,82", "", "860"} << Wood
        << Missing("Bisogna indicare il peso");
    // The fourth entry is the velocity at 100 metres, so the message has to name that distance. A
    // negative value gets the same answer as an empty box.
    QTest::newRow("jacketed, pasted negative velocity")
        << true << QStringList{"7,82", "150", "860", "-5"} << Wood
        << Missing("Bisogna indicare la velocità a metri 100 o indicare il numero 0");
    QTest::newRow("jacketed, velocita emptied") << true << QStringList{"7,82", "150", ""} << Wood
        << Missing("Bisogna indicare la velocità iniziale");
}

void PenetrationOptionsTest::woodOptionChecks()
{
    QFETCH(bool, jacketed);
    QFETCH(QStringList, entries);
    QFETCH(QString, wood);
    QFETCH(QString, message);
    const ProjectileEntries in = Entries(entries);
    const Effects effects = jacketed ? JacketedWood(in) : LeadWood(in.calibro, Row(wood));
    QCOMPARE(effects.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(Describe(effects.front())), message);
}

// The bone row is proportional to the coefficient: 359,195 x 0,3 / 0,44 = 244,906, and with 0,15
// it is 122,453.
void PenetrationOptionsTest::bodyTypes_data()
{
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("bone");
    QTest::newRow("Camiciato") << "0,44" << "359,195 / 290,948 / 229,885 / 176,006";
    QTest::newRow("Piombo ogivale") << "0,3" << "244,906 / 198,374 / 156,740 / 120,004";
    QTest::newRow("Piombo Wad cutter") << "0,15" << "122,453 / 99,187 / 78,370 / 60,002";
}

void PenetrationOptionsTest::bodyTypes()
{
    QFETCH(QString, coefficient);
    QFETCH(QString, bone);
    ShownBoxes boxes(RifleProfile());
    const auto in = Entries({"7,62", "150", "860", "780", "700", "620"});
    QVERIFY(boxes.apply(SelectBodyType(coefficient.toStdString(), in)).isEmpty());
    QCOMPARE(boxes.text("cost"), coefficient);
    // The threshold and the tissue row below are the same for the three body types; only bone
    // depends on the coefficient.
    QCOMPARE(boxes.text("velolimite"), QStringLiteral("27,865"));
    QCOMPARE(boxes.row("peneco"), QStringLiteral("137,847 / 132,892 / 127,379 / 121,167"));
    QCOMPARE(boxes.row("peneos"), bone);
}

void PenetrationOptionsTest::bodyTypeWritesCostFirst_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");
    QTest::newRow("fresh window") << QStringList{"", ""}
                                  << Missing("Bisogna indicare il diametro del calibro");
    QTest::newRow("calibre 0,0") << QStringList{"0,0", "150", "860"}
                                 << Missing("Bisogna indicare il diametro del calibro");
    QTest::newRow("weight 0,0") << QStringList{"7,62", "0,0", "860"}
                                << Missing("Bisogna indicare il peso");
    // An empty last velocity is refused although the "0" in the two columns before it is accepted:
    // 0 means that a column is not wanted, an empty box that something is missing.
    QTest::newRow("velo300 empty") << QStringList{"7,62", "150", "860", "0", "0", ""}
        << Missing("Bisogna indicare la velocità a metri 300 o indicare il numero 0");
}

// The coefficient is written before the checks, so the selected button and cost agree.
void PenetrationOptionsTest::bodyTypeWritesCostFirst()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    // Given a whole list of effects, Describe returns one line for each in the order of writing,
    // so the positions in lines prove that cost comes before the message.
    const auto lines = Describe(SelectBodyType("0,3", Entries(entries)));
    QCOMPARE(lines.size(), std::size_t{2});
    QCOMPARE(lines[0], std::string("cost = 0,3"));
    QCOMPARE(QString::fromStdString(lines[1]), message);
}

void PenetrationOptionsTest::bodyTypeStops()
{
    // Velocities left at "0": the threshold, then "0" and the column-0 message.
    ShownBoxes boxes(RifleProfile());
    boxes.set("peneos", "1");
    // Only calibre and weight are given, so Entries fills the four velocities with "0" and the
    // muzzle velocity cannot reach any threshold.
    const QStringList messages = boxes.apply(SelectBodyType("0,15", Entries({"7,62", "150"})));
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.front().contains(QStringLiteral("Velocità iniziale troppo bassa  o")));
    QCOMPARE(boxes.text("velolimite"), QStringLiteral(",000"));
    // A zero further column empties tissue and bone from there on, without a message.
    boxes.apply(SelectBodyType("0,44", Entries({"7,62", "150", "860", "780", "700", "620"})));
    // The call just before filled the four columns in the same boxes. Without it, the empty
    // columns checked next could simply never have been written.
    QVERIFY(boxes.apply(SelectBodyType("0,44", Entries({"7,62", "150", "860"}))).isEmpty());
    QCOMPARE(boxes.row("peneco"), QStringLiteral("137,847 /  /  / "));
    QCOMPARE(boxes.row("peneos"), QStringLiteral("359,195 /  /  / "));
    // A calibre that "Calcola" refuses is computed here, grouped in thousands.
    boxes.apply(SelectBodyType("0,44", Entries({"0,5", "150", "860", "780", "700", "620"})));
    // The point separates thousands, as the comma is the decimal sign, so finding one shows that
    // the value reached at least 1.000.
    QVERIFY(boxes.text("peneos").contains(QLatin1Char('.')));
}

// Two velocities are given and two stay "0". The first two columns are computed and the others
// left empty, with no message, as in the rifle profile.
void PenetrationOptionsTest::pistolBodyTypeWithZeroColumns()
{
    ShownBoxes boxes(PistolProfile());
    QVERIFY(boxes.apply(SelectBodyType("0,3", Entries({"9,02", "124", "360", "345"}))).isEmpty());
    QCOMPARE(boxes.text("velolimite"), QStringLiteral("31,941"));
    QCOMPARE(boxes.row("peneco"), QStringLiteral("54,405 / 53,052 /  / "));
    QCOMPARE(boxes.row("peneos"), QStringLiteral("24,051 / 21,706 /  / "));
}

// The values follow the coefficient in proportion: 54,874 x 0,016 / 1,63 gives 0,539 for steel.
// The last row repeats the steel entries in the pistol profile and expects the same figures.
void PenetrationOptionsTest::materials_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Muro di mattoni") << "rifle" << "1,63" << "54,874 / 52,753 / 50,478 / 48,024";
    QTest::newRow("Acciaio") << "rifle" << "0,016" << "0,539 / 0,518 / 0,495 / 0,471";
    QTest::newRow("Terreno argilloso") << "rifle" << "5,87"
                                       << "197,614 / 189,977 / 181,782 / 172,945";
    QTest::newRow("pistol, Acciaio") << "pistol" << "0,016" << "0,539 / 0,518 / 0,495 / 0,471";
}

void PenetrationOptionsTest::materials()
{
    QFETCH(QString, profile);
    QFETCH(QString, coefficient);
    QFETCH(QString, shown);
    ShownBoxes boxes(ProfileNamed(profile));
    const auto in = Entries({"7,62", "150", "860", "800", "740", "680"});
    QVERIFY(boxes.apply(SelectMaterial(coefficient.toStdString(), in)).isEmpty());
    QCOMPARE(boxes.text("k"), coefficient);
    QCOMPARE(boxes.row("penevar"), shown);
}

void PenetrationOptionsTest::materialChecks_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");  // empty: computed
    QTest::addColumn<QString>("shown");
    const QString calibre = Missing("Bisogna indicare il diametro del calibro");
    QTest::newRow("fresh window") << QStringList{"", ""} << calibre << "(unset)";
    QTest::newRow("calibre 00") << QStringList{"00", "150", "860"} << calibre << "(unset)";
    // The text "0" is refused as a weight while "0,0" in the next row goes through and yields
    // zeros. Body types differ here, since they refuse "0,0" as well.
    QTest::newRow("weight text 0") << QStringList{"7,62", "0", "860"}
                                   << Missing("Bisogna indicare il peso") << "(unset)";
    QTest::newRow("weight 0,0 computes zeros") << QStringList{"7,62", "0,0", "860"} << ""
                                               << "0,000 / 0,000 / 0,000 / 0,000";
    // A muzzle velocity of 0 does not stop the materials: its own column shows 0,000 and the other
    // three are computed as usual.
    QTest::newRow("muzzle 0 passes") << QStringList{"7,62", "150", "0", "800", "740", "680"}
                                     << "" << "0,000 / 52,753 / 50,478 / 48,024";
    QTest::newRow("velo200 emptied, no column written")
        << QStringList{"7,62", "150", "860", "800", ""}
        << Missing("Bisogna indicare la velocità a metri 200 o indicare il numero 0")
        << "(unset)";
    // The depth grows with the inverse square of the calibre. Against 7,62 the factor is (7,62 /
    // 0,5) squared, about 232,26, and 54,874 times that gives 12.744,909.
    QTest::newRow("calibre 0,5 computes") << QStringList{"0,5", "150", "860"} << ""
                                          << "12.744,909 / 0,000 / 0,000 / 0,000";
    // The square would be 1E-400, which is below the smallest double and becomes 0. The
    // calculation ends in a message and no column is written.
    QTest::newRow("calibre whose square underflows") << QStringList{"1E-200", "150", "860"}
        << "[Dato inserito in maniera non corretta] Impossibile eseguire il calcolo con i dati "
           "inseriti. (exclamation)"
        << "(unset)";
}

void PenetrationOptionsTest::materialChecks()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    ShownBoxes boxes(RifleProfile());
    const QStringList messages = boxes.apply(SelectMaterial("1,63", Entries(entries)));
    QCOMPARE(messages, message.isEmpty() ? QStringList{} : QStringList{message});
    // k is written before the checks, whatever they find.
    QCOMPARE(boxes.text("k"), QStringLiteral("1,63"));
    // For a computed row this takes the first column. "(unset)" contains no separator, so it comes
    // back whole and matches what ShownBoxes returns for a box that was not written.
    QCOMPARE(boxes.text("penevar"), shown.section(QStringLiteral(" / "), 0, 0));
    if (shown != QStringLiteral("(unset)"))
        QCOMPARE(boxes.row("penevar"), shown);
}

// No application object is created, which is enough because nothing here uses widgets or an event
// loop. The class is declared in a source file, so its .moc has to be included after it.
QTEST_APPLESS_MAIN(PenetrationOptionsTest)
#include "penetration_options_test.moc"
