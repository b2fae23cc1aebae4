/*
 * Runs CalculatePairTrajectory on the worked comparison and checks both parts of its result: the
 * effects on the window, and the grid rows with their cell texts and colours. The expected cells
 * come from a 300 m table in steps of 25 m, so a row index is the distance divided by 25. Further
 * tables cover the size of the grid and the entries that are refused, where one message is
 * expected and no rows.
 */
#include "ballistics/pair_table.h"

#include "pair_fixture.h"

#include <QTest>

using namespace ballistics;
using namespace pairfixture;

namespace {

// Turns the cells into a QStringList, so that a failing QCOMPARE reports the index and text of the
// first cell that differs. The blanks and signs inside the cells are kept and therefore compared.
QStringList Cells(const PairGridRow& row)
{
    QStringList out;
    for (const std::string& cell : row.cells)
        out << QString::fromStdString(cell);
    return out;
}

const QString AttentionTitle = QStringLiteral("[Attenzione] ");
const QString Exclamation = QStringLiteral(" (exclamation)");

} // namespace

class PairTableTest : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void workedExampleRows_data();
    void workedExampleRows();
    void cellsTakeTheirProjectilesColour();
    void eachOptimalZeroUsesItsOwnProjectile();
    void rowCounts_data();
    void rowCounts();
    void checks_data();
    void checks();
    void entriesTheChecksLetThrough_data();
    void entriesTheChecksLetThrough();
};

// Each optimal zero is written twice, to its GEE box and to a label, and P1 and P2 tell which
// projectile a label belongs to. The list fixes the order of these writes too.
void PairTableTest::workedExample()
{
    const PairTrajectoryStep step = CalculatePairTrajectory(Comparison());
    QVERIFY(step.computed);
    QCOMPARE(QStringList(Shown(step.effects)),
             (QStringList{"GEE = 168,78", "GEE2 = 68,17", "Label34 = 168,78", "Label41 = 68,17",
                          "Label35 = P1", "Label40 = P2"}));
    // 300 m in steps of 25 gives 12 intervals and so 13 rows, counting the one at 0 m. The grid is
    // given 15 rows, two more than are filled.
    QCOMPARE(step.rowCount, 15);
    QCOMPARE(step.rows.size(), std::size_t(13));
    // At 25 m the second projectile has its measured final velocity, 330,00.
    QCOMPARE(step.rows[1].cells[0], " 25");
    // The velocity falls exponentially with K: 360 × e^(-0,00348 × 25) = 330,00. The mask drops
    // the zeros and leaves the comma.
    QCOMPARE(step.rows[1].cells[4], " 330,");
}

// After the distance the cells come in pairs, first projectile then second: drop, velocity,
// energy, height against the line of sight, and TKO. At the muzzle the height is -4,00 cm, the
// sight height of 40 mm, and the energy is in kilogram-metres: 0,5 × 0,010 × 850² / 9,80665 =
// 368,37.
void PairTableTest::workedExampleRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("cells");
    // Velocity and energy drop trailing zero decimals but keep the comma; TKO has no blank.
    QTest::newRow("muzzle") << 0
        << QStringList{" 0", " 0,00", " 0,00", " 850,", " 360,", " 368,37", " 52,86", "- 4,00",
                       "- 4,00", "18,99", "7,42"};
    // The velocity is 779,96 and not the measured 780 because K is taken from its box, already
    // rounded: 850 × e^(-0,00086 × 100) = 779,96. Both heights are 0,00 since azzera is 100.
    QTest::newRow("zero distance") << 4
        << QStringList{" 100", "- 7,20", "- 48,41", " 779,96", " 254,2", " 310,16", " 26,36",
                       " 0,00", " 0,00", "17,43", "5,24"};
    // The height joins drop, sight height and the slope set by the zero distance: -30,56 - 4 + 2 ×
    // (7,20 + 4) = -12,16, within a rounding of the cell, which is computed from unrounded drops.
    QTest::newRow("200 m") << 8
        << QStringList{" 200", "- 30,56", "- 254,89", " 715,68", " 179,49", " 261,15", " 13,14",
                       "- 12,17", "- 154,08", "15,99", "3,70"};
    QTest::newRow("300 m") << 12
        << QStringList{" 300", "- 73,13", "- 778,45", " 656,71", " 126,74", " 219,88", " 6,55",
                       "- 43,54", "- 625,23", "14,67", "2,61"};
}

