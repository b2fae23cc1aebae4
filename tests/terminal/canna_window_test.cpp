/*
 * Drives the barrel-length window with simulated typing and clicks and reads its texts back, so a
 * case runs through entry boxes, button, calculation and result boxes as it would for a user. A
 * fresh fixture is built before every test row and dropped after it, so no row inherits entries,
 * units or recorded messages. A typed case fills the five entries and clicks Command2; the six
 * results are then read in the order the expected lists use. The transfer tests write a cartridge
 * record through effects instead, once into a closed window and once with the other unit system
 * chosen.
 */
#include "app/widgets/box_text.h"
#include "app/widgets/entry_box.h"
#include "database/cartridge_transfer.h"
#include "terminal/windows/canna_window.h"
#include "terminal_fixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// typeCase pairs these names by index with the texts of a case, so a change of order here would
// put the numbers into the wrong boxes.
const char* const Entries[] = {"ca", "m", "vf", "mc", "pc"};
// Serves the loops that want the boxes empty or read-only, where order does not matter. The
// expected values follow the order in results() instead.
const char* const Results[] = {"vv", "vn", "enenota", "enenuova", "difene", "difvelo"};
// The expected unit lists are compared with this order position by position, so a label moved here
// needs its unit moved in startUp and in both rows of wholeCase_data.
const char* const UnitLabels[] = {"Label2", "Label4", "Label7", "Label9", "Label11",
                                  "Label17", "Label18", "Label22", "Label19"};

} // namespace

class CannaWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void wholeCase_data();
    void wholeCase();
    void checksChangeNothing();
    void longestBarrel();
    void clicks_data();
    void clicks();
    void clearAndSwitch_data();
    void clearAndSwitch();
    void rifleTransferIntoClosedWindow();
    void transferInAngloSaxonMode();
    void otherButtons();

private:
    void transfer(QWidget& window);
    [[nodiscard]] QStringList results() const;
    void typeCase(const QStringList& entries);
    void showCartridge();
    // Lives from init to cleanup. The helpers use it without a check, so they work only inside a
    // running test.
    std::unique_ptr<TerminalFixture> m_f;
};

void CannaWindowTest::init()
{
    m_f = std::make_unique<TerminalFixture>(
        "canna", [](AppContext& context) { return new CannaWindow(context); });
}

// Qt Test calls this after each row, also after a failed one, so the window and its registry are
// gone before init builds the next pair.
void CannaWindowTest::cleanup()
{
    m_f.reset();
}

// Puts vn between the two energies, unlike Results, and the expected lists of the tests are
// written in this order. An empty box yields an empty string, so a cleared window equals a list of
// six empty texts.
QStringList CannaWindowTest::results() const
{
    return m_f->texts({"vv", "enenota", "vn", "enenuova", "difene", "difvelo"});
}

// Needs at least five texts in the order of Entries, in the notation of the unit system chosen at
// that moment. It does not look at the messages, so a caller that expects success has to compare
// them itself.
void CannaWindowTest::typeCase(const QStringList& entries)
{
    for (int i = 0; i < 5; ++i)
        m_f->type(Entries[i], entries[i]);
    m_f->click("Command2");
}

// What the rifle list leaves in the window.
void CannaWindowTest::showCartridge()
{
    // The labels are set directly, without a transfer, so entries and results stay untouched and a
    // later click shows by itself what it clears.
    FindControl(*m_f->window, "Label23")->show();
    m_f->window->findChild<QLabel*>("Label24")->setText(".308 Win.");
    m_f->window->findChild<QLabel*>("Label25")->setText("Esempio");
    m_f->window->findChild<QLabel*>("Label26")->setText("Spitzer");
}

