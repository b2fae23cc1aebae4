/*
 * Checks what is made of a finished trajectory table: the clipboard text, the table file, the
 * choice of grid rows for the printer and the printed page. Small builders return the window's
 * texts in three states (a short table, a window just opened, a window just cleared), and the
 * tests pass them to the report functions. The file is written to disk and compared byte by byte,
 * while the page is first turned into lines of text. The tests share no changing state, so they
 * can run in any order.
 */
#include "ballistics/trajectory_report.h"

#include "app/services/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using ballistics::GridCells;
using ballistics::TrajectoryReportTexts;

class TrajectoryReportTest : public QObject
{
    Q_OBJECT
private slots:
    void gridClipText_data();
    void gridClipText();
    void tableFile_data();
    void tableFile();
    void printedRows_data();
    void printedRows();
    void printout();
    void printoutBeforeAnyTable();
};

namespace {

// Blanks as bytes, for the expected file contents.
QByteArray B(int count)
{
    return QByteArray(count, ' ');
}

// Blanks as text, for the expected print lines; a count is easier to check than a long run of
// spaces.
QString Q(int count)
{
    return QString(count, QLatin1Char(' '));
}

// Eleven headings, so a full row has eleven cells. The leading blanks belong to the text and must
// reach the file unchanged.
const std::vector<std::string> Headings = {
    "  Distanza in metri", "  Caduta in cm", "  Velocità in m/s", "  Velocità in f/s",
    "  Energia in Kgm", "  Energia in Joule", " Tempo di volo in sec.", " Scarto di mira in cm",
    " Dev.laterale vento in cm", "  Scarto ang.sito cm", " Dist.azz. ang.sito m"};

// The heading row as it stands in the file, in Windows-1252.
const QByteArray HeadingBytes =
    "  Distanza in metri\t  Caduta in cm\t  Velocit\xE0 in m/s\t  Velocit\xE0 in f/s\t"
    "  Energia in Kgm\t  Energia in Joule\t Tempo di volo in sec.\t Scarto di mira in cm\t"
    " Dev.laterale vento in cm\t  Scarto ang.sito cm\t Dist.azz. ang.sito m";

// Eleven empty cells have ten tabs between them.
const QByteArray EmptyRowBytes = "\t\t\t\t\t\t\t\t\t\t";

// Headings and the given number of empty rows.
GridCells EmptyGrid(int emptyRows)
{
    GridCells grid{Headings};
    // The extra one is the heading: resize keeps row 0 and adds empty rows after it, so 17 gives a
    // grid of 18.
    grid.resize(static_cast<std::size_t>(emptyRows) + 1, std::vector<std::string>(11));
    return grid;
}

// A table to 50 m in steps of 25: three rows and the spare one.
GridCells ShortGrid()
{
    GridCells grid{Headings};
    grid.push_back({"0", " 0,00", "850", "2.789", "368", "3.612", " 0,000", "- 4,00", " 0,0",
                    "0,0", " 0"});
    grid.push_back({"25", "- 0,52", "828", "2.716", "349", "3.427", " 0,030", "- 1,23", " 0,1",
                    "0,0", " 0"});
    grid.push_back({"50", "- 1,86", "806", "2.645", "331", "3.248", " 0,061", " 0,75", " 0,3",
                    "0,0", " 0"});
    // The file shows this spare row as ten tabs, but the printout stops before it: 0, 25 and 50 m
    // are rows 1 to 3.
    grid.push_back(std::vector<std::string>(11));
    return grid;
}

// The boxes of a finished table to 50 m. Apart from the inches, the outputs are expected to show
// the numbers just as they stand here, decimal commas included.
TrajectoryReportTexts ShortTable()
{
    TrajectoryReportTexts t;
    t.calibind = ".308 Win";
    t.marca = "Norma";
    t.ball = "Oryx";
    t.calib = "7,82";
    // Longer than it is shown: file and printout both round it to "0,308".
    t.calibpoll = "0,30787401778";
    t.peso = "10";
    t.pesograni = "154";
    t.coae = "0,2965";
    t.cb = "0,379";
    t.angolo = "0";
    // Appears in the last line of the printout and has no place in the file.
    t.gee = "147,50";
    t.distmax = "50";
    t.intervallo = "25";
    t.grid = ShortGrid();
    return t;
}

// The fields not set here stay empty, so the outputs must get by without inches, grains or a
// maximum distance.
TrajectoryReportTexts EmptyWindow()
{
    TrajectoryReportTexts t;
    t.angolo = "0";
    t.grid = EmptyGrid(17);
    return t;
}

// "Cancella dati" after a coefficient step: inches and grains stay, the grid is cut to 15 rows.
TrajectoryReportTexts AfterClearing()
{
    TrajectoryReportTexts t;
    t.calibpoll = "0,30787401778";
    t.pesograni = "154";
    t.angolo = "0";
    t.grid = EmptyGrid(14);
    return t;
}

// The CR stands before each copy, so the result can follow a heading row directly and nothing
// trails the last row; the CR LF that ends the file is added by the caller.
QByteArray Repeat(const QByteArray& row, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += "\r" + row;
    return out;
}

// One string for each item of the document, so a failed comparison names the first that differs.
// Font changes, tab stops and column zones come out as marks in braces.
QStringList Lines(const PrintDocument& document)
{
    QStringList out;
    for (const std::string& line : Describe(document))
        out << QString::fromStdString(line);
    return out;
}

// Expected above the headings, below them and under the last row.
const QString Rule = Q(4) + QString(108, QLatin1Char('_'));

const QStringList PrintHeadings = {
    "{tab 8}Dist." + Q(3) + "Caduta" + Q(9) + "Velocità" + Q(11) + "Velocità" + Q(9) + "Energia"
        + Q(13) + "Energia" + Q(8) + "Tempo" + Q(11) + "Scarto" + Q(12) + "Dev.lat." + Q(11)
        + "Scarto",
    "{tab 8} in " + Q(7) + " in " + Q(18) + " in " + Q(19) + " in " + Q(16) + " in " + Q(19)
        + " in " + Q(15) + "di volo " + Q(10) + "di mira " + Q(11) + "vento " + Q(11)
        + "per sito ",
    "{tab 8}metri" + Q(5) + "cm" + Q(18) + "m/s" + Q(19) + "f/s" + Q(15) + "Kgm" + Q(17) + "Joule"
        + Q(14) + "Sec." + Q(15) + "cm" + Q(18) + "cm" + Q(18) + "cm",
};

} // namespace

