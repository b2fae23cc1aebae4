/*
 * Sends keys, pastes, input-method text and mouse clicks to a shown EntryBox and checks the text
 * and signals that result. init builds a window with two boxes and puts the focus in the first;
 * the second serves for focus moves and for comparing another rule. A test sets the key rule
 * before it types, since the rule decides what a character becomes: NumericKeyFilter keeps digits
 * and turns other characters into commas, PointToCommaFilter changes just the point. Editing keys
 * and Shift+Insert get past the numeric rule.
 */
#include "app/widgets/entry_box.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

class EntryBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void controlKeysTypeComma();
    void pasteKeys();
    void shortcutsDoNotFire();
    void editingKeysPass();
    void inputMethodText();
    void clickSignal();
    void looks();

private:
    QWidget* m_window = nullptr;
    // Both boxes are children of m_window, so these pointers are valid from init until cleanup.
    EntryBox* m_box = nullptr;
    EntryBox* m_other = nullptr;
};

void EntryBoxTest::init()
{
    m_window = new QWidget;
    m_box = new EntryBox(m_window);
    // The size matters to clickSignal, which releases the mouse at a point outside these 57 by 19
    // pixels.
    m_box->setGeometry(10, 10, 57, 19);
    m_other = new EntryBox(m_window);
    m_other->setGeometry(10, 40, 57, 19);
    m_window->show();
    // Focus needs a window that is on screen, so this wait comes before setFocus. If it fails,
    // init ends here and Qt Test skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_box->setFocus();
}

void EntryBoxTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void EntryBoxTest::typing_data()
{
    QTest::addColumn<EntryBox::KeyRule>("rule");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Numeric boxes: digits pass, every other character types a comma.
    QTest::newRow("numeric point") << EntryBox::NumericKeyFilter << "1.5" << "1,5";
    // The minus is not a digit either, so the numeric rule has no negative numbers: "-3" gives
    // ",3".
    QTest::newRow("numeric minus") << EntryBox::NumericKeyFilter << "-3" << ",3";
    // The letter, the blank and the second letter give one comma each after the 7.
    QTest::newRow("numeric letters") << EntryBox::NumericKeyFilter << "7a b" << "7,,,";
    // The rule looks at one character at a time and does not limit the number of commas.
    QTest::newRow("numeric second comma") << EntryBox::NumericKeyFilter << "1,2,3" << "1,2,3";
    // Temperature boxes: only the point changes.
    QTest::newRow("point rule") << EntryBox::PointToCommaFilter << "-2.5" << "-2,5";
    QTest::newRow("point rule letters") << EntryBox::PointToCommaFilter << "2x" << "2x";
    // Boxes without a rule take text as typed.
    QTest::newRow("no rule") << EntryBox::NoRule << "1.5" << "1.5";
}

void EntryBoxTest::typing()
{
    QFETCH(EntryBox::KeyRule, rule);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    m_box->setKeyRule(rule);
    QTest::keyClicks(m_box, typed);
    QCOMPARE(m_box->text(), shown);
}

void EntryBoxTest::controlKeysTypeComma()
{
    m_box->setKeyRule(EntryBox::NumericKeyFilter);
    QTest::keyClicks(m_box, QStringLiteral("12"));
    // Return and Escape carry control characters as their text, which the numeric rule treats like
    // other non-digits.
    QTest::keyClick(m_box, Qt::Key_Return);
    QTest::keyClick(m_box, Qt::Key_Escape);
    QTest::keyClick(m_box, Qt::Key_A, Qt::ControlModifier); // would select all
    QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier); // would undo
    // An accented letter, as an Italian keyboard sends it.
    QTest::sendKeyEvent(QTest::Click, m_box, Qt::Key_Egrave, QStringLiteral("è"), Qt::NoModifier);
    // Five commas for five keys: Return, Escape, Ctrl+A, Ctrl+Z and the accented letter. Had
    // Ctrl+A selected the text, the next key would have replaced "12".
    QCOMPARE(m_box->text(), QStringLiteral("12,,,,,"));
    // Backspace still edits, taking away one comma.
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QCOMPARE(m_box->text(), QStringLiteral("12,,,,"));
}

