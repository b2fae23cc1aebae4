/*
 * Checks the stopping power report in its two forms, the text file and the printout, both made
 * from one StoppingReportTexts. The box texts are fixed strings, so nothing is calculated here.
 * Expected output is put together from a heading, the lines that differ between the unit systems,
 * and the indices with the notes. The file is written to disk and read back before its bytes are
 * compared; the printout is compared as lines from Describe(), then entry by entry.
 */
#include "terminal/arresto_report.h"

#include "app/services/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace terminal;

class ArrestoReportTest : public QObject
{
    Q_OBJECT
private slots:
    void fileBytes_data();
    void fileBytes();
    void printout_data();
    void printout();
};

namespace {

// Blanks as bytes, for the expected file; Q() gives the same as a QString for the paper. Either
// also starts a real concatenation, since two plain literals cannot be joined with +.
QByteArray B(int count)
{
    return QByteArray(count, ' ');
}

QString Q(int count)
{
    return QString(count, QLatin1Char(' '));
}

// The help window's example after "Calcola", with a name, a brand and a type typed in.
StoppingReportTexts Computed(UnitSystem units)
{
    // These are the figures of the "decimal JSP" row in the calculation test, copied by hand. The
    // units argument sets only t.units; the figures stay metric, so the anglo-saxon case needs
    // AngloComputed().
    StoppingReportTexts t;
    t.calibind = "9 mm Luger";
    t.marca = "Fiocchi";
    t.ball = "JSP";
    t.calib = "9";
    t.palla = "0,354";
    t.peso = "8,1";
    t.pesograni = "125";
    t.velo = "350";
    t.en = "50,59";
    t.rsp = "39,29";
    t.stp = "30,05";
    t.tko = "7,29";
    t.cav = "15,32";
    t.units = units;
    return t;
}

// Replaces the figures and keeps name, brand and bullet type. palla and pesograni appear in
// neither anglo-saxon output, so if either were put out, the comparison would fail.
StoppingReportTexts AngloComputed()
{
    StoppingReportTexts t = Computed(UnitSystem::AngloSaxon);
    t.calib = "0,355";
    t.palla = "0,014";
    t.peso = "125";
    t.pesograni = "1.929";
    t.velo = "1150";
    t.en = "367,00";
    t.rsp = "39,48";
    t.stp = "30,25";
    t.tko = "7,31";
    t.cav = "15,36";
    return t;
}

// Lines 23 to 40 of the file: the indices and the notes.
QByteArray FileIndices(const StoppingReportTexts& t)
{
    // \xE0 is the single Windows-1252 byte for "à". A hex escape swallows every hex digit after
    // it; here a blank ends it. The spacing is part of the expectation: six blanks follow the
    // S.T.P. figure, five the others, and the "corta" line ends in three.
    const auto text = [](const std::string& s) { return QByteArray::fromStdString(s); };
    return "\r\n\r\n" + B(11) + "POTERE D'ARRESTO (Stopping Power)\r\n"
           "\r\n" + B(11) + "R.S.P.:  " + text(t.rsp) + B(5)
           + "Relative Stopping Power Formula di Hatscher\r\n"
           "\r\n" + B(11) + "S.T.P.:  " + text(t.stp) + B(6)
           + "Energia per sezione di impatto  Formula di Josserand\r\n"
           "\r\n" + B(11) + "T.K.O.:  " + text(t.tko) + B(5) + "Tailor Knockout\r\n"
           "\r\n" + B(11) + "Weigel:  " + text(t.cav) + B(5)
           + "Formula di Weigel Cavit\xE0 nel legno in cm2\r\n"
           "\r\n\r\n" + B(12) + "Note\r\n"
           "\r\n" + B(12)
           + "RSP, STP e Formula di Weigel sono indicati per i proiettili d'arma corta   \r\n"
           "\r\n" + B(12) + "TKO indicato per armi lunghe e corte\r\n";
}

// Ten lines, the same in both unit systems. The title is indented by 87 blanks here, by 81 on
// paper.
QByteArray FileHeading(const QByteArray& calibind)
{
    return "\r\n\r\n\r\n" + B(87) + "CALCOLO DEL POTERE D'ARRESTO DEL PROIETTILE\r\n"
           "\r\n\r\n\r\n" + B(11) + "DATI DEL PROIETTILE\r\n"
           "\r\n" + B(11) + "Denominazione del proiettile :  " + calibind + "\r\n";
}

// Eighteen lines, as in the file, but with five blanks after the S.T.P. figure too and "à" as a
// Unicode character. Line ends are left out because each list element is one line.
QStringList PrintIndices(const StoppingReportTexts& t)
{
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    return {"",
            "",
            Q(11) + "POTERE D'ARRESTO (Stopping Power)",
            "",
            Q(11) + "R.S.P.:  " + text(t.rsp) + Q(5)
                + "Relative Stopping Power Formula di Hatscher",
            "",
            Q(11) + "S.T.P.:  " + text(t.stp) + Q(5)
                + "Energia per sezione di impatto  Formula di Josserand",
            "",
            Q(11) + "T.K.O.:  " + text(t.tko) + Q(5) + "Tailor Knockout",
            "",
            Q(11) + "Weigel:  " + text(t.cav) + Q(5) + "Formula di Weigel Cavità nel legno in cm2",
            "",
            "",
            Q(12) + "Note",
            "",
            Q(12) + "RSP, STP e Formula di Weigel sono indicati per i proiettili d'arma corta   ",
            "",
            Q(12) + "TKO indicato per armi lunghe e corte"};
}

// Fourteen lines. Unlike FileHeading() it includes brand and bullet type, since the paper has both
// in either unit system.
QStringList PrintHeading(const QString& calibind, const QString& marca, const QString& ball)
{
    return {"",
            "",
            "",
            Q(81) + "CALCOLO DEL POTERE D'ARRESTO DEL PROIETTILE",
            "",
            "",
            "",
            Q(11) + "DATI DEL PROIETTILE",
            "",
            Q(11) + "Denominazione  :  " + calibind,
            "",
            Q(11) + "Marca cartuccia:  " + marca,
            "",
            Q(12) + "Tipo di palla    " + ball};
}

} // namespace

