/*
 * Drives the "arresto" window by simulated clicks and typing, then checks what it shows, saves,
 * prints and reports. init() builds a new window for a test inside an empty temporary folder made
 * current, so files saved under bare names land where file() looks for them. The tests act through
 * click(), type() and typeAndCompute(), and read back through text() and shown(), finding controls
 * by name. Messages go to two places: m_events, which tests clear to watch the order of one
 * action, and lines(), which keeps growing until cleanup(). Numbers are typed and expected with a
 * decimal comma.
 */
#include "app/widgets/box_text.h"
#include "database/cartridge_transfer.h"
#include "terminal/windows/arresto_window.h"
#include "support/read_only_folder.h"
#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Messages and window openings in the order they happen, to see that a list opens only after
// its prompt was answered.
class SequenceMessages final : public MessageService
{
public:
    explicit SequenceMessages(QStringList& events) : m_events(events) {}
    Answer show(const Message& message, Buttons buttons) override
    {
        // The event is logged before the answer is returned, so whatever the window does after the
        // answer comes later in the list.
        m_events << QString::fromStdString(Describe(Effect{message}));
        return m_recorded.show(message, buttons);
    }
    [[nodiscard]] QStringList lines() const { return m_recorded.lines(); }

private:
    // Refers to the fixture's own list, which must outlive this object. Clearing that list leaves
    // lines() untouched, because m_recorded keeps a separate record.
    QStringList& m_events;
    RecordingMessages m_recorded;
};

// The uneven blanks belong to the expected text. The comparisons are exact, so tidying them would
// fail the tests.
const QString Prompt =
    QStringLiteral("Immettere i propri dati o scegliere  un proiettile   dall'elenco");
const QString MassPrompt =
    QStringLiteral("[Informazione] Adesso digitare i dati del proiettile. (exclamation)");
const QString DecimalNotice =
    QStringLiteral(" I dati sono stati salvati sul file Stopping Power.txt");
const QString AngloNotice = QStringLiteral(" I dati sono stati salvati sul file cartucce.txt");

} // namespace

// Qt Test runs init() before and cleanup() after a test function, once per row where a matching
// _data slot supplies rows. No test therefore depends on the state another one left.
class ArrestoWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void wholeCase();
    void refusedCalculationWritesNothing();
    void bulletTypeWithoutMass();
    void listButtons_data();
    void listButtons();
    void clearData();
    void clickClears_data();
    void clickClears();
    void label19Click();
    void transfers();
    void saveIntoReadOnlyFolder();
    void printWithoutPrinter();
    void otherButtons();

private:
    QLineEdit* box(const char* name) const;
    QString text(const char* name) const;
    bool shown(const char* name) const;
    void click(const char* name);
    void type(const char* name, const QString& text);
    void typeAndCompute(const QStringList& entries, const char* bulletOption);
    void pickCartridge();
    [[nodiscard]] QByteArray file(const QString& name) const;

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previousFolder;
    // Declared ahead of m_messages, which refers to it, and m_messages ahead of m_bed, which is
    // given a pointer to it. Members are destroyed in reverse, so this order also holds if
    // cleanup() has not run.
    QStringList m_events;
    std::unique_ptr<SequenceMessages> m_messages;
    std::unique_ptr<WindowTestBed> m_bed;
    // Not owned here: the window belongs to the test bed. transfers() points it at a second window
    // after closing the first.
    QWidget* m_window = nullptr;
};

void ArrestoWindowTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // Taken before the switch below, because cleanup() has to return to it.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_folder->path()));
    m_events.clear();
    m_messages = std::make_unique<SequenceMessages>(m_events);
    m_bed = std::make_unique<WindowTestBed>(m_messages.get());
    m_bed->add("arresto", Placement::at(3150, 1725),
               [](AppContext& context) { return new ArrestoWindow(context); });
    m_bed->addStandIns({"trova", "trovapist", "aiutoarresto", "barra", "Indice"});
    // The sender lives in the bed, so the connection ends with it in cleanup() and does not pile
    // up from one test to the next.
    QObject::connect(&m_bed->windows, &WindowRegistry::windowCreated, this,
                     [this](const QString& kind) { m_events << "open " + kind; });
    m_window = m_bed->open("arresto");
    QVERIFY(m_window);
    // Opening the tested window is itself logged as an event, so the list is emptied before a test
    // starts counting.
    m_events.clear();
}