void CannaWindowTest::startUp()
{
    QWidget& window = *m_f->window;
    QCOMPARE(window.windowTitle(), "Variazione velocità");
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(m_f->text("Label6"), QString(8, ' ') +
                                      "Calcolo della variazione della velocità ed energia in "
                                      "funzione della lunghezza della canna");
    QCOMPARE(m_f->text("Label12"), "Unità di misura in uso: decimale");
    QVERIFY(FindControl<QRadioButton>(window, "Option1")->isChecked());
    QStringList units;
    for (const char* name : UnitLabels)
        units << m_f->text(name);
    // The two energy captions open with a leading blank, which a unit switch drops. That
    // difference lets wholeCase tell a switched window from one that still shows its opening
    // texts.
    QCOMPARE(units,
             (QStringList{"mm", "grammi", "m/s", "mm", "mm", " Kgm", " Kgm", "m/s", "m/s"}));
    QCOMPARE(m_f->text("Label21"), "Velociità in canna nota");
    QCOMPARE(m_f->text("Label23"), "Cartuccia selezionata dall'elenco carabina");
    // The heading has its text from the start and is merely hidden; a transfer has to show it, and
    // a clear has to hide it again.
    QVERIFY(!FindControl(window, "Label23")->isVisible());
    QCOMPARE(m_f->text("po"), "1");
    QVERIFY(!FindControl(window, "po")->isVisible());
    for (const char* name : Entries) {
        // The name goes along as the failure message, because the loop alone would not tell which
        // box was filled.
        QVERIFY2(m_f->text(name).isEmpty(), name);
        QCOMPARE(FindControl<EntryBox>(window, name)->keyRule(), EntryBox::NumericKeyFilter);
    }
    for (const char* name : Results) {
        QVERIFY2(m_f->text(name).isEmpty(), name);
        QVERIFY2(FindControl<QLineEdit>(window, name)->isReadOnly(), name);
    }
    QCOMPARE(FindControl(window, "pc")->toolTip(),
             "Valori massimi indicativi: per carabina 66 cm per arma corta  20 cm");
    QCOMPARE(FindControl(window, "Image2")->toolTip(), "Cliccare per informazioni");
}

void CannaWindowTest::wholeCase_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("units");
    // The two percentages have different bases. The energy falls from 332,54 to 303,56, and -28,98
    // over the first value is -8,71 %. The velocity falls from 820 to 783,46, and -36,54 over the
    // second value is -4,66 %.
    QTest::newRow("decimal, after a switch back")
        << "Option1" << QStringList{"7,62", "9,7", "820", "600", "500"} << "decimale"
        << QStringList{"820", "332,54", "783,46", "303,56", "-8,71", "-4,66"}
        << QStringList{"mm", "grammi", "m/s", "mm", "mm", "Kgm", "Kgm", "m/s", "m/s"};
    // The lengths 24 and 20 have the same ratio of 1,2 as 600 and 500, so both percentages match
    // the decimal row. Energies carry a thousands dot here, as in 2.610,72, while velocities such
    // as 2800 do not.
    QTest::newRow("anglo-saxon") << "Option2" << QStringList{"0,308", "150", "2800", "24", "20"}
                                 << "anglosassone"
                                 << QStringList{"2800", "2.610,72", "2675,24", "2.383,25",
                                                "-8,71", "-4,66"}
                                 << QStringList{"inch", "grani", "fps", "inch", "inch", "ft-lb",
                                                "ft-lb", "fps", "fps"};
}

void CannaWindowTest::wholeCase()
{
    QFETCH(QString, option);
    QFETCH(QStringList, entries);
    QFETCH(QString, banner);
    QFETCH(QStringList, results);
    QFETCH(QStringList, units);
    // Option1 is already chosen when the window opens, so the test leaves it first. Without this
    // step the click below would change nothing and the opening captions would stay, with their
    // blanks.
    if (option == "Option1")
        m_f->click("Option2");
    m_f->click(qPrintable(option));
    // The switch writes the banner without the blank after the colon.
    QCOMPARE(m_f->text("Label12"), "Unità di misura in uso:" + banner);
    QStringList shownUnits;
    for (const char* name : UnitLabels)
        shownUnits << m_f->text(name);
    QCOMPARE(shownUnits, units);
    typeCase(entries);
    QCOMPARE(m_f->messages.lines(), QStringList());
    // The calculation writes the banner anew, this time with the blank after the colon, so the
    // same text differs before and after Command2.
    QCOMPARE(m_f->text("Label12"), "Unità di misura in uso: " + banner);
    // The fetched local list hides the method of the same name, so the call needs this->.
    QCOMPARE(this->results(), results);
    // Entries typed afterwards leave the results.
    QTest::keyClicks(FindControl(*m_f->window, "pc"), "0");
    QCOMPARE(this->results(), results);
}