void TrajectoryReportTest::gridClipText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // TAB between cells, CR between rows, nothing after the last; blanks kept.
    QTest::newRow("no rows") << "none" << "";
    QTest::newRow("one row") << "one" << " a\t b";
    // Each empty row of three cells leaves two tabs after its CR.
    QTest::newRow("empty rows keep their tabs") << "empty" << "h1\th2\th3\r\t\t\r\t\t";
    // The last cell is empty, so the text ends with the tab before it.
    QTest::newRow("rows in order") << "rows" << "h1\th2\r0\t- 4,00\r25\t";
}

void TrajectoryReportTest::gridClipText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Stays empty for "none", which must give an empty text.
    GridCells grid;
    if (name == "one")
        grid = {{" a", " b"}};
    else if (name == "empty")
        grid = {{"h1", "h2", "h3"}, {"", "", ""}, {"", "", ""}};
    else if (name == "rows")
        grid = {{"h1", "h2"}, {"0", "- 4,00"}, {"25", ""}};
    QCOMPARE(QString::fromStdString(ballistics::GridClipText(grid)), text);
}

// The expected contents are bytes because encoding and line ends are checked too: header lines end
// with CR LF, grid rows are parted by CR alone, and a CR LF closes the last row.
void TrajectoryReportTest::tableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    // Wording and blanks differ from the printout: "(Pollici 0,308)" and "( Grani  154)" here,
    // "(Pollici   0,308)" and "( Grani:  154)" there.
    QTest::newRow("short table")
        << "short"
        << B(67) + "CALCOLO DELLA TRAIETTORIA DEL PROIETTILE: .308 Win\r\n"
               + B(11) + "DATI DEL PROIETTILE\r\n"
               "\r\n"
               "     Marca cartuccia:  Norma\r\n"
               "     Tipo di palla:  Oryx\r\n"
               "     Diametro in mm:  7,82  (Pollici 0,308)\r\n"
               "     Peso palla grammi:  10  ( Grani  154)\r\n"
               "     Coefficente aeredinamico (CX):0,2965    Coefficente balistico (CB):0,379    "
               "Angolo di sito gradi:0\r\n"
               "\r\n"
               + HeadingBytes
               + "\r0\t 0,00\t850\t2.789\t368\t3.612\t 0,000\t- 4,00\t 0,0\t0,0\t 0"
                 "\r25\t- 0,52\t828\t2.716\t349\t3.427\t 0,030\t- 1,23\t 0,1\t0,0\t 0"
                 "\r50\t- 1,86\t806\t2.645\t331\t3.248\t 0,061\t 0,75\t 0,3\t0,0\t 0"
                 "\r\t\t\t\t\t\t\t\t\t\t\r\n";
    // Never computed: no inches or grains yet, and the 17 empty rows of a new window.
    QTest::newRow("empty window")
        << "empty"
        << B(67) + "CALCOLO DELLA TRAIETTORIA DEL PROIETTILE: \r\n"
               + B(11) + "DATI DEL PROIETTILE\r\n"
               "\r\n"
               "     Marca cartuccia:  \r\n"
               "     Tipo di palla:  \r\n"
               "     Diametro in mm:    (Pollici)\r\n"
               "     Peso palla grammi:    ( Grani  )\r\n"
               "     Coefficente aeredinamico (CX):    Coefficente balistico (CB):    "
               "Angolo di sito gradi:0\r\n"
               "\r\n"
               + HeadingBytes + Repeat(EmptyRowBytes, 17) + "\r\n";
    // After clearing the inches and grains of the last coefficient step are still there.
    QTest::newRow("after clearing")
        << "cleared"
        << B(67) + "CALCOLO DELLA TRAIETTORIA DEL PROIETTILE: \r\n"
               + B(11) + "DATI DEL PROIETTILE\r\n"
               "\r\n"
               "     Marca cartuccia:  \r\n"
               "     Tipo di palla:  \r\n"
               "     Diametro in mm:    (Pollici 0,308)\r\n"
               "     Peso palla grammi:    ( Grani  154)\r\n"
               "     Coefficente aeredinamico (CX):    Coefficente balistico (CB):    "
               "Angolo di sito gradi:0\r\n"
               "\r\n"
               + HeadingBytes + Repeat(EmptyRowBytes, 14) + "\r\n";
}