// The file as it lands on disk: Windows-1252, CR LF after every line.
void ArrestoReportTest::fileBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("expected");

    // 40 lines: 10 of heading, 6 pairs of a blank line and an entry, and 18 of indices and notes.
    const StoppingReportTexts decimal = Computed(UnitSystem::Decimal);
    QTest::newRow("decimal after Calcola")
        << QByteArray::fromStdString(StoppingReportFile(decimal)) << 40
        << FileHeading("9 mm Luger")
               + "\r\n" + B(11) + "Marca proiettile :Fiocchi\r\n"
               "\r\n" + B(11) + "Tipo di palla:  JSP\r\n"
               "\r\n" + B(11) + "Calibro in mm :  9\r\n"
               "\r\n" + B(11) + "Peso palla grammi :  8,1\r\n"
               "\r\n" + B(11) + "Velocit\xE0 in m/s :  350\r\n"
               "\r\n" + B(11) + "Energia in Kgm :  50,59\r\n" + FileIndices(decimal);

    // Every box empty: the labels alone, line 12 without a blank after its colon.
    const StoppingReportTexts empty;
    // Empty boxes drop no line, so the count stays 40. The units are left at their default, which
    // must give the decimal labels.
    QTest::newRow("decimal, every box empty")
        << QByteArray::fromStdString(StoppingReportFile(empty)) << 40
        << FileHeading("")
               + "\r\n" + B(11) + "Marca proiettile :\r\n"
               "\r\n" + B(11) + "Tipo di palla:  \r\n"
               "\r\n" + B(11) + "Calibro in mm :  \r\n"
               "\r\n" + B(11) + "Peso palla grammi :  \r\n"
               "\r\n" + B(11) + "Velocit\xE0 in m/s :  \r\n"
               "\r\n" + B(11) + "Energia in Kgm :  \r\n" + FileIndices(empty);

    // The anglo-saxon file has no brand line, even with a brand typed.
    const StoppingReportTexts anglo = AngloComputed();
    // One pair fewer than the decimal file: 10 + 5 x 2 + 18 = 38.
    QTest::newRow("anglo-saxon")
        << QByteArray::fromStdString(StoppingReportFile(anglo)) << 38
        << FileHeading("9 mm Luger")
               + "\r\n" + B(11) + "Tipo di palla:  JSP\r\n"
               "\r\n" + B(11) + "Calibro in pollici :  0,355\r\n"
               "\r\n" + B(11) + "Peso palla grani :  125\r\n"
               "\r\n" + B(11) + "Velocit\xE0 in fb/s :  1150\r\n"
               "\r\n" + B(11) + "Energia in ft-lb :  367,00\r\n" + FileIndices(anglo);
}