void ArrestoWindowTest::cleanup()
{
    // The bed goes first because it was given a raw pointer to the messages.
    m_bed.reset();
    m_messages.reset();
    m_window = nullptr;
    // Leave the folder before it is deleted: some systems refuse to remove a process's current
    // directory.
    QDir::setCurrent(m_previousFolder);
    m_folder.reset();
}

QLineEdit* ArrestoWindowTest::box(const char* name) const
{
    return FindControl<QLineEdit>(*m_window, name);
}

QString ArrestoWindowTest::text(const char* name) const
{
    return BoxText(FindControl(*m_window, name));
}

bool ArrestoWindowTest::shown(const char* name) const
{
    return FindControl(*m_window, name)->isVisible();
}

void ArrestoWindowTest::click(const char* name)
{
    ClickControl(*m_window, name);
}

void ArrestoWindowTest::type(const char* name, const QString& text)
{
    TypeInto(*m_window, name, text);
}

// Expects three entries: calibre, mass, velocity. The order matters, since clicking into calib
// empties peso and velo, and clicking into peso empties velo. The bullet type is chosen after the
// mass, because choosing it with no mass brings up MassPrompt.
void ArrestoWindowTest::typeAndCompute(const QStringList& entries, const char* bulletOption)
{
    type("calibind", "9 mm Luger");
    type("marca", "Fiocchi");
    type("ball", "JSP");
    type("calib", entries[0]);
    type("peso", entries[1]);
    type("velo", entries[2]);
    click(bulletOption);
    click("Command3");  // "Calcola"
}

// What the cartridge lists write, as they write it: by the controls' names.
void ArrestoWindowTest::pickCartridge()
{
    // Writes straight into the labels without a click, so none of the window's emptying on a click
    // takes place.
    SetBoxText(FindControl(*m_window, "Label39"), "0,355");
    SetBoxText(FindControl(*m_window, "Label25"), "124");
    FindControl(*m_window, "Label40")->show();
}

QByteArray ArrestoWindowTest::file(const QString& name) const
{
    QFile saved(QDir(m_folder->path()).filePath(name));
    // An unreadable file gives a marker instead of an empty array, so a file that was not written
    // cannot pass for an empty one.
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray("(missing)");
}

void ArrestoWindowTest::startUp()
{
    QCOMPARE(m_window->windowTitle(), "Potere d'arresto");
    QCOMPARE(m_window->size(), QSize(618, 519));
    // Both are checked at once because they answer different questions: Option1 is the bullet
    // type, Option6 the decimal system.
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option1")->isChecked());
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option6")->isChecked());
    QCOMPARE(text("coef"), "0,9");
    QCOMPARE(text("indic"), Prompt);
    QCOMPARE(text("Label17"), "Unità di misura in uso: decimale");
    QCOMPARE(QStringList({text("label12"), text("Label13"), text("Label14"), text("Label18")}),
             QStringList({" grammi", " mm", " m/s", "  Kgm"}));
    QCOMPARE(text("Label40"), "    Pollici                       Grani");
    for (const char* hidden : {"Label40", "Label21", "Image3", "coef", "pesograni", "Palla"})
        QVERIFY2(!shown(hidden), hidden);
    for (const char* enabled : {"Command11", "Command9", "rsp", "stp", "cav"})
        QVERIFY2(FindControl(*m_window, enabled)->isEnabled(), enabled);
    // isVisible() is false for every child of an unshown window. One visible control proves that
    // the hidden ones above are hidden by themselves.
    QVERIFY(shown("Image1"));
}

