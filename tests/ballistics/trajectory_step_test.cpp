/*
 * Runs the trajectory calculation on texts as a user would type them and checks the whole result:
 * table rows, row count, effects on the window and the state of the angle labels. One valid set of
 * rifle entries is the base. The worked example checks its figures, and the other tests change one
 * entry at a time, so a different result can be put down to that entry. No window is opened: the
 * effects are turned into lines of text and compared.
 */
#include "ballistics/trajectory_step.h"

#include "support/shown_effects.h"

#include <QTest>

using namespace ballistics;

namespace {

// A complete set that passes the checks, so a test that spoils one box meets just the message for
// that box.
TrajectoryEntries RifleEntries()
{
    TrajectoryEntries in;
    in.coae = "0,2965";
    in.cok = "0,00086";
    in.velini = "850";
    in.peso = "10";
    in.distmax = "300";
    in.azzera = "100";
    in.intervallo = "25";
    in.velvento = "5";
    // Comes back as the "- 4,00" cm of row 1: at the muzzle the bullet is 40 mm below the line of
    // sight.
    in.altottica = "40";
    in.angolo = "30";
    return in;
}

// Each effect as the window shows it: the hidden boxes through their masks.
QStringList Lines(const Effects& effects)
{
    return ShownEffects(effects,
                        {{"GEE", GeeMask}, {"tempovolo2", Tempovolo2Mask}, {"poppo", PoppoMask}});
}

// Keeps blanks and signs as they are, since the tests check them too.
QStringList Cells(const GridRow& row)
{
    QStringList out;
    for (const std::string& cell : row)
        out << QString::fromStdString(cell);
    return out;
}

// The reference points into the set passed in, so assigning to it changes that set. A name without
// a line here falls through to the angle, so a new box needs its own line.
std::string& Entry(TrajectoryEntries& in, const QString& box)
{
    if (box == "coae") return in.coae;
    if (box == "cok") return in.cok;
    if (box == "velini") return in.velini;
    if (box == "peso") return in.peso;
    if (box == "distmax") return in.distmax;
    if (box == "azzera") return in.azzera;
    if (box == "intervallo") return in.intervallo;
    if (box == "velvento") return in.velvento;
    if (box == "altottica") return in.altottica;
    return in.angolo;
}

} // namespace

// Holds no state: each test function builds its own entries and runs the calculation anew.
class TrajectoryStepTest : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void workedExampleCells_data();
    void workedExampleCells();
    void checks_data();
    void checks();
    void siteAngle_data();
    void siteAngle();
    void oneRowTable();
};

void TrajectoryStepTest::workedExample()
{
    const TrajectoryStep step = CalculateTrajectory(RifleEntries());
    QVERIFY(step.computed);
    // 300 / 25 + 1 gives 13 rows; the heading and a spare row make 15. The rows returned are the
    // 13 alone.
    QCOMPARE(step.rowCount, 15);
    QCOMPARE(int(step.rows.size()), 13);
    // Two values tie in with the table: 0,123 is the flight time at the zero distance of 100 m
    // (row 5), and -39,1 is column 9 of the last row.
    QCOMPARE(Lines(step.effects),
             (QStringList{"GEE = 168,78", "tempovolo2 = 0,123", "poppo = -39,1", "riangolo = 30",
                          "Label37 = 30", "Label34 = 168,78"}));
    QCOMPARE(step.angleLabels, AngleLabels::Show);
}

// Row n stands for (n - 1) x 25 m. Row 1 can be worked by hand: 10 g at 850 m/s have 0.5 x 0.010 x
// 850 x 850 = 3612.5 J, which divided by 9.80665 is 368.4 kgm, and 850 / 0.3048 = 2788.7 ft/s.
void TrajectoryStepTest::workedExampleCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    // Every mask but column 9's begins with a blank, and the minus goes before it.
    QTest::newRow("row 1") << 1 << QStringList{" 0", " 0,00", " 850,0", " 2.788,7", " 368,4",
                                               " 3.612,5", " 0,000", "- 4,00", " 0,00", "-4,0",
                                               " 0"};
    // The sight column follows from drop and sight height. With the zero at 100 m the aim must
    // make up 4,00 + 7,20 = 11,20 cm there, which is 2,80 cm at 25 m, and 2,80 - 0,43 - 4,00 =
    // -1,63.
    QTest::newRow("row 2") << 2 << QStringList{" 25", "- 0,43", " 831,9", " 2.729,4", " 352,9",
                                               " 3.460,5", " 0,030", "- 1,63", "- 0,16", "-1,5",
                                               " 13"};
    // The zero distance: 0,00 against the line of sight, although the bullet has dropped 7,20 cm.
    QTest::newRow("row 5") << 5 << QStringList{" 100", "- 7,20", " 780,0", " 2.558,9", " 310,2",
                                               " 3.041,6", " 0,123", " 0,00", "- 2,60", "1,0",
                                               " 52"};
    QTest::newRow("row 9") << 9 << QStringList{" 200", "- 30,56", " 715,7", " 2.348,0", " 261,1",
                                               " 2.561,0", " 0,257", "- 12,17", "- 10,72", "-9,3",
                                               " 105"};
    // The wind column fits the time lost in flight: 5 x (0.403 - 300 / 850) is about 0.25 m.
    // Column 10 fits the distance times the angle in radians: 300 x 0.5236 = 157.
    QTest::newRow("row 13") << 13 << QStringList{" 300", "- 73,13", " 656,7", " 2.154,5",
                                                 " 219,9", " 2.156,3", " 0,403", "- 43,54",
                                                 "- 24,86", "-39,1", " 157"};
}