void CannaWindowTest::checksChangeNothing()
{
    typeCase({"7,62", "9,7", "820", "600", "500"});
    const QStringList before = results();
    // A click into this box empties it and leaves the results standing, so the old figures are
    // still there when the check fails.
    m_f->click("vf");
    // Zero counts as a missing velocity, even when written as "0,0". The refused text stays in the
    // box and the six results keep their old values.
    QTest::keyClicks(FindControl(*m_f->window, "vf"), "0,0");
    m_f->click("Command2");
    QCOMPARE(m_f->messages.lines(), QStringList{"[Manca Numero] Bisogna indicare la velocità "
                                                "iniziale. (exclamation)"});
    QCOMPARE(results(), before);
    QCOMPARE(m_f->texts({"ca", "m", "vf", "mc", "pc"}),
             (QStringList{"7,62", "9,7", "0,0", "600", "500"}));
}

void CannaWindowTest::longestBarrel()
{
    // The limit lies between this value and the 900 tried below: 900,5 is refused, while 900 is
    // still calculated. A refusal empties the offending box alone and writes no result.
    typeCase({"7,62", "9,7", "820", "600", "900,5"});
    QCOMPARE(m_f->messages.lines(),
             QStringList{"[Attenzione valore eccessivo per un calcolo realistico] " +
                         QString(12, ' ') + "Lunghezza canna eccessiva. (exclamation)"});
    QCOMPARE(m_f->texts({"ca", "m", "vf", "mc", "pc"}),
             (QStringList{"7,62", "9,7", "820", "600", ""}));
    QCOMPARE(m_f->text("vn"), QString());
    // The recorder keeps earlier messages, so without this the empty list expected after the
    // second attempt would still hold the first warning.
    m_f->messages.shown.clear();
    m_f->type("pc", "900");
    m_f->click("Command2");
    QCOMPARE(m_f->messages.lines(), QStringList());
    QCOMPARE(m_f->text("vn"), "907,48");
}

void CannaWindowTest::clicks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("kept");  // the entries that stay, in their order
    QTest::addColumn<bool>("resultsStay");
    // The five boxes fall into three groups. A click into ca empties all entries and the results;
    // m and vf empty just themselves and keep the results; mc and pc empty the results too, and mc
    // takes pc with it.
    QTest::newRow("ca") << "ca" << QStringList{"", "", "", "", ""} << false;
    QTest::newRow("m") << "m" << QStringList{"7,62", "", "820", "600", "500"} << true;
    QTest::newRow("vf") << "vf" << QStringList{"7,62", "9,7", "", "600", "500"} << true;
    QTest::newRow("mc") << "mc" << QStringList{"7,62", "9,7", "820", "", ""} << false;
    QTest::newRow("pc") << "pc" << QStringList{"7,62", "9,7", "820", "600", ""} << false;
}

void CannaWindowTest::clicks()
{
    QFETCH(QString, box);
    QFETCH(QStringList, kept);
    QFETCH(bool, resultsStay);
    showCartridge();
    // The case is typed after the cartridge is shown, so the labels checked at the end have lived
    // through typing, calculation and the click under test.
    typeCase({"7,62", "9,7", "820", "600", "500"});
    const QStringList before = results();
    m_f->click(qPrintable(box));
    QCOMPARE(m_f->texts({"ca", "m", "vf", "mc", "pc"}), kept);
    QCOMPARE(results(), resultsStay ? before : QStringList(6, QString()));
    // The cartridge of a transfer stays shown.
    QVERIFY(FindControl(*m_f->window, "Label23")->isVisible());
    QCOMPARE(m_f->texts({"Label24", "Label25", "Label26"}),
             (QStringList{".308 Win.", "Esempio", "Spitzer"}));
}

void CannaWindowTest::clearAndSwitch_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("banner");
    // The banner expected here has the blank after the colon, because clearing does not rewrite it
    // as a switch would. The row below expects the form without it.
    QTest::newRow("Cancella") << "Command1" << "Unità di misura in uso: decimale";
    QTest::newRow("anglo-saxon switch") << "Option2" << "Unità di misura in uso:anglosassone";
}

void CannaWindowTest::clearAndSwitch()
{
    QFETCH(QString, control);
    QFETCH(QString, banner);
    showCartridge();
    typeCase({"7,62", "9,7", "820", "600", "500"});
    m_f->click(qPrintable(control));
    QCOMPARE(m_f->text("Label12"), banner);
    for (const char* name : Entries)
        QVERIFY2(m_f->text(name).isEmpty(), name);
    for (const char* name : Results)
        QVERIFY2(m_f->text(name).isEmpty(), name);
    QVERIFY(!FindControl(*m_f->window, "Label23")->isVisible());
    QCOMPARE(m_f->texts({"Label24", "Label25", "Label26"}), QStringList(3, QString()));
    // The hidden box is not among the cleared ones: it holds its opening value again or still.
    QCOMPARE(m_f->text("po"), "1");
    // "Cancella" keeps the system in use.
    QCOMPARE(FindControl<QRadioButton>(*m_f->window, "Option2")->isChecked(),
             control == "Option2");
}

