/*
 * Exercises the minute-of-angle window through its controls, with a new shell and window for each
 * test. A distance goes into one entry, Command1 calculates, and results() reads the four result
 * boxes back in one fixed order. Clicking into the distance empties everything, while typing or
 * pasting without a click leaves earlier results in place; several tests depend on that
 * difference. Messages collect in the shell and must be cleared before a second check.
 */
#include "app/shell_fixture.h"
#include "app/widgets/box_text.h"
#include "app/widgets/entry_box.h"
#include "support/window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

class MinutoWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUp();
    void wholeCase();
    void keys();
    void refusalKeepsEarlierResults();
    void distanceThatOverflows();
    void clicksAndClearButton();
    void titleAbovePicture();
    void helpAndClose();

private:
    QLineEdit* box(const char* name) const { return FindControl<QLineEdit>(*m_window, name); }
    QString text(const char* name) const { return box(name)->text(); }
    void click(const char* name) { ClickControl(*m_window, name); }
    void calculate(const QString& distance);
    QStringList results() const;

    std::unique_ptr<ShellFixture> m_shell;
    // Belongs to the windows of m_shell; a test that closes it must store the pointer from the
    // next open.
    QWidget* m_window = nullptr;
};

void MinutoWindowTest::init()
{
    m_shell = std::make_unique<ShellFixture>();
    m_window = m_shell->windows.open("minuto");
    QVERIFY(m_window);
}

void MinutoWindowTest::cleanup()
{
    m_shell.reset();
    m_window = nullptr;
}

void MinutoWindowTest::calculate(const QString& distance)
{
    // Entering distanza empties it along with the four results, so a second call starts from blank
    // boxes.
    TypeInto(*m_window, "distanza", distance);
    click("Command1");
}

QStringList MinutoWindowTest::results() const
{
    // The expected lists below follow this order; changing it means changing them all.
    return {text("moa"), text("quarto"), text("ottavo"), text("mezzo")};
}

void MinutoWindowTest::startUp()
{
    QCOMPARE(m_window->windowTitle(), "Minuto d'angolo");
    QCOMPARE(m_window->size(), QSize(640, 378));
    // Four empty strings, one for each result box.
    QCOMPARE(results(), QStringList(4, QString()));
    QCOMPARE(FindControl<EntryBox>(*m_window, "distanza")->keyRule(), EntryBox::NumericKeyFilter);
    // mezzo is a plain box the user can type into, in the default font.
    QVERIFY(!box("mezzo")->isReadOnly());
    // The calculated boxes moa and quarto use the larger 9,75 points instead.
    QCOMPARE(box("mezzo")->font().pointSizeF(), 8.25);
    QCOMPARE(box("moa")->font().pointSizeF(), 9.75);
    QVERIFY(box("moa")->font().bold());
    QCOMPARE(box("quarto")->font().pointSizeF(), 9.75);
    QCOMPARE(FindControl<QLabel>(*m_window, "Label2")->text(),
             "Distanza in metri presa in" + QString(15, ' ') + "considerazione");
    QCOMPARE(FindControl<QLabel>(*m_window, "Label3")->text(),
             "MOA corispondente" + QString(14, ' ') + "in cm");
    QCOMPARE(FindControl(*m_window, "Image2")->toolTip(), QString());
}

void MinutoWindowTest::wholeCase()
{
    // The clicks follow the minute as shown (8,72), not 8,7222.
    calculate("300");
    QCOMPARE(m_shell->messages.lines(), QStringList());
    QCOMPARE(results(), (QStringList{"8,72", "21,80", "10,90", "43,6"}));
    calculate("0");
    // Zero is calculated, not refused. The masked boxes show ",00", while mezzo has no mask and
    // shows a bare "0".
    QCOMPARE(results(), (QStringList{",00", ",00", ",00", "0"}));
}