void PairTableTest::workedExampleRows()
{
    QFETCH(int, index);
    QFETCH(QStringList, cells);
    const PairTrajectoryStep step = CalculatePairTrajectory(Comparison());
    // The index must lie below the 13 rows of the worked example, as operator[] does not check it.
    const QStringList shown = Cells(step.rows[static_cast<std::size_t>(index)]);
    QCOMPARE(shown, cells);
}

void PairTableTest::cellsTakeTheirProjectilesColour()
{
    const PairTrajectoryStep step = CalculatePairTrajectory(Comparison());
    for (const PairGridRow& row : step.rows) {
        QCOMPARE(row.colours[0], CellColour::Grid);
        // Column 0, the distance, belongs to neither projectile. From column 1 on, odd columns are
        // the first projectile's and even ones the second's, so the starting index matters.
        for (std::size_t c = 1; c < row.colours.size(); ++c)
            QCOMPARE(row.colours[c], c % 2 == 1 ? CellColour::FirstProjectile
                                                : CellColour::SecondProjectile);
    }
}

// Changes K and initial velocity of the first projectile only. Its optimal zero must move while
// the second's stays at 68,17, which would fail if the two calculations shared a value.
void PairTableTest::eachOptimalZeroUsesItsOwnProjectile()
{
    PairTexts in = Comparison();
    in.projectiles[0].cok = "0,0012";
    in.projectiles[0].velini = "900";
    const QStringList shown = Shown(CalculatePairTrajectory(in).effects);
    QVERIFY(shown[0] != "GEE = 168,78");
    QCOMPARE(shown[1], "GEE2 = 68,17");
}

void PairTableTest::rowCounts_data()
{
    QTest::addColumn<QString>("distmax");
    QTest::addColumn<QString>("intervallo");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QStringList>("distances");
    // The grid size is the number of whole steps in the distance plus 3, here 0 + 3, while a
    // single row is filled.
    QTest::newRow("0 m: one row in a 3-row grid") << "0" << "25" << 3 << QStringList{" 0"};
    // Rows go on until the maximum distance is reached or passed, so 310 ends at 325. The grid
    // size counts the 12 whole steps in 310, giving 15 and leaving one spare row instead of two.
    QTest::newRow("310 by 25: 14 rows, the last at 325")
        << "310" << "25" << 15 << QStringList{" 0", " 25", " 300", " 325"};
    // A step that is not whole is rounded once: rows and row count both count by 12.
    QTest::newRow("300 by 12,5 counts by 12") << "300" << "12,5" << 28
        << QStringList{" 0", " 12", " 288", " 300"};
    // The limit of 5 m is itself allowed. Rows 0, 5, 10, 15 and 20 are made, of which the test
    // shows the first two and last two.
    QTest::newRow("a step of 5 is accepted") << "20" << "5" << 7
        << QStringList{" 0", " 5", " 15", " 20"};
}

void PairTableTest::rowCounts()
{
    QFETCH(QString, distmax);
    QFETCH(QString, intervallo);
    QFETCH(int, rowCount);
    QFETCH(QStringList, distances);
    PairTexts in = Comparison();
    in.distmax = distmax.toStdString();
    in.intervallo = intervallo.toStdString();
    const PairTrajectoryStep step = CalculatePairTrajectory(in);
    QCOMPARE(step.rowCount, rowCount);
    QStringList shown;
    for (const PairGridRow& row : step.rows)
        shown << QString::fromStdString(row.cells[0]);
    // Long tables are cut to the first two and last two distances, enough to prove both the step
    // and the end. Shorter ones are left whole, as the slices would overlap or run out of range.
    if (shown.size() > 2)
        shown = QStringList{shown[0], shown[1], shown[shown.size() - 2], shown.back()};
    QCOMPARE(shown, distances);
}