void ArrestoWindowTest::wholeCase()
{
    // By hand: 9 / 25.4 gives 0,354 inches, 8.1 g is 125 grains, and 0.0081 * 350 * 350 / 2 =
    // 496.125 J, which divided by 9.80665 is 50,59 kgm.
    typeAndCompute({"9", "8,1", "350"}, "Option4");  // "JSP"
    QCOMPARE(m_messages->lines(), QStringList());
    QCOMPARE(QStringList({text("rsp"), text("stp"), text("tko"), text("cav"), text("en"),
                          text("Palla"), text("pesograni"), text("coef")}),
             QStringList({"39,29", "30,05", "7,29", "15,32", "50,59", "0,354", "125", "1,25"}));

    // Another bullet type rewrites the R.S.P. alone.
    click("Option1");  // "FMJ RN"
    // The option recalculates at once, without "Calcola". The index follows the coefficient: 39.29
    // * 0.9 / 1.25 = 28.29.
    QCOMPARE(text("rsp"), "28,29");
    QCOMPARE(text("stp"), "30,05");
    QCOMPARE(text("coef"), "0,9");

    click("Command6");  // "Salva su file"
    QCOMPARE(m_messages->lines(), QStringList());
    const QByteArray decimalFile = file("Stopping Power.txt");
    // QCOMPARE wants both sides of one type, hence the int(). Counting CR LF pairs also fixes the
    // line ending on every platform.
    QCOMPARE(int(decimalFile.count("\r\n")), 40);
    // The file is read as raw bytes, where the accented letter is the single byte E0 and not a
    // UTF-8 pair. The leading line break and eleven blanks pin the text to the start of its line.
    QVERIFY(decimalFile.contains("\r\n" + QByteArray(11, ' ')
                                 + "Velocit\xE0 in m/s :  350\r\n"));
    QVERIFY(decimalFile.contains("\r\n" + QByteArray(11, ' ') + "R.S.P.:  28,29"
                                 + QByteArray(5, ' ')
                                 + "Relative Stopping Power Formula di Hatscher\r\n"));
    QVERIFY(decimalFile.contains("Marca proiettile :Fiocchi\r\n"));
    QCOMPARE(text("Label21"), DecimalNotice);
    QVERIFY(shown("Label21") && shown("Image3"));

    click("Command5");  // "Stampa dati"
    QStringList printed = m_bed->printer.lastDocument();
    // A failed QCOMPARE leaves the function, so this check also guards the fixed indexes below. A
    // line added higher up in the printout shifts them.
    QCOMPARE(int(printed.size()), 44);
    QCOMPARE(printed[17], QString(11, ' ') + "Calibro in pollici :  0,354");
    QCOMPARE(printed[21], QString(11, ' ') + "Peso palla grani :  125");

    // The anglo-saxon system empties the data and relabels the units; the notice stays.
    click("Option7");
    QCOMPARE(QStringList({text("calibind"), text("calib"), text("peso"), text("velo"),
                          text("rsp"), text("en")}),
             QStringList({"", "", "", "", "", ""}));
    QCOMPARE(QStringList({text("label12"), text("Label13"), text("Label14"), text("Label18")}),
             QStringList({"  grani", "inch", " fb/s", "  ft-lb"}));
    // The wording drops the invitation to pick from the list, in step with the two list buttons
    // being disabled.
    QCOMPARE(text("indic"), "Immettere i propri dati");
    QCOMPARE(text("Label17"), "Unità di misura in uso: anglosassone");
    QVERIFY(!FindControl(*m_window, "Command11")->isEnabled());
    QVERIFY(!FindControl(*m_window, "Command9")->isEnabled());
    QVERIFY(shown("Label21"));
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option1")->isChecked());

    // Nearly the same cartridge in inches, grains and feet per second, so the indices land close
    // to the decimal ones. Energy: 125 * 1150 * 1150 / (7000 * 2 * 32.174) = 367.00 ft-lb.
    typeAndCompute({"0,355", "125", "1150"}, "Option4");
    QCOMPARE(QStringList({text("rsp"), text("stp"), text("tko"), text("cav"), text("en"),
                          text("Label19")}),
             QStringList({"39,48", "30,25", "7,31", "15,36", "367,00", "Kgm"}));
    click("Command6");
    const QByteArray angloFile = file("cartucce.txt");
    QCOMPARE(int(angloFile.count("\r\n")), 38);
    // The brand was typed, yet this file leaves it out, while the printout checked below carries
    // it.
    QVERIFY(!angloFile.contains("Marca"));
    QVERIFY(angloFile.contains("Energia in ft-lb :  367,00\r\n"));
    QCOMPARE(text("Label21"), AngloNotice);
    // The two systems save under different names, so the second save must leave the first file
    // byte for byte as it was.
    QCOMPARE(file("Stopping Power.txt"), decimalFile);
    click("Command5");
    printed = m_bed->printer.lastDocument();
    QCOMPARE(int(printed.size()), 40);
    QCOMPARE(printed[11], QString(11, ' ') + "Marca cartuccia:  Fiocchi");
    QCOMPARE(printed[19], QString(11, ' ') + "Velocità in fb/s :  1150");

    // Back to decimal: the lower-case energy unit, Label19 emptied, the lists pressable again.
    click("Option6");
    QCOMPARE(text("Label18"), "  kgm");
    QCOMPARE(text("Label19"), QString());
    QCOMPARE(text("indic"), Prompt);
    QVERIFY(FindControl(*m_window, "Command11")->isEnabled());
    QVERIFY(!shown("Label40"));
    // 0.355 / 25.4 = 0.01398, shown with three decimals. Switching the system empties the entries
    // and results but not this box.
    QCOMPARE(text("Palla"), "0,014");  // kept from the last calculation
    QCOMPARE(m_messages->lines(), QStringList());
}

