/*
 * Drives the velopeso window as a user would: the tests type into boxes, click controls by name
 * and read the shown texts back. QTest calls init before each test and cleanup after it, so no
 * test sees the boxes or messages of another. Several tests start from typeAngloCase, which fills
 * both frames with one worked case, and then check which texts a further click keeps or empties.
 */
#include "app/widgets/entry_box.h"
#include "terminal/windows/velopeso_window.h"
#include "terminal_fixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The order matters: startUp and wholeCase compare these captions by position with lists that run
// weight, energy, velocity, then velocity, energy, weight.
const char* const UnitLabels[] = {"Label3", "Label5", "Label7", "Label12", "Label10", "Label8"};
// Inputs and results together, for the checks that the whole window is empty. Label15 and label14
// hold the m/s echo and its unit.
const char* const Boxes[] = {"peso", "ene", "velo", "velo2", "ene2", "peso2", "Label15",
                             "label14"};

} // namespace

class VelopesoWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void wholeCase_data();
    void wholeCase();
    void failedCheckKeepsTheResult();
    void switches();
    void clicks();
    void otherButtons();

private:
    // Kept out of the private slots, where QTest would run it as a test of its own.
    void typeAngloCase();
    std::unique_ptr<TerminalFixture> m_f;
};

void VelopesoWindowTest::init()
{
    // The name given here is the one otherButtons looks up to see whether the window is still
    // open.
    m_f = std::make_unique<TerminalFixture>(
        "velopeso", [](AppContext& context) { return new VelopesoWindow(context); });
}

void VelopesoWindowTest::cleanup()
{
    // Without this the old fixture would live until the next init had already built its successor,
    // so two would exist at once.
    m_f.reset();
}

// Fills both frames with the same shot. 150 grains and 2611 ft-lb give 2.800,15 fps; the second
// frame gets the rounded 2800, so its weight comes out slightly higher, 150,01.
void VelopesoWindowTest::typeAngloCase()
{
    // The system is chosen before typing, because the figures are in grains and foot-pounds.
    m_f->click("Option2");
    m_f->type("peso", "150");
    m_f->type("ene", "2611");
    m_f->click("Command1");
    m_f->type("velo2", "2800");
    m_f->type("ene2", "2611");
    m_f->click("Command2");
}

void VelopesoWindowTest::startUp()
{
    QWidget& window = *m_f->window;
    QCOMPARE(window.windowTitle(), "Velocità e Peso");
    QCOMPARE(window.size(), QSize(570, 236));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(FindControl<QRadioButton>(window, "Option1")->isChecked());
    QCOMPARE(FindControl<QGroupBox>(window, "Frame1")->title(), "Velocità");
    QCOMPARE(FindControl<QGroupBox>(window, "Frame2")->title(), "Peso");
    // The captions at opening differ from those the switches write.
    QStringList units;
    for (const char* name : UnitLabels)
        units << m_f->text(name);
    // Leading blanks and capitals count: "Kgm" at opening becomes "kgm" once a switch has written
    // the captions.
    QCOMPARE(units, (QStringList{"Grammi", "Kgm", " m/s", "m/s", "Kgm", " Grammi"}));
    for (const char* name : Boxes)
        QVERIFY2(m_f->text(name).isEmpty(), name);
    for (const char* name : {"peso", "ene", "velo2", "ene2"})
        QCOMPARE(FindControl<EntryBox>(window, name)->keyRule(), EntryBox::NumericKeyFilter);
    QVERIFY(FindControl<QLineEdit>(window, "velo")->isReadOnly());
    QVERIFY(FindControl<QLineEdit>(window, "peso2")->isReadOnly());
}

void VelopesoWindowTest::wholeCase_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("entries");  // peso, ene, velo2, ene2
    QTest::addColumn<QStringList>("results");  // velo, Label15, label14, peso2
    QTest::addColumn<QStringList>("units");
    // 326,304 kgm is about 3200 J, the energy of 10 g at 800 m/s, so each frame gives back what
    // the other takes. The velocity is already in m/s, so the echo stays empty.
    QTest::newRow("decimal, after a switch back")
        << "Option1" << QStringList{"10", "326,304", "800", "326,304"}
        << QStringList{"800,00", "", "", "10,00"}
        << QStringList{"Grammi", "kgm", "m/s", "m/s", "kgm", "Grammi"};
    // The echo is the velocity converted: 2800,15 × 0,3048 = 853,49 m/s.
    QTest::newRow("anglo-saxon") << "Option2" << QStringList{"150", "2611", "2800", "2611"}
                                 << QStringList{"2.800,15", "853,49", "m/s", "150,01"}
                                 << QStringList{"Grani", "ft-lb", " fps", " fps", "ft-lb",
                                                " Grani"};
}