// The checks stop at the first failure, so a row with both Cx empty yields one message. Messages
// about the coefficients send the user back to the calculation that fills coae and cok.
void PairTableTest::checks_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("effects");
    const auto warning = [](const char* text) { return AttentionTitle + text + Exclamation; };
    QTest::newRow("both Cx empty: only the first's message")
        << QStringList{"coae", "", "coae2", ""}
        << QStringList{warning("Bisogna prima calcolare i coefficienti del primo proiettile ")};
    QTest::newRow("first Cx exactly 0") << QStringList{"coae", "0"}
        << QStringList{warning("Bisogna prima calcolare i coefficienti del primo proiettile ")};
    QTest::newRow("second Cx not a number") << QStringList{"coae2", "x"}
        << QStringList{warning("Bisogna prima calcolare i coefficienti del secondo proiettile")};
    QTest::newRow("maximum distance empty") << QStringList{"distmax", ""}
        << QStringList{warning("Bisogna prima indicare la distanza massima")};
    QTest::newRow("zero distance empty") << QStringList{"azzera", ""}
        << QStringList{warning("Bisogna indicare la distanza di azzeramento")};
    QTest::newRow("step empty") << QStringList{"intervallo", ""}
        << QStringList{warning("Bisogna indicare l'intervallo di calcolo in metri")};
    // A step below 5 m is replaced by 5 and nothing is computed.
    QTest::newRow("step 4") << QStringList{"intervallo", "4"}
        << QStringList{warning("Intervallo minimo consigliato: Metri 5"), "intervallo = 5"};
    // 4,9 is refused although it would round to 5, so the limit is applied to the number as
    // entered and the rounding of the step comes later.
    QTest::newRow("step 4,9") << QStringList{"intervallo", "4,9"}
        << QStringList{warning("Intervallo minimo consigliato: Metri 5"), "intervallo = 5"};
    QTest::newRow("sight height empty") << QStringList{"altottica", ""}
        << QStringList{warning("Bisogna indicare l'altezza dell'organo di mira rispetto all'asse "
                               "della canna")};
}

void PairTableTest::checks()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, effects);
    PairTexts in = Comparison();
    for (qsizetype i = 0; i + 1 < boxes.size(); i += 2)
        Box(in, boxes[i]) = boxes[i + 1].toStdString();
    const PairTrajectoryStep step = CalculatePairTrajectory(in);
    QCOMPARE(Shown(step.effects), effects);
    // A refused entry must be visible in the result itself: computed is false and no rows are
    // returned.
    QVERIFY(!step.computed);
    QVERIFY(step.rows.empty());
}

void PairTableTest::entriesTheChecksLetThrough_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("[Manca Numero] ");
    // Boxes the checks do not read, and values that would divide by zero, name their entry.
    QTest::newRow("a Cx of 0,0000 passes, its K of 0 is refused") << "cok" << "0,00000"
        << AttentionTitle + "Bisogna prima calcolare i coefficienti del primo proiettile "
               + Exclamation;
    // An empty K is reported like a missing Cx, because the same earlier calculation supplies
    // both.
    QTest::newRow("second K empty") << "cok2" << ""
        << AttentionTitle + "Bisogna prima calcolare i coefficienti del secondo proiettile"
               + Exclamation;
    // From here on the fault is in a basic entry and not in a coefficient, so the title changes to
    // the one for a missing number.
    QTest::newRow("second initial velocity empty") << "velini2" << ""
        << missing + "Bisogna indicare la velocità iniziale del secondo proiettile." + Exclamation;
    QTest::newRow("first mass not a number") << "peso" << "x"
        << missing + "Bisogna indicare il peso della palla del primo proiettile." + Exclamation;
    QTest::newRow("second calibre empty") << "calib2" << ""
        << missing + "Bisogna indicare il calibro del secondo proiettile." + Exclamation;
    QTest::newRow("zero distance 0") << "azzera" << "0"
        << AttentionTitle + "Bisogna indicare la distanza di azzeramento" + Exclamation;
    // 32750 itself is below 32767, the largest signed 16-bit number, but one more step of 25 would
    // give 32775. The entry is refused with the message for a missing distance.
    QTest::newRow("maximum distance beyond 16 bits") << "distmax" << "32750"
        << AttentionTitle + "Bisogna prima indicare la distanza massima" + Exclamation;
}

void PairTableTest::entriesTheChecksLetThrough()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    PairTexts in = Comparison();
    Box(in, box) = text.toStdString();
    const PairTrajectoryStep step = CalculatePairTrajectory(in);
    QCOMPARE(Shown(step.effects), QStringList{message});
    QVERIFY(step.rows.empty());
}

QTEST_APPLESS_MAIN(PairTableTest)
#include "pair_table_test.moc"