void ArrestoWindowTest::refusedCalculationWritesNothing()
{
    typeAndCompute({"9", "8,1", "350"}, "Option4");
    // Zero written another way: the check has to go by the value, not by comparing the text with
    // "0".
    type("velo", "00");
    click("Command3");
    QCOMPARE(m_messages->lines(),
             QStringList{"[Manca Numero] Bisogna indicare la velocità (exclamation)"});
    // The click into velo emptied the results; a pasted negative velocity writes nothing either.
    box("velo")->setText("-350");
    // A marker to show whether the calculation writes. It reads back as "1,00" through the box's
    // format, and any result written would replace it.
    SetBoxText(FindControl(*m_window, "rsp"), "1");
    click("Command3");
    QCOMPARE(int(m_messages->lines().size()), 2);
    QCOMPARE(m_messages->lines().last(), m_messages->lines().first());
    QCOMPARE(text("rsp"), "1,00");
    // Still empty from the click into velo, whereas Palla below keeps its value because that click
    // does not touch it.
    QCOMPARE(text("en"), QString());
    QCOMPARE(text("Palla"), "0,354");
}

void ArrestoWindowTest::bulletTypeWithoutMass()
{
    // Chosen while peso is empty, which is what raises the prompt. The coefficient changes all the
    // same.
    click("Option3");  // "SWC"
    QCOMPARE(m_messages->lines(), QStringList{MassPrompt});
    QCOMPARE(text("coef"), "1,1");
    type("calib", "9");
    type("peso", "8,1");
    type("velo", "350");
    click("Command3");
    // The entries typed afterwards leave the bullet type alone, so the index uses 1.1: about 39.29
    // * 1.1 / 1.25.
    QCOMPARE(text("rsp"), "34,57");
}

void ArrestoWindowTest::listButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("rifle");
    QTest::newRow("Elenco carabina") << "Command11" << "trova" << true;
    QTest::newRow("Elenco pistola") << "Command9" << "trovapist" << false;
}

