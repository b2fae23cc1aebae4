/*
 * Drives the "aria" window as a user would, with keys and clicks, and reads back its boxes and the
 * recorded messages. Each test gets a fresh shell and an open window from init(), and cleanup()
 * drops them. calculate() types both entries and presses the button; the tests then look at
 * results, refusals, clearing, help and closing.
 */
#include "app/shell_fixture.h"
#include "app/widgets/box_text.h"
#include "app/widgets/entry_box.h"
#include "support/window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

const QString Cannot = QStringLiteral("[Dato inserito in maniera non corretta] Impossibile "
                                      "eseguire il calcolo con i dati inseriti. (exclamation)");

} // namespace

class AriaWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void wholeCase();
    void keys();
    void refusalKeepsEarlierResults();
    void clicksAndClearButton();
    void densityThatCannotBeComputed();
    void helpAndClose();

private:
    QLineEdit* box(const char* name) const { return FindControl<QLineEdit>(*m_window, name); }
    void type(const char* name, const QString& text) { TypeInto(*m_window, name, text); }
    void click(const char* name) { ClickControl(*m_window, name); }
    void calculate(const QString& alt, const QString& temp);

    // Holds the window list and the message log; m_window points at a window from that list, so it
    // is of no use once the shell is gone.
    std::unique_ptr<ShellFixture> m_shell;
    QWidget* m_window = nullptr;
};

// Runs before each test function. If the window does not open, the check fails here and Qt Test
// skips the test function, which would otherwise use a null pointer.
void AriaWindowTest::init()
{
    m_shell = std::make_unique<ShellFixture>();
    m_window = m_shell->windows.open("aria");
    QVERIFY(m_window);
}

void AriaWindowTest::cleanup()
{
    m_shell.reset();
    m_window = nullptr;
}

// The altitude goes in first because a click into alt empties all four boxes; in the other order
// it could wipe a temperature already typed.
void AriaWindowTest::calculate(const QString& alt, const QString& temp)
{
    type("alt", alt);
    type("temp", temp);
    click("Command1");
}

void AriaWindowTest::startUp()
{
    QCOMPARE(m_window->windowTitle(), "Pressione e densità aria");
    QCOMPARE(m_window->size(), QSize(472, 232));
    for (const char* name : {"alt", "temp", "mb", "dens"})
        QVERIFY2(box(name)->text().isEmpty(), name);
    // Both entries turn a typed point into a comma, the decimal sign the calculation reads.
    for (const char* name : {"alt", "temp"})
        QCOMPARE(FindControl<EntryBox>(*m_window, name)->keyRule(), EntryBox::PointToCommaFilter);
    QVERIFY(box("mb")->isReadOnly());
    QVERIFY(box("dens")->isReadOnly());
    QCOMPARE(FindControl<QLabel>(*m_window, "Label2")->text(), "Pressione  in mb ");
    QCOMPARE(FindControl<QLabel>(*m_window, "Label3")->text(), " Temperatura in °C");
    QCOMPARE(FindControl<QLabel>(*m_window, "Label6")->font().pointSizeF(), 9.75);
    QCOMPARE(FindControl(*m_window, "Image2")->toolTip(), "Cliccare per informazioni");
}

void AriaWindowTest::wholeCase()
{
    calculate("1000", "15");
    QCOMPARE(m_shell->messages.lines(), QStringList());
    QCOMPARE(box("mb")->text(), "894,062");
    QCOMPARE(box("dens")->text(), "1,084");
    // A pressure below 1 mb shows no leading zero, and the density is worked from 0,556.
    calculate("60000", "15");
    QCOMPARE(box("mb")->text(), ",556");
    QCOMPARE(box("dens")->text(), ",001");
}