// What "Preleva i dati" of the rifle list writes, through the window's control names.
void CannaWindowTest::transfer(QWidget& window)
{
    // The record is in inches, grains and feet per second. The window receives 0,308 x 25,4 =
    // 7,8232, then 150 grains as 9,7197, and 2800 x 0,3048 = 853,44.
    const CartridgeRecord record{".308 Win.", "Esempio", "Spitzer", "0,308", "150", "2800",
                                 "2600", "2400", "2200"};
    ApplyEffects(window,
                 database::CartridgeWrites("canna", record, database::CartridgeList::Rifle),
                 m_f->messages);
}

void CannaWindowTest::rifleTransferIntoClosedWindow()
{
    m_f->click("Command3");
    // The registry hands out the window without showing it, which lets the transfer fill it before
    // the user opens it. Until the reassignment below, m_f->window still holds the pointer from
    // before the closing, so the calls in between go through unseen.
    QWidget* unseen = m_f->windows.get("canna");
    QVERIFY(!unseen->isVisible());
    transfer(*unseen);
    m_f->window = m_f->windows.open("canna");
    // Opening must reuse the instance that was filled; a second one would come up with empty
    // boxes.
    QCOMPARE(m_f->window, unseen);
    QVERIFY(FindControl(*m_f->window, "Label23")->isVisible());
    QCOMPARE(m_f->texts({"ca", "m", "vf", "Label24", "Label25", "Label26"}),
             (QStringList{"7,8232", "9,7197", "853,44", ".308 Win.", "Esempio", "Spitzer"}));
    m_f->type("mc", "600");
    m_f->type("pc", "500");
    m_f->click("Command2");
    QCOMPARE(m_f->messages.lines(), QStringList());
    // The energy change is (329,49 - 360,95) / 360,95 = -8,716 %, shown as -8,72, although the
    // lengths are those of the case that gives -8,71.
    QCOMPARE(results(),
             (QStringList{"853,44", "360,95", "815,41", "329,49", "-8,72", "-4,66"}));
    // After "Cancella" the next cartridge shows its heading again.
    m_f->click("Command1");
    transfer(*m_f->window);
    QVERIFY(FindControl(*m_f->window, "Label23")->isVisible());
    QCOMPARE(m_f->text("Label24"), ".308 Win.");
}

void CannaWindowTest::transferInAngloSaxonMode()
{
    // The switch must come first, since it empties the entries and would wipe out the case typed
    // next.
    m_f->click("Option2");
    typeCase({"0,308", "150", "2800", "24", "20"});
    transfer(*m_f->window);
    // Metric texts arrive whatever the system; the option, the captions, the barrel lengths and
    // the results stay.
    QVERIFY(FindControl<QRadioButton>(*m_f->window, "Option2")->isChecked());
    QCOMPARE(m_f->texts({"ca", "m", "vf", "mc", "pc", "Label2", "Label4"}),
             (QStringList{"7,8232", "9,7197", "853,44", "24", "20", "inch", "grani"}));
    QCOMPARE(m_f->text("vn"), "2675,24");
}

void CannaWindowTest::otherButtons()
{
    m_f->click("Image2");
    QCOMPARE(m_f->opened, QStringList{"aiutolungcanna"});
    m_f->click("Command5");
    QCOMPARE(m_f->printer.images.size(), size_t(1));
    QCOMPARE(m_f->printer.images.front().size(), m_f->window->size());
    // Opened beforehand so that its absence after Command4 proves a closing; a window that was not
    // open would be missing anyway.
    m_f->windows.open("Indice");
    m_f->click("Command4");
    QVERIFY(m_f->windows.find("barra")->isVisible());
    QVERIFY(!m_f->windows.find("Indice"));
    QVERIFY(m_f->window->isVisible());
    m_f->click("Command3");
    QVERIFY(!m_f->windows.find("canna"));
}

// Supplies a main with a QApplication, which the widgets need. The include below brings in the
// meta-object code of a class declared in a source file.
QTEST_MAIN(CannaWindowTest)
#include "canna_window_test.moc"