void ArrestoWindowTest::listButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, list);
    QFETCH(bool, rifle);
    // A type other than the default, so that the return to Option1 checked below is a real change.
    typeAndCompute({"9", "8,1", "350"}, "Option5");  // "Hollow P."
    pickCartridge();
    // pickCartridge() showed the heading. Hiding it again means that only the button can make it
    // visible for the rifle row.
    FindControl(*m_window, "Label40")->hide();
    // Saving brings up the notice and its picture, which the list button then has to hide.
    click("Command6");
    m_events.clear();

    click(button.toUtf8().constData());
    // The prompt of the bullet type comes first; the list opens after it is answered.
    QCOMPARE(m_events, QStringList({MassPrompt, "open " + list}));
    for (const char* emptied : {"calibind", "marca", "ball", "calib", "peso", "velo", "Palla",
                                "rsp", "stp", "tko", "cav", "en"})
        QVERIFY2(text(emptied).isEmpty(), emptied);
    QCOMPARE(text("indic"), "Dati prelevati dall'elenco");
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option1")->isChecked());
    QCOMPARE(text("coef"), "0,9");
    QVERIFY(!shown("Label21") && !shown("Image3"));
    // The rifle list greys the handgun indices and shows the inch and grain heading.
    for (const char* greyed : {"rsp", "stp", "cav"})
        QCOMPARE(FindControl(*m_window, greyed)->isEnabled(), !rifle);
    QVERIFY(FindControl(*m_window, "tko")->isEnabled());
    QCOMPARE(shown("Label40"), rifle);
    // The list button keeps the picked cartridge's labels, unlike "Cancella dati", which empties
    // Label39 and Label25.
    QCOMPARE(QStringList({text("Label39"), text("Label25"), text("pesograni")}),
             QStringList({"0,355", "124", "125"}));

    // A greyed result is still written by "Calcola".
    type("calib", "9");
    type("peso", "8,1");
    type("velo", "350");
    click("Command3");
    QCOMPARE(text("rsp"), "28,29");
}

void ArrestoWindowTest::clearData()
{
    // The rifle list greys rsp, stp and cav, so the check that they are enabled again after
    // clearing has something to prove.
    click("Command11");
    pickCartridge();
    typeAndCompute({"9", "8,1", "350"}, "Option2");  // "Lead RN"
    click("Command6");
    m_events.clear();

    click("Command2");  // "Cancella dati"
    // One prompt and no window opening. The bullet type returns to Option1 with the mass already
    // emptied, the same condition as in bulletTypeWithoutMass().
    QCOMPARE(m_events, QStringList{MassPrompt});
    for (const char* emptied : {"calibind", "marca", "ball", "calib", "peso", "velo", "Palla",
                                "rsp", "stp", "tko", "cav", "en", "Label39", "Label25"})
        QVERIFY2(text(emptied).isEmpty(), emptied);
    for (const char* hidden : {"Label40", "Label21", "Image3"})
        QVERIFY2(!shown(hidden), hidden);
    for (const char* enabled : {"rsp", "stp", "cav"})
        QVERIFY2(FindControl(*m_window, enabled)->isEnabled(), enabled);
    QCOMPARE(text("indic"), Prompt);
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option1")->isChecked());
    QCOMPARE(text("coef"), "0,9");
    // The mass in grains survives the clearing, just as it does behind the list buttons.
    QCOMPARE(text("pesograni"), "125");
}

void ArrestoWindowTest::clickClears_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QStringList>("kept");
    // Whether Label40 is still visible after the click; savedNotice tells the same of Label21 and
    // Image3.
    QTest::addColumn<bool>("listHeading");
    QTest::addColumn<bool>("savedNotice");
    // Each click empties less than the one before it; none touches the information boxes.
    QTest::newRow("calib")
        << "calib"
        << QStringList{"calib", "peso", "velo", "Palla", "rsp", "stp", "en", "tko", "cav",
                       "Label39", "Label25"}
        << QStringList{"calibind", "marca", "ball", "pesograni", "Label19"} << false << false;
    // Palla stays because it is derived from the calibre, which this click leaves in place. The
    // cartridge labels and their heading go, the saved notice does not.
    QTest::newRow("peso")
        << "peso"
        << QStringList{"peso", "velo", "rsp", "stp", "cav", "tko", "en", "Label19", "Label39",
                       "Label25"}
        << QStringList{"calib", "Palla", "calibind", "pesograni"} << false << true;
    // Velocity is the last entry, so only it, the results and Label19 go; the picked cartridge and
    // its heading remain.
    QTest::newRow("velo")
        << "velo" << QStringList{"velo", "rsp", "stp", "cav", "tko", "en", "Label19"}
        << QStringList{"calib", "peso", "Palla", "Label39", "Label25", "marca"} << true << true;
}