void TrajectoryStepTest::workedExampleCells()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    const TrajectoryStep step = CalculateTrajectory(RifleEntries());
    // The rows come without the heading, so row 1 is at index 0; at() throws if the table is too
    // short instead of reading past its end.
    QCOMPARE(Cells(step.rows.at(static_cast<std::size_t>(row - 1))), cells);
}

// A data row spoils one box and lists the complete effects expected, a message with its title in
// brackets and its icon in parentheses.
void TrajectoryStepTest::checks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("effects");
    const QString warn = QStringLiteral("[Attenzione] ");
    // Only the coefficients refuse "0".
    QTest::newRow("coefficients empty") << "coae" << ""
                                        << QStringList{warn + "Bisogna prima calcolare i coefficienti (exclamation)"};
    QTest::newRow("coefficients 0") << "coae" << "0"
                                    << QStringList{warn + "Bisogna prima calcolare i coefficienti (exclamation)"};
    QTest::newRow("maximum distance empty") << "distmax" << ""
                                            << QStringList{warn + "Bisogna prima indicare la distanza massima (exclamation)"};
    // A lone comma is text but not a number, and gets the message of an empty box.
    QTest::newRow("zero distance comma") << "azzera" << ","
                                         << QStringList{warn + "Bisogna indicare la distanza di azzeramento (exclamation)"};
    QTest::newRow("step empty") << "intervallo" << ""
                                << QStringList{warn + "Bisogna indicare l'intervallo di calcolo in metri (exclamation)"};
    // Below 5 the step is set to 5 and the click does nothing more.
    QTest::newRow("step 4") << "intervallo" << "4"
                            << QStringList{warn + "Intervallo minimo consigliato: Metri 5 (exclamation)",
                                           "intervallo = 5"};
    // The minimum applies to the value as typed: 4,99 would round to 5 but is still refused.
    QTest::newRow("step 4,99") << "intervallo" << "4,99"
                               << QStringList{warn + "Intervallo minimo consigliato: Metri 5 (exclamation)",
                                              "intervallo = 5"};
    // This message ends with a blank of its own, hence the two before the icon.
    QTest::newRow("wind empty") << "velvento" << ""
                                << QStringList{warn + "Bisogna indicare la velocità del vento. Per informazioni cliccare sul relativo pulsante.  (exclamation)"};
    QTest::newRow("sight height empty") << "altottica" << ""
                                        << QStringList{warn + "Bisogna indicare l'altezza dell'organo di mira rispetto all'asse della canna (exclamation)"};
    // Entries no check reads, and table ends beyond the 16-bit counters, are named all the same.
    QTest::newRow("K shown as 0") << "cok" << "0,00000"
                                  << QStringList{warn + "Bisogna prima calcolare i coefficienti (exclamation)"};
    // Velocity and mass use the title "Manca Numero", so the shared prefix does not fit here.
    QTest::newRow("velocity empty") << "velini" << ""
                                    << QStringList{"[Manca Numero] Bisogna indicare la velocità iniziale. (exclamation)"};
    QTest::newRow("velocity 0") << "velini" << "0"
                                << QStringList{"[Manca Numero] Bisogna indicare la velocità iniziale. (exclamation)"};
    QTest::newRow("mass empty") << "peso" << ""
                                << QStringList{"[Manca Numero] Bisogna indicare il peso della palla. (exclamation)"};
    QTest::newRow("zero distance 0") << "azzera" << "0"
                                     << QStringList{warn + "Bisogna indicare la distanza di azzeramento (exclamation)"};
    // 32743 plus the step of 25 is 32768, one more than the largest signed 16-bit number.
    QTest::newRow("maximum distance 32743") << "distmax" << "32743"
                                            << QStringList{warn + "Bisogna prima indicare la distanza massima (exclamation)"};
    QTest::newRow("zero distance 32743") << "azzera" << "32743"
                                         << QStringList{warn + "Bisogna indicare la distanza di azzeramento (exclamation)"};
}