void AriaWindowTest::keys()
{
    // Only the point becomes a comma: minus signs and letters pass.
    type("alt", "1.5");
    QCOMPARE(box("alt")->text(), "1,5");
    // The letter stays in the box: the key rule does not refuse it, so a wrong number is found
    // when the button is pressed.
    type("temp", "-2.5a");
    QCOMPARE(box("temp")->text(), "-2,5a");
}

// A refused calculation writes no result. The first half checks that one message is given when
// both entries are missing, the second that old results and the faulty text both stay.
void AriaWindowTest::refusalKeepsEarlierResults()
{
    calculate("1000", "15");
    // Both entries empty: only the altitude is reported.
    click("Command4");
    click("Command1");
    QCOMPARE(m_shell->messages.lines(),
             QStringList{"[Manca Numero] Bisogna indicare l'altitudine in metri (exclamation)"});

    calculate("1000", "15");
    // The log collects messages over the whole test, so it is emptied to leave the next one alone
    // in the list.
    m_shell->messages.shown.clear();
    // The key goes straight to the box and is added to the 15 already there, giving 15x.
    QTest::keyClicks(box("temp"), "x");
    click("Command1");
    QCOMPARE(m_shell->messages.lines(),
             QStringList{"[Manca Numero] Bisogna indicare la temperatura in gradi °C "
                         "(exclamation)"});
    QCOMPARE(box("temp")->text(), "15x");
    QCOMPARE(box("mb")->text(), "894,062");
    QCOMPARE(box("dens")->text(), "1,084");
}

void AriaWindowTest::clicksAndClearButton()
{
    calculate("1000", "15");
    // A click into temp clears nothing.
    click("temp");
    QCOMPARE(box("temp")->text(), "15");
    QCOMPARE(box("dens")->text(), "1,084");
    // Focus by the keyboard is no click.
    box("alt")->setFocus(Qt::TabFocusReason);
    QCOMPARE(box("alt")->text(), "1000");
    // A click into alt has the same effect as Command4 below: entries and results are emptied
    // together.
    click("alt");
    for (const char* name : {"alt", "temp", "mb", "dens"})
        QVERIFY2(box(name)->text().isEmpty(), name);

    calculate("1000", "15");
    click("Command4");
    for (const char* name : {"alt", "temp", "mb", "dens"})
        QVERIFY2(box(name)->text().isEmpty(), name);
}

void AriaWindowTest::densityThatCannotBeComputed()
{
    calculate("1000", "15");
    // At -272,9743 °C the absolute temperature 273 + T is zero: the pressure stays, the density
    // goes.
    calculate("0", "-272,9743");
    QCOMPARE(m_shell->messages.lines(), QStringList{Cannot});
    QCOMPARE(box("mb")->text(), "1.013,250");
    QCOMPARE(box("dens")->text(), QString());
    // A pressure beyond the range of a double empties both.
    m_shell->messages.shown.clear();
    // A good run must add no message, so the list checked below may hold the one from the overflow
    // alone.
    calculate("1000", "15");
    calculate("-6000000", "15");
    QCOMPARE(m_shell->messages.lines(), QStringList{Cannot});
    QCOMPARE(box("mb")->text(), QString());
    QCOMPARE(box("dens")->text(), QString());
}

// Help opens beside the window and leaves it open. After closing, the window is gone from the
// list, and opening it again must not bring back the earlier texts.
void AriaWindowTest::helpAndClose()
{
    click("Image2");
    QVERIFY(m_shell->shown("aiutoconvers"));
    QVERIFY(m_shell->shown("aria"));
    calculate("1000", "15");
    click("Command3");
    QVERIFY(!m_shell->windows.find("aria"));
    // Replaces the pointer to the closed window, since box() looks in whatever m_window points at.
    m_window = m_shell->windows.open("aria");
    QVERIFY(box("mb")->text().isEmpty());
    QVERIFY(box("alt")->text().isEmpty());
}

// Creates the application object that widgets need before any window can be built.
QTEST_MAIN(AriaWindowTest)
#include "aria_window_test.moc"