void ArrestoWindowTest::clickClears()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, emptied);
    QFETCH(QStringList, kept);
    QFETCH(bool, listHeading);
    QFETCH(bool, savedNotice);
    typeAndCompute({"9", "8,1", "350"}, "Option4");
    // Must follow typeAndCompute(), whose clicks into calib and peso would empty these labels and
    // hide the heading.
    pickCartridge();
    // Filled by hand so that both outcomes can be told apart: the calib row expects it kept, the
    // other two expect it emptied.
    SetBoxText(FindControl(*m_window, "Label19"), "Kgm");
    click("Command6");

    click(entry.toUtf8().constData());
    for (const QString& name : emptied)
        QVERIFY2(text(name.toUtf8().constData()).isEmpty(), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(!text(name.toUtf8().constData()).isEmpty(), qPrintable(name));
    QCOMPARE(shown("Label40"), listHeading);
    QCOMPARE(shown("Label21"), savedNotice);
    QCOMPARE(shown("Image3"), savedNotice);
    QCOMPARE(text("indic"), " Dati personalizzati");
    // Clicking an entry keeps the chosen bullet type, whereas the list buttons and "Cancella dati"
    // return to Option1.
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option4")->isChecked());
}

// Label19 lies under the frame's edge but for its first column of pixels.
void ArrestoWindowTest::label19Click()
{
    QWidget* label19 = FindControl(*m_window, "Label19");
    // Makes sure exactly one column lies inside the parent, which is why the clicks below aim at x
    // = 0.
    QCOMPARE(label19->parentWidget()->width() - label19->x(), 1);
    SetBoxText(label19, "Kgm");
    QTest::mouseClick(label19, Qt::LeftButton, {}, QPoint(0, 5));
    QCOMPARE(text("Label19"), "Kgm");
    // A click reformats a number with a thousands point and two decimals, while the unit text
    // above came through unchanged.
    SetBoxText(label19, "1234,5");
    QTest::mouseClick(label19, Qt::LeftButton, {}, QPoint(0, 5));
    QCOMPARE(text("Label19"), "1.234,50");
}

// The lists write metric texts whatever the system, into a window that may not be open yet.
void ArrestoWindowTest::transfers()
{
    const CartridgeRecord pistol{"9 mm Luger", "Fiocchi", "JHP", "0,355", "124", "1150", "1050",
                                 "990", "940"};
    // The window is put in the anglo-saxon system first, to show that the transfer does not follow
    // it.
    click("Option7");
    typeAndCompute({"0,355", "125", "1150"}, "Option4");
    ApplyEffects(*m_window, database::CartridgeWrites("arresto", pistol,
                                                      database::CartridgeList::Pistol),
                 *m_messages);
    // The entries are converted: 0.355 * 25.4 = 9.017 mm, 124 * 0.064798 = 8.034952 g, 1150 *
    // 0.3048 = 350.52 m/s. Label39 and Label25 keep the inches and grains of the record.
    QCOMPARE(QStringList({text("calibind"), text("marca"), text("ball"), text("calib"),
                          text("peso"), text("velo"), text("Label39"), text("Label25")}),
             QStringList({"9 mm Luger", "Fiocchi", "JHP", "9,017", "8,034952", "350,52",
                          "0,355", "124"}));
    QVERIFY(shown("Label40"));
    QCOMPARE(text("indic"), " Dati personalizzati");
    QCOMPARE(text("Label13"), "inch");
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option7")->isChecked());
    QVERIFY(FindControl<QRadioButton>(*m_window, "Option4")->isChecked());
    // Still the result of the typed entries: a transfer fills the boxes without calculating or
    // emptying results.
    QCOMPARE(text("rsp"), "39,48");

    // Into a closed window: created unseen, it shows the cartridge when opened.
    m_bed->windows.close("arresto");
    // get() creates the window without showing it. m_window still names the closed one, so the
    // writes must go through this pointer.
    QWidget* unseen = m_bed->windows.get("arresto");
    const CartridgeRecord rifle{".357 Magnum", "Norma", "SP", "0,357", "158", "1235", "1104",
                                "1015", "959"};
    ApplyEffects(*unseen, database::CartridgeWrites("arresto", rifle,
                                                    database::CartridgeList::Rifle),
                 *m_messages);
    m_window = m_bed->windows.open("arresto");
    // Opening has to show the same widget. A second one would come up without the cartridge
    // written before.
    QCOMPARE(m_window, unseen);
    QCOMPARE(text("calib"), "9,0678");
    // Nobody has clicked an entry in this window, so the opening prompt is still there, unlike in
    // the first half of the test.
    QCOMPARE(text("indic"), Prompt);
    // Checked only after opening, because isVisible() is false while the window itself is unseen.
    QVERIFY(shown("Label40"));

    // A diameter pick writes the designation and the calibre alone.
    ApplyEffects(*m_window, database::DiameterWrites("arresto", {"9 mm Para", "9,02"}),
                 *m_messages);
    QCOMPARE(QStringList({text("calibind"), text("calib"), text("marca"), text("peso"),
                          text("Label39")}),
             QStringList({"9 mm Para", "9,02", "Norma", "10,238084", "0,357"}));
    QCOMPARE(m_messages->lines(), QStringList());
}