void TrajectoryStepTest::checks()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, effects);
    TrajectoryEntries in = RifleEntries();
    Entry(in, box) = text.toStdString();
    const TrajectoryStep step = CalculateTrajectory(in);
    // The whole list is compared, so a second message after the first would fail as well.
    QCOMPARE(Lines(step.effects), effects);
    // A refused click hands back nothing for the grid, neither a row count nor rows, so the table
    // on show can stay.
    QVERIFY(!step.computed);
    QVERIFY(!step.rowCount);
    QVERIFY(step.rows.empty());
}

// The expected cells are those of the last row, at 300 m.
void TrajectoryStepTest::siteAngle_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<int>("labels");
    QTest::addColumn<QString>("column9");
    QTest::addColumn<QString>("column10");
    // "0" and the empty text force the offset to "0,0"; a text that is not a number counts as 0°
    // but shows the offset computed for it.
    QTest::newRow("0") << "0" << int(AngleLabels::Hide) << "0,0" << " 0";
    QTest::newRow("empty") << "" << int(AngleLabels::Keep) << "0,0" << " 0";
    QTest::newRow("comma") << "," << int(AngleLabels::Keep) << "-49,9" << " 0";
    // 45 degrees are 0.7854 in radians, and 300 x 0.7854 = 236.
    QTest::newRow("45") << "45" << int(AngleLabels::Show) << "-26,4" << " 236";
    // As text it differs from "0", so the labels show and the offset is computed; as a number it
    // is 0, which gives the same -49,9 as the comma.
    QTest::newRow("00 sorts after 0") << "00" << int(AngleLabels::Show) << "-49,9" << " 0";
}

void TrajectoryStepTest::siteAngle()
{
    QFETCH(QString, angle);
    QFETCH(int, labels);
    QFETCH(QString, column9);
    QFETCH(QString, column10);
    TrajectoryEntries in = RifleEntries();
    in.angolo = angle.toStdString();
    const TrajectoryStep step = CalculateTrajectory(in);
    QCOMPARE(int(step.angleLabels), labels);
    // For "0" the forced values must stand in every row, not just the last; for other angles the
    // first condition lets the row pass.
    for (const GridRow& row : step.rows)
        QVERIFY(angle.toStdString() != "0" || (row[9] == "0,0" && row[10] == " 0"));
    QCOMPARE(QString::fromStdString(step.rows.back()[9]), column9);
    QCOMPARE(QString::fromStdString(step.rows.back()[10]), column10);
    // The label repeats the angle as typed, even when it is empty or not a number.
    QVERIFY(Lines(step.effects).contains("Label37 = " + angle));
}

void TrajectoryStepTest::oneRowTable()
{
    // A maximum distance of 0: one row, for the muzzle, in a grid of heading, row and spare row.
    TrajectoryEntries in = RifleEntries();
    in.distmax = "0";
    const TrajectoryStep step = CalculateTrajectory(in);
    QCOMPARE(step.rowCount, 3);
    QCOMPARE(int(step.rows.size()), 1);
    // A pasted negative maximum distance gives no rows: the grid keeps its row count.
    in.distmax = "-100";
    const TrajectoryStep none = CalculateTrajectory(in);
    // Computed is true although there is no table, so it does not by itself tell that there are
    // rows to show.
    QVERIFY(none.computed);
    QVERIFY(!none.rowCount);
    QVERIFY(none.rows.empty());
    // A zero distance under half a metre has no site-angle time: the offset cannot be computed and
    // its cells stay empty rather than show a stale or infinite value.
    in = RifleEntries();
    // Passes the check that refuses "0", yet rounds to 0 whole metres.
    in.azzera = "0,3";
    const TrajectoryStep near = CalculateTrajectory(in);
    QVERIFY(near.computed);
    QCOMPARE(QString::fromStdString(near.rows.front()[9]), QString());
    // The hidden box goes the way of the cell and is emptied too.
    QVERIFY(Lines(near.effects).contains("poppo = "));
}

QTEST_APPLESS_MAIN(TrajectoryStepTest)
#include "trajectory_step_test.moc"
