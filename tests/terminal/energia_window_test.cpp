/*
 * Operates the bullet-energy window as a user would and reads back captions, entries, results and
 * recorded messages. Every row starts with a new window in the first mode, since the fixture is
 * rebuilt around each one. The tests then follow what survives an action: a failed check keeps the
 * results, a click into an entry empties part of the window, and a change of mode empties all five
 * boxes. The last test covers the buttons that open or close other windows.
 */
#include "app/widgets/entry_box.h"
#include "terminal/windows/energia_window.h"
#include "terminal_fixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The read-only boxes; the tests that look for empty ones name these together with the two
// entries.
const char* const Results[] = {"energiak", "energiaj", "energiaf"};

} // namespace

class EnergiaWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void wholeCase_data();
    void wholeCase();
    void failedCheckKeepsTheResults();
    void clicksAndClear();
    void modeChangeEmpties();
    void otherButtons();

private:
    void typeCase();
    QRadioButton* option(const char* name) const;
    std::unique_ptr<TerminalFixture> m_f;
};

void EnergiaWindowTest::init()
{
    m_f = std::make_unique<TerminalFixture>(
        "energia", [](AppContext& context) { return new EnergiaWindow(context); });
}

void EnergiaWindowTest::cleanup()
{
    m_f.reset();
}

// Returns a pointer owned by the window, valid until the window closes or cleanup runs.
QRadioButton* EnergiaWindowTest::option(const char* name) const
{
    return FindControl<QRadioButton>(*m_f->window, name);
}

// Ten grams at 800 m/s in the opening mode, giving 326,304. The weight goes in first because a
// click into pesoa empties velocita as well, so this order cannot lose the velocity.
void EnergiaWindowTest::typeCase()
{
    m_f->type("pesoa", "10");
    m_f->type("velocita", "800");
    m_f->click("Command1");
}

void EnergiaWindowTest::startUp()
{
    QWidget& window = *m_f->window;
    QCOMPARE(window.windowTitle(), "Calcolo dell'energia di un proiettile");
    QCOMPARE(window.size(), QSize(572, 245));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(option("Option1")->isChecked());
    // Two leading blanks belong to the opening caption; modeChangeEmpties relies on their absence
    // once the mode has been left and chosen again.
    QCOMPARE(m_f->text("Label5"), "  Grammi");
    QCOMPARE(m_f->text("Label8"), " m/s");
    QCOMPARE(m_f->text("Label6"), "Scelta dell 'unità di misura");
    QCOMPARE(FindControl<QPushButton>(window, "Command4")->text(), "Velocità  - Massa");
    for (const char* name : {"pesoa", "velocita", "energiak", "energiaj", "energiaf"})
        QVERIFY2(m_f->text(name).isEmpty(), name);
    for (const char* name : {"pesoa", "velocita"})
        QCOMPARE(FindControl<EntryBox>(window, name)->keyRule(), EntryBox::NumericKeyFilter);
    for (const char* name : Results)
        QVERIFY2(FindControl<QLineEdit>(window, name)->isReadOnly(), name);
    QCOMPARE(FindControl(window, "Image1")->toolTip(), "Cliccare per informazioni");
    // The point size is checked as a fraction, since the integer getter would drop the ,75.
    QCOMPARE(FindControl(window, "pesoa")->font().pointSizeF(), 9.75);
}

void EnergiaWindowTest::wholeCase_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QStringList>("results");
    // Option1 is already chosen, so the click in wholeCase changes no mode and the caption keeps
    // its two opening blanks. The other two rows make a real change.
    QTest::newRow("grams, m/s") << "Option1" << "10" << "800"
                                << QStringList{"  Grammi", " m/s"}
                                << QStringList{"326,304", "3.199,949", "2.360,158"};
    QTest::newRow("grains, m/s") << "Option2" << "150" << "800" << QStringList{"  Grani", " m/s"}
                                 << QStringList{"317,158", "3.110,258", "2.294,005"};
    QTest::newRow("grains, fp/s") << "Option3" << "150" << "2800"
                                  << QStringList{"  Grani", " fp/s"}
                                  << QStringList{"360,945", "3.539,661", "2.610,720"};
}