void MinutoWindowTest::keys()
{
    // Every character but a digit becomes a comma, the minus sign included.
    TypeInto(*m_window, "distanza", "1.5-");
    // The point and the minus sign both become commas; the entry is not cut at the second one.
    QCOMPARE(text("distanza"), "1,5,");
}

void MinutoWindowTest::refusalKeepsEarlierResults()
{
    // Nothing has been typed yet, so this press meets an empty distance.
    click("Command1");
    QCOMPARE(m_shell->messages.lines(),
             QStringList{"[Manca Numero] Bisogna indicare la distanza per calolare il MOA "
                         "(exclamation)"});
    calculate("300");
    // Drops the message from the first press, so that the count below covers the second press
    // alone.
    m_shell->messages.shown.clear();
    // Typed straight into the box without a click, so "300" stays and the keys are added: "300,5,"
    // has two commas and is not a number.
    QTest::keyClicks(box("distanza"), ".5.");
    click("Command1");
    QCOMPARE(m_shell->messages.lines().size(), 1);
    QCOMPARE(text("distanza"), "300,5,");
    // Still the results for 300, although the entry has changed: a refused press writes to none of
    // the four boxes.
    QCOMPARE(results(), (QStringList{"8,72", "21,80", "10,90", "43,6"}));
}

void MinutoWindowTest::distanceThatOverflows()
{
    calculate("300");
    // Pasted past the keystroke rule: d + d is beyond the range of a double.
    SetBoxText(box("distanza"), "1" + QString(308, '0'));
    // The distance is 1E308, which a double can hold, but twice that is past its limit of about
    // 1,8E308.
    click("Command1");
    QCOMPARE(m_shell->messages.lines(),
             QStringList{"[Dato inserito in maniera non corretta] Impossibile eseguire il "
                         "calcolo con i dati inseriti. (exclamation)"});
    QCOMPARE(results(), (QStringList{"8,72", "21,80", "10,90", "43,6"}));
}

void MinutoWindowTest::clicksAndClearButton()
{
    calculate("300");
    // What the user types into mezzo stays as typed, with no mask.
    QTest::keyClicks(box("mezzo"), "x1.5");
    // Here the point and the letter survive, unlike in distanza, where they would turn into
    // commas.
    QCOMPARE(text("mezzo"), "43,6x1.5");
    // The click wipes mezzo too, including what the user added to it.
    click("distanza");
    QCOMPARE(text("distanza"), QString());
    QCOMPARE(results(), QStringList(4, QString()));

    // Puts values back after the click emptied them, so Command2 is tested on filled boxes.
    calculate("300");
    click("Command2");
    QCOMPARE(text("distanza"), QString());
    QCOMPARE(results(), QStringList(4, QString()));
}

void MinutoWindowTest::titleAbovePicture()
{
    // The right end of the title lies over the riflescope.
    QWidget* title = FindControl(*m_window, "Label1");
    QWidget* picture = FindControl(*m_window, "Image1");
    const QRect overlap = title->geometry() & picture->geometry();
    QVERIFY(!overlap.isEmpty());
    // childAt returns the topmost child at the point, which proves the title is stacked above the
    // picture and not just overlapping it.
    QCOMPARE(m_window->childAt(overlap.center()), title);
    QCOMPARE(picture->size(), QSize(261, 192));
}

void MinutoWindowTest::helpAndClose()
{
    click("Image2");
    QVERIFY(m_shell->shown("aiutominuto"));
    QVERIFY(m_shell->shown("minuto"));
    // Results are filled in before closing, so the blank boxes after reopening show that none of
    // them carry over.
    calculate("300");
    click("Command3");
    QVERIFY(!m_shell->windows.find("minuto"));
    // The closed window's pointer must not be used again; text() and results() read through this
    // new one.
    m_window = m_shell->windows.open("minuto");
    QCOMPARE(results(), QStringList(4, QString()));
}

QTEST_MAIN(MinutoWindowTest)
#include "minuto_window_test.moc"
