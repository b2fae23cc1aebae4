/*
 * Checks how print documents are laid out, described and sent to a printer, from the arithmetic of
 * one column up to the wording of a failure. The layout tests use plain numbers and a measure of
 * one column per character, so fonts play no part in them. The page counts and the column width
 * rest on real font metrics, which is why the substitutions are registered once before the tests.
 * LinesDocument supplies documents of a chosen length to the tests that print, and PrintTable runs
 * against recording doubles.
 */
#include "app/fonts.h"
#include "app/services/printer.h"
#include "app/services/table_output.h"
#include "core/print_document.h"

#include "support/recording_services.h"
#include "support/window_driver.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// A slot whose name ends in _data fills the table for the slot named before the suffix, which Qt
// Test then runs once per row.
class LinePrinterTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nextZoneStart_data();
    void nextZoneStart();
    void placeLine_data();
    void placeLine();
    void describe();
    void columnIsTheClassicAverageWidth();
    void printTable();
    void pdfPages_data();
    void pdfPages();
    void unwritablePdfIsAFailure();
    void noDefaultPrinter();
};

namespace {

using Placements = QList<QPair<double, QString>>;

// A document of the given number of lines in Times New Roman 10, after a title in the default font.
PrintDocument LinesDocument(int lines)
{
    PrintDocument doc;
    doc.addText("Titolo");
    doc.setFont({"Times New Roman", false, 10});
    // The tab puts the number at column 8, and the zone after it carries the second text to column
    // 15.
    for (int i = 0; i < lines; ++i)
        doc.addLine({PrintTab{8}, PrintText{std::to_string(i)}, PrintZone{}, PrintText{"- 4,00"}});
    return doc;
}

} // namespace

void LinePrinterTest::initTestCase()
{
    // This has to come before the first font is measured, as the expected widths and page counts
    // assume the substituted fonts.
    RegisterFontSubstitutions();
}

void LinePrinterTest::nextZoneStart_data()
{
    QTest::addColumn<double>("column");
    QTest::addColumn<double>("next");
    // Zones start at 1, 15, 29, ...; the advance goes to the next start beyond the position.
    QTest::newRow("left edge") << 1.0 << 15.0;
    // Starts are 14 columns apart, so both 8 and 14.5 lie before 15 = 1 + 14.
    QTest::newRow("after the first tab") << 8.0 << 15.0;
    QTest::newRow("just before a start") << 14.5 << 15.0;
    // The advance always moves on: a position exactly on a start goes to the following one.
    QTest::newRow("on a start") << 15.0 << 29.0;
    // A sum of measured widths may fall a hair short of a start. It counts as being on it, or the
    // advance would be almost nothing and two texts would touch.
    QTest::newRow("on a start but for rounding") << 14.9999999 << 29.0;
    // 127 is 1 + 9 * 14, and the start before it, 113, is already passed at 120.
    QTest::newRow("last zone of the table") << 120.0 << 127.0;
    QTest::newRow("beyond it") << 127.0 << 141.0;
}

void LinePrinterTest::nextZoneStart()
{
    QFETCH(double, column);
    QFETCH(double, next);
    QCOMPARE(NextZoneStart(column), next);
}

void LinePrinterTest::placeLine_data()
{
    QTest::addColumn<PrintLine>("line");
    QTest::addColumn<Placements>("placed");
    // Texts one column per character, so the zones can be counted by hand.
    QTest::newRow("tab then zones")
        << PrintLine{{PrintTab{8}, PrintText{"0"}, PrintZone{}, PrintText{" 0,00"}, PrintZone{},
                      PrintText{"850"}}}
        << Placements{{8, "0"}, {15, " 0,00"}, {29, "850"}};
    // An empty text still takes its zone.
    QTest::newRow("empty cells keep their zones")
        << PrintLine{{PrintTab{8}, PrintText{""}, PrintZone{}, PrintText{""}, PrintZone{},
                      PrintText{"x"}}}
        << Placements{{29, "x"}};
    // A text that reaches the next zone start pushes the following one to the zone after.
    QTest::newRow("long text skips a zone")
        << PrintLine{{PrintText{"12345678901234"}, PrintZone{}, PrintText{"a"}}}
        << Placements{{1, "12345678901234"}, {29, "a"}};
    // From column 1, 13 characters end at 14, short of the start at 15, so the next text goes
    // there. The 14 characters of the row above end on 15 itself and push it to 29.
    QTest::newRow("text one short of the zone")
        << PrintLine{{PrintText{"1234567890123"}, PrintZone{}, PrintText{"a"}}}
        << Placements{{1, "1234567890123"}, {15, "a"}};
    // Texts in a row run on as one.
    QTest::newRow("texts join") << PrintLine{{PrintText{"Dist."}, PrintText{"   "},
                                              PrintText{"Caduta"}}}
                                << Placements{{1, "Dist.   Caduta"}};
    QTest::newRow("empty line") << PrintLine{} << Placements{};
}