// Goes through the real file writer, so the way from UTF-8 texts to Windows-1252 bytes is covered:
// "à" must arrive as the single byte E0.
void TrajectoryReportTest::tableFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const TrajectoryReportTexts texts =
        name == "short" ? ShortTable() : name == "empty" ? EmptyWindow() : AfterClearing();
    // Declared before the file and so destroyed after it: the file is closed by the time the
    // directory is removed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Traiettoria.xls"));
    QVERIFY(WriteTextFile(path, ballistics::TrajectoryTableFile(texts)).saved);
    QFile file(path);
    // Opened without QIODevice::Text, which would turn CR LF into LF and hide a wrong line end.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

// Row 0 is the heading, so the first distance is row 1. The number of rows fits the distance
// divided by the step, rounded up, plus one: 300 by 25 gives 12 + 1 = 13. For the step of 2, the
// expected 2, 2, 4, 4, 6 are 1.5, 2.5, 3.5, 4.5 and 5.5 rounded to the even neighbour.
void TrajectoryReportTest::printedRows_data()
{
    QTest::addColumn<QString>("distmax");
    QTest::addColumn<QString>("intervallo");
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<QList<int>>("rows");
    const auto upTo = [](int last) {
        QList<int> rows;
        for (int r = 1; r <= last; ++r)
            rows << r;
        return rows;
    };
    // A computed table: each row once, and the spare row of a whole multiple left out.
    QTest::newRow("300 by 25") << "300" << "25" << 15 << upTo(13);
    // 310 / 25 is 12.4, so 13 steps are needed; with the muzzle that makes 14 rows, and heading
    // and spare row bring the grid to 16.
    QTest::newRow("310 by 25 runs to 325") << "310" << "25" << 16 << upTo(14);
    // The boxes as they read now: a larger distance stops at the grid's last row.
    QTest::newRow("distance raised afterwards") << "400" << "25" << 15 << upTo(14);
    QTest::newRow("distance lowered afterwards") << "100" << "25" << 15 << upTo(5);
    // Rows go by number, not by the metres they hold: 300 / 50 + 1 = 7, so the first seven are
    // taken.
    QTest::newRow("step doubled afterwards") << "300" << "50" << 15 << upTo(7);
    // Rows round half to even: a step of 2 gives every other row twice.
    QTest::newRow("step of 2") << "8" << "2" << 15 << QList<int>{2, 2, 4, 4, 6};
    // A step that is not whole is rounded once, as the table was.
    QTest::newRow("step 25,4 counts as 25") << "300" << "25,4" << 15 << upTo(13);
    // A huge distance is bounded by the grid.
    QTest::newRow("huge distance, step 1") << "1E300" << "1" << 6 << QList<int>{2, 3, 4, 5};
    // Not a number, or a step not above zero: no rows.
    QTest::newRow("empty step") << "300" << "" << 15 << QList<int>{};
    QTest::newRow("comma step") << "300" << "," << 15 << QList<int>{};
    QTest::newRow("zero step") << "300" << "0" << 15 << QList<int>{};
    QTest::newRow("negative step") << "300" << "-25" << 15 << QList<int>{};
    // Above zero as typed, but the rounded value is what counts.
    QTest::newRow("step rounding to zero") << "300" << "0,4" << 15 << QList<int>{};
    QTest::newRow("empty distance") << "" << "25" << 15 << QList<int>{};
    QTest::newRow("negative distance") << "-100" << "25" << 15 << QList<int>{};
    // The muzzle row alone: 0 / 25 + 1 = 1.
    QTest::newRow("zero distance") << "0" << "25" << 15 << QList<int>{1};
}

