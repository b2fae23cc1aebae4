/*
 * Drives the trajectory window the way a user does and compares what leaves it: the
 * Traiettoria.xls file, the clipboard text, the printed document and the notices shown. Each test
 * opens a new window from a WindowTestBed, with a temporary folder as the current folder, because
 * the saved file is looked for there. The rifle case is typed and computed first, then the save
 * and print buttons are clicked. Messages and printed documents are read back from the bed.
 */
#include "app/widgets/result_grid.h"
#include "ballistics/windows/traiettoria_window.h"
#include "support/read_only_folder.h"
#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

// "SalvaTabella" and "Stampa Tabella" of the trajectory window, after a table typed and computed
// as a user does it.
class TraiettoriaOutputTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveAndPrintWholeCase();
    void saveAfterClearing();
    void saveIntoReadOnlyFolder();
    void printWithoutPrinter();

private:
    QWidget* control(const char* name) const;
    QLabel* label(const char* name) const;
    ResultGrid* grid() const;
    void click(const char* name);
    void type(const char* name, const QString& text);
    void typeAndComputeRifleCase();
    [[nodiscard]] QByteArray savedFile() const;

    // Declared before m_bed, so that on destruction the bed goes first and the folder last, the
    // order cleanup() follows too.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previousFolder;
    std::unique_ptr<WindowTestBed> m_bed;
    QWidget* m_window = nullptr;
};

namespace {

QByteArray B(int count)
{
    return QByteArray(count, ' ');
}

QString Q(int count)
{
    return QString(count, QLatin1Char(' '));
}

// The heading row as Latin-1 bytes, where \xE0 is the accented a. The blank after it ends the
// escape; a hex digit there would be read as part of it. Eleven headings are joined by ten tabs.
const QByteArray HeadingBytes =
    "  Distanza in metri\t  Caduta in cm\t  Velocit\xE0 in m/s\t  Velocit\xE0 in f/s\t"
    "  Energia in Kgm\t  Energia in Joule\t Tempo di volo in sec.\t Scarto di mira in cm\t"
    " Dev.laterale vento in cm\t  Scarto ang.sito cm\t Dist.azz. ang.sito m";

const QString SavedStatus = QStringLiteral("La tabella è stata salvata nel file: Traiettoria.xls");
const QString PrintedStatus = QStringLiteral("La tabella è stata inviata alla stampante");

} // namespace

// The current folder is switched before the window opens, so that a save lands in m_folder, where
// savedFile() reads it.
void TraiettoriaOutputTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder->path()));
    m_bed = std::make_unique<WindowTestBed>();
    m_bed->add("Traiettoria", Placement::at(1635, 315),
               [](AppContext& context) { return new TraiettoriaWindow(context); });
    m_window = m_bed->open("Traiettoria");
    QVERIFY(m_window);
}

// Undoes init() in reverse: the window goes first, then the working folder is put back, and the
// temporary folder is removed last, since some systems refuse to delete a process's current
// folder.
void TraiettoriaOutputTest::cleanup()
{
    m_bed.reset();
    m_window = nullptr;
    QDir::setCurrent(m_previousFolder);
    m_folder.reset();
}

QWidget* TraiettoriaOutputTest::control(const char* name) const
{
    return FindControl(*m_window, name);
}

QLabel* TraiettoriaOutputTest::label(const char* name) const
{
    return qobject_cast<QLabel*>(control(name));
}

ResultGrid* TraiettoriaOutputTest::grid() const
{
    return qobject_cast<ResultGrid*>(control("griglia"));
}

void TraiettoriaOutputTest::click(const char* name)
{
    ClickControl(*m_window, name);
}

void TraiettoriaOutputTest::type(const char* name, const QString& text)
{
    TypeInto(*m_window, name, text);
}

// The order matters: a click into calib empties the weight, the velocities and the table entries,
// so calib comes before them. A click into velfini empties the coefficients, so it has to precede
// Command2, and Command4 refuses to run until Command2 has filled them.
void TraiettoriaOutputTest::typeAndComputeRifleCase()
{
    type("calibind", ".308 Win.");
    type("marca", "Norma");
    type("ball", "Oryx");
    type("calib", "7,82");
    type("peso", "10");
    type("velini", "850");
    type("velfini", "780");
    type("tratto", "100");
    type("distmax", "300");
    type("azzera", "100");
    type("intervallo", "25");
    type("velvento", "5");
    type("altottica", "40");
    type("angolo", "30");
    click("Command2");  // "Calcola Coeff."
    click("Command4");  // "Calcola Traiettoria"
    QCOMPARE(m_bed->messages.lines(), QStringList());
}