void EnergiaWindowTest::wholeCase()
{
    QFETCH(QString, mode);
    QFETCH(QString, weight);
    QFETCH(QString, velocity);
    QFETCH(QStringList, units);
    QFETCH(QStringList, results);
    // The mode comes before the entries, because changing it afterwards would empty both boxes and
    // the calculation would find no weight.
    m_f->click(qPrintable(mode));
    QVERIFY(option(qPrintable(mode))->isChecked());
    QCOMPARE((QStringList{m_f->text("Label5"), m_f->text("Label8")}), units);
    m_f->type("pesoa", weight);
    m_f->type("velocita", velocity);
    m_f->click("Command1");
    QCOMPARE(m_f->messages.lines(), QStringList());
    QCOMPARE((QStringList{m_f->text("energiak"), m_f->text("energiaj"), m_f->text("energiaf")}),
             results);
}

void EnergiaWindowTest::failedCheckKeepsTheResults()
{
    typeCase();
    // Emptied by the keyboard, which clears nothing else.
    QWidget* velocita = FindControl(*m_f->window, "velocita");
    // Focus is set by code rather than by a click, which would empty the results along with the
    // box and leave nothing to check. Three backspaces remove the three digits of "800".
    velocita->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(velocita, Qt::Key_Backspace);
    QCOMPARE(m_f->text("velocita"), QString());
    m_f->click("Command1");
    QCOMPARE(m_f->messages.lines(),
             QStringList{"[Manca Unità] Bisogna indicare la velocità. (exclamation)"});
    // The weight and the old energy both survive, so a refused calculation leaves the figures of
    // the last good one on display.
    QCOMPARE(m_f->text("pesoa"), "10");
    QCOMPARE(m_f->text("energiak"), "326,304");
}

void EnergiaWindowTest::clicksAndClear()
{
    typeCase();
    // A click into a result changes nothing.
    m_f->click("energiak");
    QCOMPARE(m_f->text("energiak"), "326,304");
    // The two entries differ: a click into the velocity spares the weight, while one into the
    // weight further down empties both entries. Either way the results go, as they no longer
    // belong to what is typed.
    m_f->click("velocita");
    QCOMPARE(m_f->text("pesoa"), "10");
    for (const char* name : {"velocita", "energiak", "energiaj", "energiaf"})
        QVERIFY2(m_f->text(name).isEmpty(), name);

    typeCase();
    m_f->click("pesoa");
    for (const char* name : {"pesoa", "velocita", "energiak", "energiaj", "energiaf"})
        QVERIFY2(m_f->text(name).isEmpty(), name);

    // "Cancella" keeps the mode and its captions.
    m_f->click("Option3");
    m_f->type("pesoa", "150");
    m_f->type("velocita", "2800");
    m_f->click("Command1");
    m_f->click("Command3");
    for (const char* name : {"pesoa", "velocita", "energiak", "energiaj", "energiaf"})
        QVERIFY2(m_f->text(name).isEmpty(), name);
    QVERIFY(option("Option3")->isChecked());
    QCOMPARE(m_f->text("Label8"), " fp/s");
}

void EnergiaWindowTest::modeChangeEmpties()
{
    typeCase();
    m_f->click("Option2");
    // All five boxes must be empty, because numbers typed as grams would be read as grains under
    // the new caption.
    for (const char* name : {"pesoa", "velocita", "energiak", "energiaj", "energiaf"})
        QVERIFY2(m_f->text(name).isEmpty(), name);
    // The first mode writes its caption without the blanks of the opening one.
    m_f->click("Option1");
    QCOMPARE(m_f->text("Label5"), "Grammi");
    QCOMPARE(m_f->text("Label8"), " m/s");
    // A click on the option already chosen is no change of mode.
    typeCase();
    m_f->click("Option1");
    QCOMPARE(m_f->text("energiak"), "326,304");
}

void EnergiaWindowTest::otherButtons()
{
    // The opened kinds are recorded in order, so the second comparison lists this one again before
    // the help window.
    m_f->click("Command4");
    QCOMPARE(m_f->opened, QStringList{"velopeso"});
    QVERIFY(m_f->windows.find("velopeso")->isVisible());
    m_f->click("Image1");
    QCOMPARE(m_f->opened, (QStringList{"velopeso", "aiutocalcenergia"}));
    // Needs to be open first, or its absence after Command5 would prove nothing.
    m_f->windows.open("Indice");
    m_f->click("Command5");
    QVERIFY(m_f->windows.find("barra")->isVisible());
    // The bar must come up as an ordinary window that others can cover.
    QVERIFY(!(m_f->windows.find("barra")->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!m_f->windows.find("Indice"));
    QVERIFY(m_f->window->isVisible());
    // Closing comes last, since the window pointer used by the helpers is of no use afterwards.
    m_f->click("Command2");
    QVERIFY(!m_f->windows.find("energia"));
}

QTEST_MAIN(EnergiaWindowTest)
#include "energia_window_test.moc"