void TrajectoryReportTest::printedRows()
{
    QFETCH(QString, distmax);
    QFETCH(QString, intervallo);
    QFETCH(int, gridRows);
    QFETCH(QList<int>, rows);
    const std::vector<int> got =
        ballistics::PrintedGridRows(distmax.toStdString(), intervallo.toStdString(), gridRows);
    QCOMPARE(QList<int>(got.begin(), got.end()), rows);
}

// Compares the page from top to bottom, so order counts as well as wording: the title, for
// instance, must come before the change to the 10-point font.
void TrajectoryReportTest::printout()
{
    const QStringList expected = QStringList{
        "",
        "",
        Q(39) + "CALCOLO DELLA TRAIETTORIA DEL PROIETTILE:  .308 Win",
        "{font Times New Roman, bold off, 10}",
        "",
        Q(11) + "Marca cartuccia:  Norma",
        Q(11) + "Tipo di palla:  Oryx",
        Q(11) + "Diametro in mm:  7,82  (Pollici   0,308)",
        Q(11) + "Peso palla grammi:  10  ( Grani:  154)",
        Q(11) + "Coefficente aeredinamico (CX):0,2965    Coefficente balistico (CB):0,379    "
                "Angolo di sito gradi:0",
        "",
        Rule,
    } + PrintHeadings + QStringList{
        Rule,
        "{tab 8}0{zone} 0,00{zone}850{zone}2.789{zone}368{zone}3.612{zone} 0,000{zone}- 4,00"
        "{zone} 0,0{zone}0,0",
        "{tab 8}25{zone}- 0,52{zone}828{zone}2.716{zone}349{zone}3.427{zone} 0,030{zone}- 1,23"
        "{zone} 0,1{zone}0,0",
        "{tab 8}50{zone}- 1,86{zone}806{zone}2.645{zone}331{zone}3.248{zone} 0,061{zone} 0,75"
        "{zone} 0,3{zone}0,0",
        Rule,
        Q(8) + "La distanza di azzeramento ottimale è di metri: 147,50",
    };
    QCOMPARE(Lines(ballistics::TrajectoryPrintout(ShortTable())), expected);
}

// Before any table: the empty rows print without text, rows the grid lacks give no line.
void TrajectoryReportTest::printoutBeforeAnyTable()
{
    TrajectoryReportTexts texts = EmptyWindow();
    texts.distmax = "1000";
    // 1000 / 50 + 1 asks for 21 rows, but the grid has 17 below its heading, so four of them give
    // no line.
    texts.intervallo = "50";
    const QStringList lines = Lines(ballistics::TrajectoryPrintout(texts));
    // Ten empty cells joined by nine zone marks.
    const QString emptyRow = "{tab 8}" + QStringList(10, QString()).join("{zone}");
    QCOMPARE(lines.mid(7, 2), (QStringList{Q(11) + "Diametro in mm:    (Pollici  )",
                                           Q(11) + "Peso palla grammi:    ( Grani:  )"}));
    QCOMPARE(lines.count(emptyRow), 17);
    // 15 lines down to the last heading, the rule below it, 17 rows, then the closing rule and the
    // zero distance.
    QCOMPARE(lines.size(), 15 + 1 + 17 + 2);
    QCOMPARE(lines.last(), Q(8) + "La distanza di azzeramento ottimale è di metri: ");
}

// Runs without an application object, since the tests handle texts and a file but no widgets or
// events.
QTEST_APPLESS_MAIN(TrajectoryReportTest)
#include "trajectory_report_test.moc"