void LinePrinterTest::placeLine()
{
    QFETCH(PrintLine, line);
    QFETCH(Placements, placed);
    Placements got;
    // The measure is passed in, so the placement can be followed by hand. In the first row "0"
    // stands at 8 and ends at 9, the zone leads to 15, " 0,00" ends at 20 and the next zone leads
    // to 29.
    for (const PlacedText& p : PlaceLine(line, [](const QString& t) { return double(t.size()); }))
        got.append({p.column, p.text});
    QCOMPARE(got, placed);
}

void LinePrinterTest::describe()
{
    PrintDocument doc;
    doc.addLine();
    doc.setFont({"Times New Roman", false, 10});
    doc.addLine({PrintTab{8}, PrintText{"0"}, PrintZone{}, PrintText{"à"}});
    // An empty line still gives an entry, an empty string, and a font change is an entry of its
    // own between the lines.
    const std::vector<std::string> expected = {"", "{font Times New Roman, bold off, 10}",
                                               "{tab 8}0{zone}à"};
    QCOMPARE(Describe(doc), expected);
}

void LinePrinterTest::pdfPages_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    // About 69 lines of 10 points fit an A4 page; the counts sit well inside their page.
    QTest::newRow("one page") << 30 << 1;
    // 95 / 69 is about 1.4 and 230 / 69 about 3.3, so small differences in line height do not
    // change the number of pages.
    QTest::newRow("two pages") << 95 << 2;
    QTest::newRow("four pages") << 230 << 4;
}

void LinePrinterTest::pdfPages()
{
    QFETCH(int, lines);
    QFETCH(int, pages);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stampa.pdf"));
    PdfFilePrinter printer(path);
    const PrintOutcome outcome = printer.printDocument(LinesDocument(lines));
    QVERIFY2(outcome.printed, qPrintable(outcome.reason));
    QCOMPARE(PdfPageCount(path), pages);
}

void LinePrinterTest::unwritablePdfIsAFailure()
{
    // The folder does not exist, so the file cannot be created. The outcome still carries the path
    // as the printer's name, and the failure text quotes it.
    PdfFilePrinter printer(QStringLiteral("/nonexistent-folder/stampa.pdf"));
    const PrintOutcome outcome = printer.printDocument(LinesDocument(3));
    QVERIFY(!outcome.printed);
    QCOMPARE(outcome.printer, QStringLiteral("/nonexistent-folder/stampa.pdf"));
    QCOMPARE(PrintFailureText(outcome),
             QStringLiteral("Impossibile stampare su \"/nonexistent-folder/stampa.pdf\": la "
                            "stampante non risponde."));
}

void LinePrinterTest::noDefaultPrinter()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a default printer is installed here; the test would print on it");
    // With no printer to name, the failure text takes its other form, without a quoted name.
    SystemPrinter printer;
    const PrintOutcome outcome = printer.printDocument(LinesDocument(3));
    QVERIFY(!outcome.printed);
    QCOMPARE(PrintFailureText(outcome),
             QStringLiteral("Impossibile stampare: nessuna stampante predefinita è installata."));
}

// Times New Roman 10 gives columns of about 4 points: the 127 columns of a table fit the page.
void LinePrinterTest::columnIsTheClassicAverageWidth()
{
    // The writer only lends its resolution to the font metrics; nothing is painted on it.
    QPdfWriter device(QStringLiteral("/dev/null"));
    // The resolution is set before the metrics are made, since they are in device pixels. At 1200
    // per inch a column of 4 points is about 66.7 pixels, and * 72 / 1200 turns it back into
    // points.
    device.setResolution(1200);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(10);
    const double points = PrintColumnWidth(QFontMetricsF(font, &device)) * 72 / 1200;
    QVERIFY2(points > 3.95 && points < 4.05, qPrintable(QString::number(points)));
}

void LinePrinterTest::printTable()
{
    RecordingPrinter printer;
    RecordingMessages messages;
    QVERIFY(PrintTable(LinesDocument(2), printer, messages));
    QCOMPARE(printer.documents.size(), std::size_t(1));
    // The title, the font change and the two lines make four entries.
    QCOMPARE(printer.lastDocument().size(), 4);
    QVERIFY(messages.shown.empty());

    // From here the double reports that there is no printer. The count of documents stays at one,
    // so the refused document is not recorded.
    printer.available = false;
    QVERIFY(!PrintTable(LinesDocument(2), printer, messages));
    QCOMPARE(printer.documents.size(), std::size_t(1));
    QCOMPARE(messages.lines(),
             QStringList{"[Stampa] Impossibile stampare: nessuna stampante predefinita è "
                         "installata. (exclamation)"});
}

// The macro also creates the application object that fonts need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(LinePrinterTest)
#include "line_printer_test.moc"
