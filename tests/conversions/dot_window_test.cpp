/*
 * Drives the mil-dot distance window as a user would, with clicks and keystrokes on its named
 * controls, and checks the texts, messages and layout that result. Each test starts from a newly
 * built shell in which the window has been opened. Most calculations go through one helper that
 * types a height and a mil count and presses the calculate button; the tests then read the result
 * box and the recorded messages. The distance is the height × 1000 / mils, shown with two
 * decimals.
 */
#include "app/shell_fixture.h"
#include "app/widgets/box_text.h"
#include "app/widgets/entry_box.h"
#include "support/window_driver.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

class DotWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so no text or
    // message carries over from one to the next.
    void init();
    void cleanup();
    void startUp();
    void wholeCase();
    void keys();
    void checksInOrder_data();
    void checksInOrder();
    void distanceBeyondADouble();
    void clicksAndClearButton();
    void picturesUnderTheControls();
    void heightCaptionOnOneLine();
    void helpAndClose();

private:
    QLineEdit* box(const char* name) const { return FindControl<QLineEdit>(*m_window, name); }
    QString text(const char* name) const { return box(name)->text(); }
    void click(const char* name) { ClickControl(*m_window, name); }
    void calculate(const QString& height, const QString& mils);

    std::unique_ptr<ShellFixture> m_shell;
    // Borrowed from m_shell->windows and not deleted here; it has to be fetched again once a test
    // closes the window.
    QWidget* m_window = nullptr;
};

void DotWindowTest::init()
{
    m_shell = std::make_unique<ShellFixture>();
    m_window = m_shell->windows.open("dot");
    QVERIFY(m_window);
}

void DotWindowTest::cleanup()
{
    m_shell.reset();
    m_window = nullptr;
}

// The height must be typed first: a click into altezza empties all three boxes, so a mil count
// entered before it would be lost.
void DotWindowTest::calculate(const QString& height, const QString& mils)
{
    TypeInto(*m_window, "altezza", height);
    TypeInto(*m_window, "dot", mils);
    click("Command1");
}

void DotWindowTest::startUp()
{
    QCOMPARE(m_window->windowTitle(), "Mil-Dot");
    QCOMPARE(m_window->size(), QSize(597, 426));
    for (const char* name : {"altezza", "dot", "dis"})
        QVERIFY2(text(name).isEmpty(), name);
    // Both input boxes filter keystrokes only, which is why other tests can still set texts such
    // as 1E300 directly.
    for (const char* name : {"altezza", "dot"})
        QCOMPARE(FindControl<EntryBox>(*m_window, name)->keyRule(), EntryBox::NumericKeyFilter);
    QVERIFY(box("dis")->isReadOnly());
    QVERIFY(box("dis")->font().bold());
    QCOMPARE(box("dis")->font().pointSizeF(), 9.75);
    QCOMPARE(FindControl<QLabel>(*m_window, "Label2")->text(),
             "Altezza stimata del bersaglio  in ");
    QCOMPARE(FindControl<QLabel>(*m_window, "Label5")->text(),
             "Verificare sempre le istruzioni del'ottica ");
    QCOMPARE(FindControl(*m_window, "Image3")->toolTip(), QString());
}

void DotWindowTest::wholeCase()
{
    // 1,8 × 1000 / 4 = 450, and below 2 × 1000 / 1 = 2000, which also shows the thousands point.
    calculate("1,8", "4");
    QCOMPARE(m_shell->messages.lines(), QStringList());
    QCOMPARE(text("dis"), "450,00");
    calculate("2", "1");
    QCOMPARE(text("dis"), "2.000,00");
}

void DotWindowTest::keys()
{
    // Neither a minus sign nor a letter can be typed.
    TypeInto(*m_window, "altezza", "1.8-a");
    // Five keys give five characters: the point, the minus sign and the letter each come out as a
    // comma.
    QCOMPARE(text("altezza"), "1,8,,");
}

void DotWindowTest::checksInOrder_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("mils");
    QTest::addColumn<QString>("message");
    const QString height = QStringLiteral(
        "[Manca Numero] Bisogna indicare l'altezza per eseguire il calcolo. (exclamation)");
    const QString mils = QStringLiteral(
        "[Manca Numero] Bisogna indicare il numero di DOT per eseguire il calcolo. (exclamation)");
    // With both boxes empty only the height is reported, so the height is checked before the mils.
    QTest::newRow("both empty") << "" << "" << height;
    QTest::newRow("height a comma") << "." << "4" << height;
    QTest::newRow("mils empty") << "1,8" << "" << mils;
    // Zero is refused by value, not by spelling: the typed 0.0 reads 0,0 in the box and 00 is
    // refused as well.
    QTest::newRow("mils typed 0.0") << "1,8" << "0.0" << mils;
    QTest::newRow("mils 00") << "1,8" << "00" << mils;
}

void DotWindowTest::checksInOrder()
{
    QFETCH(QString, height);
    QFETCH(QString, mils);
    QFETCH(QString, message);
    // A good calculation first fills dis with 450,00, so the empty dis at the end proves that it
    // was cleared.
    calculate("1,8", "4");
    calculate(height, mils);
    QCOMPARE(m_shell->messages.lines(), QStringList{message});
    // The click into altezza emptied dis; the refused press wrote nothing.
    QCOMPARE(text("dis"), QString());
    QCOMPARE(text("altezza"), QString(height).replace('.', ','));
}