// A file that cannot be opened gives "(missing)", so a failed comparison tells no file from an
// empty one.
QByteArray TraiettoriaOutputTest::savedFile() const
{
    QFile file(QDir(m_folder->path()).filePath(QStringLiteral("Traiettoria.xls")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void TraiettoriaOutputTest::saveAndPrintWholeCase()
{
    typeAndComputeRifleCase();
    click("Command10");  // "SalvaTabella"
    QCOMPARE(m_bed->messages.lines(), QStringList());
    QCOMPARE(label("Label27")->text(), SavedStatus);
    QVERIFY(control("Image3")->isVisible());
    QVERIFY(!control("Image4")->isVisible());

    // The whole grid is selected, and its text is on the clipboard and in the file.
    const QString clip = grid()->selectionText();
    // Carriage returns stand between rows, not after the last: one heading, 13 rows from 0 to 300
    // m by 25 and one spare row make 15 rows and 14 separators.
    QCOMPARE(clip.count('\r'), 14);
    QCOMPARE(QGuiApplication::clipboard()->text(), clip);
    // Inches and grains follow from the metric entries: 7,82 mm / 25,4 is 0,3079, shown as 0,308,
    // and 10 g is about 154,3 grains, shown as 154. These lines end in CR LF, while the grid rows
    // are parted by a bare CR.
    const QByteArray header =
        B(67) + "CALCOLO DELLA TRAIETTORIA DEL PROIETTILE: .308 Win.\r\n"
        + B(11) + "DATI DEL PROIETTILE\r\n"
        "\r\n"
        "     Marca cartuccia:  Norma\r\n"
        "     Tipo di palla:  Oryx\r\n"
        "     Diametro in mm:  7,82  (Pollici 0,308)\r\n"
        "     Peso palla grammi:  10  ( Grani  154)\r\n"
        "     Coefficente aeredinamico (CX):0,2965    Coefficente balistico (CB):0,379    "
        "Angolo di sito gradi:30\r\n"
        "\r\n";
    const QByteArray file = savedFile();
    QCOMPARE(file, header + clip.toLatin1() + "\r\n");
    // The 0 m row can be worked out by hand: 0,5 x 0,010 kg x 850 squared gives 3.612,5 J, and the
    // sight height of 40 appears as - 4,00 cm.
    QVERIFY(file.contains(HeadingBytes + "\r 0\t 0,00\t 850,0\t 2.788,7\t 368,4\t 3.612,5\t 0,000\t"
                                         "- 4,00\t 0,00\t-4,0\t 0\r"));
    // A second save leaves the same file.
    click("Command10");
    QCOMPARE(savedFile(), file);

    click("Command7");  // "Stampa Tabella"
    QCOMPARE(m_bed->messages.lines(), QStringList());
    QCOMPARE(label("Label27")->text(), PrintedStatus);
    QVERIFY(control("Image4")->isVisible());
    QVERIFY(!control("Image3")->isVisible());
    const QStringList printed = m_bed->printer.lastDocument();
    // The printed wording is close to the file's but not equal: two blanks before .308, three
    // before 0,308, a colon after Grani and other indents. The two expectations cannot share one
    // text.
    QCOMPARE(printed.mid(0, 11),
             (QStringList{"", "", Q(39) + "CALCOLO DELLA TRAIETTORIA DEL PROIETTILE:  .308 Win.",
                          "{font Times New Roman, bold off, 10}", "",
                          Q(11) + "Marca cartuccia:  Norma", Q(11) + "Tipo di palla:  Oryx",
                          Q(11) + "Diametro in mm:  7,82  (Pollici   0,308)",
                          Q(11) + "Peso palla grammi:  10  ( Grani:  154)",
                          Q(11) + "Coefficente aeredinamico (CX):0,2965    Coefficente balistico "
                                  "(CB):0,379    Angolo di sito gradi:30",
                          ""}));
    // 300 m by 25: the rows of 0 to 300 m, not the spare row, and no site-angle zero distance.
    const QStringList rows = printed.filter(QRegularExpression("^\\{tab 8\\}[ -]?\\d"));
    // 300 / 25 is 12 steps, plus the row at 0 m. The filter wants a digit after the tab mark, with
    // at most one blank or minus between, which leaves heading lines out.
    QCOMPARE(rows.size(), 13);
    QCOMPARE(rows.first(), "{tab 8} 0{zone} 0,00{zone} 850,0{zone} 2.788,7{zone} 368,4{zone}"
                           " 3.612,5{zone} 0,000{zone}- 4,00{zone} 0,00{zone}-4,0");
    QVERIFY(rows.last().startsWith("{tab 8} 300{zone}"));
    QCOMPARE(printed.last(), Q(8) + "La distanza di azzeramento ottimale è di metri: 168,78");
    QCOMPARE(printed.size(), 16 + 13 + 2);

    // Printing twice gives the same document.
    click("Command7");
    QCOMPARE(m_bed->printer.documents.size(), std::size_t(2));
    QVERIFY(m_bed->printer.documents[0] == m_bed->printer.documents[1]);
}

// Clearing keeps the inches and grains of the last coefficient step and cuts the grid to 15 rows.
void TraiettoriaOutputTest::saveAfterClearing()
{
    typeAndComputeRifleCase();
    click("Command1");  // "Cancella dati"
    click("Command10");
    // An empty row is a separator and the ten tabs between eleven empty cells; 14 of them and the
    // heading make 15 rows.
    QByteArray emptyRows;
    for (int row = 0; row < 14; ++row)
        emptyRows += "\r\t\t\t\t\t\t\t\t\t\t";
    QCOMPARE(savedFile(),
             B(67) + "CALCOLO DELLA TRAIETTORIA DEL PROIETTILE: \r\n"
                 + B(11) + "DATI DEL PROIETTILE\r\n"
                 "\r\n"
                 "     Marca cartuccia:  \r\n"
                 "     Tipo di palla:  \r\n"
                 "     Diametro in mm:    (Pollici 0,308)\r\n"
                 "     Peso palla grammi:    ( Grani  154)\r\n"
                 "     Coefficente aeredinamico (CX):    Coefficente balistico (CB):    "
                 "Angolo di sito gradi:0\r\n"
                 "\r\n"
                 + HeadingBytes + emptyRows + "\r\n");
    QCOMPARE(label("Label27")->text(), SavedStatus);
}

// The earlier file stays, the box names the file and the reason, and no notice says "saved".
void TraiettoriaOutputTest::saveIntoReadOnlyFolder()
{
    typeAndComputeRifleCase();
    const QString path = QDir(m_folder->path()).filePath(QStringLiteral("Traiettoria.xls"));
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("tabella di prima\r\n");
    }
    click("Command7");  // a printed notice from before must go too
    QCOMPARE(label("Label27")->text(), PrintedStatus);
    {
        // The guard covers just the one save. A process that ignores folder permissions, such as
        // one run as root, would save without an error, so the test is skipped there.
        const ReadOnlyFolder readOnly(m_folder->path());
        if (!readOnly.usable())
            QSKIP("this process can write into any folder");
        click("Command10");
    }
    // The reason comes from strerror at run time, because its wording varies with the C library
    // and the language.
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Salvataggio] Impossibile salvare il file \"" + path + "\": "
                         + QString::fromLocal8Bit(std::strerror(EACCES)) + ". (exclamation)"});
    QCOMPARE(savedFile(), QByteArray("tabella di prima\r\n"));
    QCOMPARE(label("Label27")->text(), QString());
    QVERIFY(!control("Image3")->isVisible());
    QVERIFY(!control("Image4")->isVisible());
}

// A save comes first so that its notice and picture are showing; the empty label and hidden
// pictures at the end then prove that the refused print removed them.
void TraiettoriaOutputTest::printWithoutPrinter()
{
    typeAndComputeRifleCase();
    click("Command10");
    m_bed->printer.available = false;
    click("Command7");
    QCOMPARE(m_bed->messages.lines(),
             QStringList{"[Stampa] Impossibile stampare: nessuna stampante predefinita è "
                         "installata. (exclamation)"});
    QVERIFY(m_bed->printer.documents.empty());
    QCOMPARE(label("Label27")->text(), QString());
    QVERIFY(!control("Image3")->isVisible());
    QVERIFY(!control("Image4")->isVisible());
}

QTEST_MAIN(TraiettoriaOutputTest)
#include "traiettoria_output_test.moc"