void ArrestoReportTest::fileBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    QFETCH(QByteArray, expected);

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("report.txt"));
    // Going through WriteTextFile puts the encoding and line ends under test as they reach the
    // disk.
    QVERIFY(WriteTextFile(path, bytes.toStdString()).saved);
    QFile file(path);
    // Opened without QIODevice::Text, which would turn CR LF into LF and hide the line ends from
    // the comparison.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QCOMPARE(written, expected);
    // Equal counts of CR LF and of LF mean that no line ends in a bare LF.
    QCOMPARE(int(written.count("\r\n")), lines);
    QCOMPARE(int(written.count('\n')), lines);
    QVERIFY(written.endsWith("\r\n"));
}

void ArrestoReportTest::printout_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("lines");

    const StoppingReportTexts decimal = Computed(UnitSystem::Decimal);
    // The decimal paper also carries the inches and grains of the calculation.
    QTest::newRow("decimal")
        << int(UnitSystem::Decimal)
        << PrintHeading("9 mm Luger", "Fiocchi", "JSP")
               + QStringList{"", Q(11) + "Calibro in mm :  9",
                             "", Q(11) + "Calibro in pollici :  0,354",
                             "", Q(11) + "Peso palla grammi :  8,1",
                             "", Q(11) + "Peso palla grani :  125",
                             "", Q(11) + "Velocità in m/s :  350",
                             "", Q(11) + "Energia in Kgm :  50,59"}
               + PrintIndices(decimal);
    // The anglo-saxon paper keeps the brand and prints the entries as typed.
    QTest::newRow("anglo-saxon")
        << int(UnitSystem::AngloSaxon)
        << PrintHeading("9 mm Luger", "Fiocchi", "JSP")
               + QStringList{"", Q(11) + "Calibro in pollici :  0,355",
                             "", Q(11) + "Peso palla grani :  125",
                             "", Q(11) + "Velocità in fb/s :  1150",
                             "", Q(11) + "Energia in ft-lb :  367,00"}
               + PrintIndices(AngloComputed());
}

void ArrestoReportTest::printout()
{
    QFETCH(int, units);
    QFETCH(QStringList, lines);
    // The rows carry only the unit system, so the texts are rebuilt here; they must be the ones
    // the expected lines were built from.
    const StoppingReportTexts texts =
        UnitSystem(units) == UnitSystem::Decimal ? Computed(UnitSystem::Decimal) : AngloComputed();
    const PrintDocument document = StoppingPrintout(texts);
    QStringList printed;
    for (const std::string& line : Describe(document))
        printed << QString::fromStdString(line);
    QCOMPARE(printed, lines);
    // 14 lines of heading and 18 of indices surround 6 pairs in decimal, 14 + 12 + 18 = 44, and 4
    // pairs in anglo-saxon, 14 + 8 + 18 = 40.
    QCOMPARE(printed.size(), UnitSystem(units) == UnitSystem::Decimal ? 44 : 40);
    // No font change: every line in the printer's own font, one text or none per line.
    for (const PrintEntry& entry : document.entries) {
        // get_if gives null for any other kind of entry. QVERIFY then leaves the test, so the null
        // pointer is not followed below.
        const auto* line = std::get_if<PrintLine>(&entry);
        QVERIFY(line);
        QVERIFY(line->items.size() <= 1);
    }
}

// Runs with a QCoreApplication, so no display is needed: the printout is examined as data and
// never sent to a printer.
QTEST_GUILESS_MAIN(ArrestoReportTest)
#include "arresto_report_test.moc"