void VelopesoWindowTest::wholeCase()
{
    QFETCH(QString, option);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, results);
    QFETCH(QStringList, units);
    // Option1 is already chosen at opening and a click on the system in use changes nothing, so
    // only a detour through Option2 makes it a real switch.
    if (option == "Option1")
        m_f->click("Option2");
    m_f->click(qPrintable(option));
    QStringList shownUnits;
    for (const char* name : UnitLabels)
        shownUnits << m_f->text(name);
    QCOMPARE(shownUnits, units);
    m_f->type("peso", entries[0]);
    m_f->type("ene", entries[1]);
    m_f->click("Command1");
    m_f->type("velo2", entries[2]);
    m_f->type("ene2", entries[3]);
    m_f->click("Command2");
    // Checked before the results, so that a refused entry shows up as its message and not just as
    // a missing figure.
    QCOMPARE(m_f->messages.lines(), QStringList());
    QCOMPARE(m_f->texts({"velo", "Label15", "label14", "peso2"}), results);
}

void VelopesoWindowTest::failedCheckKeepsTheResult()
{
    typeAngloCase();
    // Each frame reads only its own boxes.
    m_f->click("velo2");
    m_f->click("Command2");
    QCOMPARE(m_f->messages.lines(),
             QStringList{"[Manca Numero] Bisogna indicare la velocità. (exclamation)"});
    QCOMPARE(m_f->texts({"velo", "Label15"}), (QStringList{"2.800,15", "853,49"}));
    // The messages add up, so the first one must go before the same text can be expected once
    // more.
    m_f->messages.shown.clear();
    // A zero velocity is refused with the same message as an empty box.
    m_f->type("velo2", "0");
    m_f->type("ene2", "2611");
    m_f->click("Command2");
    QCOMPARE(m_f->messages.lines(),
             QStringList{"[Manca Numero] Bisogna indicare la velocità. (exclamation)"});
    // The click on velo2 had emptied the result, and the refused calculation writes none.
    QCOMPARE(m_f->text("peso2"), QString());
}

void VelopesoWindowTest::switches()
{
    typeAngloCase();
    // The decimal switch empties every box, the m/s echo included; nothing comes back.
    m_f->click("Option1");
    for (const char* name : Boxes)
        QVERIFY2(m_f->text(name).isEmpty(), name);
    m_f->click("Option2");
    for (const char* name : Boxes)
        QVERIFY2(m_f->text(name).isEmpty(), name);
    // A click on the system in use changes nothing.
    typeAngloCase();
    m_f->click("Option2");
    QCOMPARE(m_f->texts({"peso", "velo", "Label15", "peso2"}),
             (QStringList{"150", "2.800,15", "853,49", "150,01"}));
}

void VelopesoWindowTest::clicks()
{
    typeAngloCase();
    // The energy keeps the weight and the m/s echo; the weight empties the whole frame.
    m_f->click("ene");
    QCOMPARE(m_f->texts({"peso", "ene", "velo", "Label15", "label14", "peso2"}),
             (QStringList{"150", "", "", "853,49", "m/s", "150,01"}));
    m_f->click("peso");
    QCOMPARE(m_f->texts({"peso", "ene", "velo", "Label15", "label14", "peso2"}),
             (QStringList{"", "", "", "", "", "150,01"}));
    // In the second frame the velocity takes the part of the weight: a click on ene2 keeps it, a
    // click on velo2 empties all three boxes.
    m_f->click("ene2");
    QCOMPARE(m_f->texts({"velo2", "ene2", "peso2"}), (QStringList{"2800", "", ""}));
    m_f->type("ene2", "2611");
    m_f->click("Command2");
    m_f->click("velo2");
    QCOMPARE(m_f->texts({"velo2", "ene2", "peso2"}), (QStringList{"", "", ""}));
    // A click into a result changes nothing.
    m_f->type("velo2", "2800");
    m_f->type("ene2", "2611");
    m_f->click("Command2");
    m_f->click("peso2");
    QCOMPARE(m_f->text("peso2"), "150,01");
}

void VelopesoWindowTest::otherButtons()
{
    // Opened first so that its closing by Command4 can be seen.
    m_f->windows.open("Indice");
    m_f->click("Command4");
    QVERIFY(m_f->windows.find("barra")->isVisible());
    QVERIFY(!m_f->windows.find("Indice"));
    QVERIFY(m_f->window->isVisible());
    // Comes last because it closes the window that the checks above still use.
    m_f->click("Command3");
    QVERIFY(!m_f->windows.find("velopeso"));
}

QTEST_MAIN(VelopesoWindowTest)
#include "velopeso_window_test.moc"