// Ctrl+V types a comma in numeric boxes; Shift+Insert pastes unfiltered everywhere, and Ctrl+V
// pastes where the rule leaves control characters alone.
void EntryBoxTest::pasteKeys()
{
    // The text has a point and a letter, so a filtered paste would show: the numeric rule would
    // make it "9,9,".
    QGuiApplication::clipboard()->setText(QStringLiteral("9.9x"));
    m_box->setKeyRule(EntryBox::NumericKeyFilter);
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_box->text(), QStringLiteral(","));
    QTest::keyClick(m_box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(m_box->text(), QStringLiteral(",9.9x"));

    m_other->setKeyRule(EntryBox::PointToCommaFilter);
    m_other->setFocus();
    // Even here the point survives, because the rule applies to typed characters and not to the
    // pasted text.
    QTest::keyClick(m_other, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_other->text(), QStringLiteral("9.9x"));
}

// A window shortcut on the same key never runs while a numeric box has the focus.
void EntryBoxTest::shortcutsDoNotFire()
{
    m_box->setKeyRule(EntryBox::NumericKeyFilter);
    auto* action = new QAction(m_window);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The shortcut is live only once the action belongs to a widget of the window.
    m_window->addAction(action);
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keyClick(m_box, Qt::Key_S, Qt::ControlModifier);
    // Zero triggers alone could mean a lost key; the comma checked next proves that the box
    // received it.
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(m_box->text(), QStringLiteral(","));
}

void EntryBoxTest::editingKeysPass()
{
    m_box->setKeyRule(EntryBox::NumericKeyFilter);
    QTest::keyClicks(m_box, QStringLiteral("123"));
    QTest::keyClick(m_box, Qt::Key_Left);
    QTest::keyClick(m_box, Qt::Key_Left);
    // Two steps left from the end put the caret after the 1, so Delete removes the 2.
    QTest::keyClick(m_box, Qt::Key_Delete);
    QCOMPARE(m_box->text(), QStringLiteral("13"));
    QTest::keyClick(m_box, Qt::Key_Home);
    QTest::keyClick(m_box, Qt::Key_Backspace); // nothing before the caret
    // The 4 goes in at the start, giving "413", and the 5 after End makes "4135".
    QTest::keyClicks(m_box, QStringLiteral("4"));
    QTest::keyClick(m_box, Qt::Key_End);
    QTest::keyClicks(m_box, QStringLiteral("5"));
    QCOMPARE(m_box->text(), QStringLiteral("4135"));
    // Tab must move the focus and leave no comma behind.
    QTest::keyClick(m_box, Qt::Key_Tab);
    QVERIFY(m_other->hasFocus());
    QCOMPARE(m_box->text(), QStringLiteral("4135"));
}

// Text composed by an input method (dead keys, compose) obeys the rule too.
void EntryBoxTest::inputMethodText()
{
    m_box->setKeyRule(EntryBox::NumericKeyFilter);
    QInputMethodEvent composed;
    // The commit arrives as one string but is filtered character by character: 5 stays, é and the
    // point become commas, 2 stays.
    composed.setCommitString(QStringLiteral("5é.2"));
    QCoreApplication::sendEvent(m_box, &composed);
    QCOMPARE(m_box->text(), QStringLiteral("5,,2"));

    m_other->setKeyRule(EntryBox::PointToCommaFilter);
    QInputMethodEvent other;
    other.setCommitString(QStringLiteral("1.é"));
    QCoreApplication::sendEvent(m_other, &other);
    QCOMPARE(m_other->text(), QStringLiteral("1,é"));
}

// Only a left click inside the box counts; the keyboard focus and the program never do.
void EntryBoxTest::clickSignal()
{
    QSignalSpy clicks(m_box, &EntryBox::clicked);
    m_other->setFocus();
    // Going backwards from the second box reaches the first, which was created before it. This is
    // focus by keyboard, so no click is counted.
    QTest::keyClick(m_other, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(m_box->hasFocus());
    m_box->setFocus();
    QCOMPARE(clicks.count(), 0);

    QTest::mouseClick(m_box, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(m_box, Qt::RightButton);
    QCOMPARE(clicks.count(), 1);
    // Pressed inside, released outside: no click.
    QTest::mousePress(m_box, Qt::LeftButton, {}, QPoint(5, 5));
    // Positions are relative to the box, so (200, 200) lies well outside it.
    QTest::mouseRelease(m_box, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(clicks.count(), 1);
}

void EntryBoxTest::looks()
{
    QCOMPARE(m_box->alignment(), Qt::AlignCenter);
    // The background before setBackground has been called.
    QCOMPARE(m_box->background(), QColor(253, 254, 226));
    m_box->setBackground(EntryBox::Orange);
    QCOMPARE(m_box->background(), QColor(254, 243, 201));
    QVERIFY(!m_box->isReadOnly());
}

QTEST_MAIN(EntryBoxTest)
#include "entry_box_test.moc"
