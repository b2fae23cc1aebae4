#include "ballistics/trajectory_report.h"

#include "app/fonts.h"
#include "app/services/printer.h"
#include "support/window_driver.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using ballistics::TrajectoryReportTexts;

// The trajectory printout laid out on real pages, as a PDF.
class TrajectoryPrintoutTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pages_data();
    void pages();
};

namespace {

// A table to the given distance with cells as wide as a real table shows them.
TrajectoryReportTexts Table(int distance, int step)
{
    TrajectoryReportTexts t;
    t.calibind = ".300 Win. Mag.";
    t.marca = "Remington";
    t.ball = "Core-Lokt PSP";
    t.calib = "7,82";
    t.calibpoll = "0,30787401778";
    t.peso = "11,7";
    t.pesograni = "181";
    t.coae = "0,2965";
    t.cb = "0,379";
    t.angolo = "12";
    t.gee = "187,50";
    t.distmax = std::to_string(distance);
    t.intervallo = std::to_string(step);
    t.grid = {{"  Distanza in metri", "  Caduta in cm", "  Velocità in m/s", "  Velocità in f/s",
               "  Energia in Kgm", "  Energia in Joule", " Tempo di volo in sec.",
               " Scarto di mira in cm", " Dev.laterale vento in cm", "  Scarto ang.sito cm",
               " Dist.azz. ang.sito m"}};
    for (int x = 0; x <= distance; x += step) {
        t.grid.push_back({std::to_string(x), "- 1.234,56", "1.012", "3.320", "1.234", "12.101",
                          " 1,234", "- 1.234,56", " 123,4", "- 12,3", " 1.234"});
    }
    t.grid.push_back(std::vector<std::string>(11));
    return t;
}

} // namespace

void TrajectoryPrintoutTest::initTestCase()
{
    RegisterFontSubstitutions();
}

void TrajectoryPrintoutTest::pages_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("pages");
    // 16 lines of header and headings, 3 more at the foot, and a line per row; an A4 page
    // takes about 69 lines of 10 points.
    QTest::newRow("300 m by 25: one page") << 300 << 25 << 1;
    QTest::newRow("500 m by 5: two pages") << 500 << 5 << 2;
    QTest::newRow("1500 m by 5: five pages") << 1500 << 5 << 5;
}

void TrajectoryPrintoutTest::pages()
{
    QFETCH(int, distance);
    QFETCH(int, step);
    QFETCH(int, pages);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tabella.pdf"));
    PdfFilePrinter printer(path);
    const PrintOutcome outcome =
        printer.printDocument(ballistics::TrajectoryPrintout(Table(distance, step)));
    QVERIFY2(outcome.printed, qPrintable(outcome.reason));
    QCOMPARE(PdfPageCount(path), pages);
}

QTEST_MAIN(TrajectoryPrintoutTest)
#include "trajectory_printout_test.moc"