void DotWindowTest::distanceBeyondADouble()
{
    const QString cannot = QStringLiteral("[Dato inserito in maniera non corretta] Impossibile "
                                          "eseguire il calcolo con i dati inseriti. (exclamation)");
    // A height of 307 digits: h × 1000 overflows and nothing is written.
    calculate("1,8", "4");
    // This click empties dot and dis but not altezza. The height is then set without a click,
    // which would have emptied the boxes again.
    click("dot");
    // 1 followed by 306 zeros is 1E306; times 1000 it is 1E309, above the largest double of about
    // 1.8E308.
    SetBoxText(box("altezza"), "1" + QString(306, '0'));
    QTest::keyClicks(box("dot"), "1");
    click("Command1");
    QCOMPARE(m_shell->messages.lines(), QStringList{cannot});
    QCOMPARE(text("dis"), QString());
    // A tiny mils count, pasted past the keystroke rule, leaves the earlier distance.
    m_shell->messages.shown.clear();
    calculate("1,8", "4");
    // Here h × 1000 = 1E303 is still finite, and it is the division by the tiny count that
    // overflows. Both texts are set without a click, so the 450,00 in dis survives.
    SetBoxText(box("altezza"), "1E300");
    SetBoxText(box("dot"), "0,000000000000000000001");
    click("Command1");
    QCOMPARE(m_shell->messages.lines(), QStringList{cannot});
    QCOMPARE(text("dis"), "450,00");
}

void DotWindowTest::clicksAndClearButton()
{
    calculate("1,8", "4");
    // A click into dot keeps the height, so another count can be tried at once.
    click("dot");
    QCOMPARE(text("altezza"), "1,8");
    QCOMPARE(text("dot"), QString());
    QCOMPARE(text("dis"), QString());
    // The kept height of 1,8 with a count of 3 gives 1800 / 3 = 600.
    QTest::keyClicks(box("dot"), "3");
    click("Command1");
    QCOMPARE(text("dis"), "600,00");
    click("altezza");
    for (const char* name : {"altezza", "dot", "dis"})
        QVERIFY2(text(name).isEmpty(), name);

    calculate("1,8", "4");
    click("Command2");
    for (const char* name : {"altezza", "dot", "dis"})
        QVERIFY2(text(name).isEmpty(), name);
}

void DotWindowTest::picturesUnderTheControls()
{
    QWidget* reticle = FindControl(*m_window, "Image1");
    QCOMPARE(reticle->size(), QSize(354, 285));
    QCOMPARE(FindControl(*m_window, "Image2")->size(), QSize(268, 207));
    // The reticle runs past the window's edges, under the frame, two buttons and the help icon.
    QVERIFY(!m_window->rect().contains(reticle->geometry()));
    for (const char* name : {"Frame1", "Command1", "Command3", "Image3"}) {
        QWidget* control = FindControl(*m_window, name);
        const QRect overlap = control->geometry() & reticle->geometry();
        QVERIFY2(!overlap.isEmpty(), name);
        // childAt gives the topmost child at the point, which over the frame may be a control
        // inside it; hence the isAncestorOf alternative.
        QWidget* top = m_window->childAt(overlap.center());
        QVERIFY2(top == control || control->isAncestorOf(top), name);
    }
    // The frame hides the reticle beneath it: its background is painted, not the picture.
    QWidget* frame = FindControl(*m_window, "Frame1");
    const QRect overlap = frame->geometry() & reticle->geometry();
    // The sample point must fall on bare frame, since a button there would paint its own pixels
    // and spoil the colour comparison.
    const QPoint inside(overlap.left() + 20, overlap.center().y());
    QVERIFY(!m_window->childAt(inside)->inherits("QAbstractButton"));
    QCOMPARE(m_window->grab().toImage().pixelColor(inside), frame->palette().color(QPalette::Window));
}

void DotWindowTest::heightCaptionOnOneLine()
{
    // "in" stays on the caption's line, and ends before "metri".
    auto* caption = FindControl<QLabel>(*m_window, "Label2");
    auto* unit = FindControl<QLabel>(*m_window, "Label6");
    const QFontMetrics metrics = caption->fontMetrics();
    QVERIFY(!caption->wordWrap());
    QVERIFY(caption->width() >= metrics.horizontalAdvance(caption->text()));
    QVERIFY(caption->x() + metrics.horizontalAdvance(caption->text()) <= unit->x());
    QCOMPARE(caption->y(), unit->y());
}

void DotWindowTest::helpAndClose()
{
    click("Image3");
    QVERIFY(m_shell->shown("aiutodot"));
    QVERIFY(m_shell->shown("dot"));
    calculate("1,8", "4");
    click("Command3");
    // Closing takes the window out of the registry, so m_window is replaced before its boxes are
    // read; the reopened window starts empty instead of showing 450,00.
    QVERIFY(!m_shell->windows.find("dot"));
    m_window = m_shell->windows.open("dot");
    QVERIFY(text("dis").isEmpty());
}

// Widgets need a QApplication, which this macro creates; the moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(DotWindowTest)
#include "dot_window_test.moc"