void ArrestoWindowTest::saveIntoReadOnlyFolder()
{
    typeAndCompute({"9", "8,1", "350"}, "Option4");
    click("Command6");
    const QByteArray earlier = file("Stopping Power.txt");
    QVERIFY(shown("Label21"));
    // A different velocity gives different results, so an unchanged file at the end proves that
    // nothing was written over it.
    type("velo", "400");
    click("Command3");
    {
        // Held in its own block, so the object lives for this one save and is gone before the
        // checks and cleanup().
        const ReadOnlyFolder readOnly(m_folder->path());
        if (!readOnly.usable())
            QSKIP("this process can write into any folder");
        click("Command6");
    }
    const QString path = QDir(m_folder->path()).filePath("Stopping Power.txt");
    // The reason comes from strerror() in place of fixed words, because its text differs between
    // systems and languages.
    QCOMPARE(m_messages->lines(),
             QStringList{"[Salvataggio] Impossibile salvare il file \"" + path + "\": "
                         + QString::fromLocal8Bit(std::strerror(EACCES)) + ". (exclamation)"});
    QCOMPARE(file("Stopping Power.txt"), earlier);
    // The notice from the first save was still up, since a click into velo keeps it. The failed
    // save is what takes it down.
    QVERIFY(!shown("Label21") && !shown("Image3"));
}

void ArrestoWindowTest::printWithoutPrinter()
{
    typeAndCompute({"9", "8,1", "350"}, "Option4");
    m_bed->printer.available = false;
    click("Command5");
    QCOMPARE(m_messages->lines(),
             QStringList{"[Stampa] Impossibile stampare: nessuna stampante predefinita è "
                         "installata. (exclamation)"});
    click("Command4");  // "Stampa schermata"
    // lines() keeps the earlier refusal, so two means the screen print was refused as well.
    QCOMPARE(int(m_messages->lines().size()), 2);
    m_bed->printer.available = true;
    click("Command4");
    // Exactly one image: the refused attempt must not have left one behind.
    QCOMPARE(m_bed->printer.images.size(), std::size_t(1));
}

void ArrestoWindowTest::otherButtons()
{
    // Opened beforehand so that its absence after the click shows it was closed, not that it was
    // never there.
    m_bed->windows.open("Indice");
    click("Command8");  // "Apri barra": the bar, and the main menu goes
    QVERIFY(m_bed->windows.find("barra"));
    QVERIFY(!m_bed->windows.find("Indice"));
    click("Image2");
    QVERIFY(m_bed->windows.find("aiutoarresto"));
    // Opening the help leaves the tested window open, which the last click needs.
    QVERIFY(m_bed->windows.find("arresto"));
    click("Command1");  // "Esci"
    // m_window is not used after this point; cleanup() merely resets it.
    QVERIFY(!m_bed->windows.find("arresto"));
}

// Supplies main() with the application object that widgets need. The .moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ArrestoWindowTest)
#include "arresto_window_test.moc"
