// The quick bar: its sixteen window buttons, "Main", "Chiudi" with its question, and the three
// ways of calling it up with their topmost rule.

#include "shell_fixture.h"

#include "app/quick_bar.h"

#include <QPushButton>

// Drives the bar through real button clicks and then looks at the window registry, the recorded
// messages and the count of quits in the fixture. Most tests start from bar(), which leaves a
// topmost bar and no main menu; those about the variants build their own starting point.
class BarraWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void buttonOpensItsWindow_data();
    void buttonOpensItsWindow();
    void openWindowComesToFront();
    void mainOpensTheMainMenuThenCloses();
    void mainWhileTheMainMenuIsOpen();
    void chiudiAnsweredNo();
    void chiudiAnsweredYes();
    void variants_data();
    void variants();
    void laterVariantsKeepTheTopmostState();
    void barCreatedAgainIsNotTopmost();
    void layout();

private:
    // Looks at the flag set on the widget, not at how the desktop really stacks the windows.
    bool topMost(QWidget* bar) const { return bar->windowFlags() & Qt::WindowStaysOnTopHint; }
    QWidget& bar();
    std::unique_ptr<ShellFixture> m_shell;
};

// Qt Test calls this before each test function, and before each row of one with data, so no window
// or recorded answer passes from one to the next.
void BarraWindowTest::init()
{
    m_shell = std::make_unique<ShellFixture>();
}

// Runs even when a check has failed and left the test early, so the windows are gone before the
// next fixture is made.
void BarraWindowTest::cleanup()
{
    m_shell.reset();
}

// The bar as the main menu's "Riduci a barra" leaves it.
QWidget& BarraWindowTest::bar()
{
    // Opened so that the topmost variant has a main menu to close, as in the program. The
    // reference returned below holds only until the bar is closed.
    m_shell->windows.open(QStringLiteral("Indice"));
    OpenQuickBar(m_shell->windows, QuickBarVariant::TopMost);
    return *m_shell->windows.find(QStringLiteral("barra"));
}

void BarraWindowTest::buttonOpensItsWindow_data()
{
    // Each row pairs a button with the registry name of its window, where capitals and accents
    // count: "Gittata", but "distanza". Command6 and Command12 have no row, since "Main" and
    // "Chiudi" have tests of their own.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kind");
    QTest::newRow("Energia") << "Command1" << "convenergia";
    QTest::newRow("Velocità") << "Command2" << "velocità";
    QTest::newRow("Peso ") << "Command3" << "peso";
    QTest::newRow("Calibro") << "Command4" << "distanza";
    QTest::newRow("Pressione") << "Command5" << "pressione";
    QTest::newRow("?") << "Command13" << "infogenerali";
    QTest::newRow("Arresto") << "Command7" << "arresto";
    QTest::newRow("Coeff.") << "Command9" << "cb";
    QTest::newRow("Gittata") << "Command10" << "Gittata";
    QTest::newRow("Pen.Car.") << "Command11" << "penetrazione";
    QTest::newRow("Pen.Pist.") << "Command17" << "pistola";
    // The leading space belongs to the button's caption and also keeps this row's name apart from
    // the first one.
    QTest::newRow(" Energia") << "Command8" << "energia";
    QTest::newRow("Traiettoria") << "Command16" << "Traiettoria";
    QTest::newRow("Tra.Comp.") << "Command18" << "traiettoria2cal";
    QTest::newRow("DB Carab.") << "Command14" << "trova";
    QTest::newRow("DB Pistola") << "Command15" << "trovapist";
}

void BarraWindowTest::buttonOpensItsWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, kind);
    QWidget& quickBar = bar();
    // Noted before the click, to show later that opening a window does not move the bar.
    const QPoint place = quickBar.pos();
    ClickButton(quickBar, button);
    QVERIFY2(m_shell->shown(kind), qPrintable(kind));
    // The same address means that the bar was kept, not closed and made again.
    QCOMPARE(m_shell->windows.find(QStringLiteral("barra")), &quickBar);
    QVERIFY(quickBar.isVisible());
    QVERIFY(topMost(&quickBar));
    QCOMPARE(quickBar.pos(), place);
    // The bar and the window just opened; the main menu was closed when the bar came up.
    QCOMPARE(m_shell->present().size(), 2);
}

void BarraWindowTest::openWindowComesToFront()
{
    QWidget& quickBar = bar();
    ClickButton(quickBar, QStringLiteral("Command16"));
    QWidget* trajectory = m_shell->shown(QStringLiteral("Traiettoria"));
    // Puts another window in front, so that the return of the first one is a visible change.
    ClickButton(quickBar, QStringLiteral("Command9"));
    // Activation comes from the window system through the event loop, so the check is repeated
    // until it holds or times out.
    QTRY_COMPARE(QApplication::activeWindow(), m_shell->shown(QStringLiteral("cb")));
    ClickButton(quickBar, QStringLiteral("Command16"));
    // An unchanged address shows that the open window was brought forward and not replaced, which
    // would lose its entries.
    QCOMPARE(m_shell->windows.find(QStringLiteral("Traiettoria")), trajectory);
    QTRY_COMPARE(QApplication::activeWindow(), trajectory);
}

void BarraWindowTest::mainOpensTheMainMenuThenCloses()
{
    QWidget& quickBar = bar();
    // Makes sure the menu found after the click was opened by that click.
    QVERIFY(!m_shell->windows.find(QStringLiteral("Indice")));
    ClickButton(quickBar, QStringLiteral("Command6"));
    // Going from the bar to the menu must not count as leaving the program.
    QCOMPARE(m_shell->quits, 0);
    QCOMPARE(m_shell->present(), QStringList{QStringLiteral("Indice")});
    QVERIFY(m_shell->shown(QStringLiteral("Indice")));
}

void BarraWindowTest::mainWhileTheMainMenuIsOpen()
{
    // The show-only variant leaves the main menu open beside the bar.
    QWidget* menu = m_shell->windows.open(QStringLiteral("Indice"));
    m_shell->windows.open(QStringLiteral("Gittata"));
    OpenQuickBar(m_shell->windows, QuickBarVariant::ShowOnly);
    // Waits until the bar is active; otherwise the menu might still be in front and the later
    // check would prove nothing.
    QTRY_COMPARE(QApplication::activeWindow(), m_shell->shown(QStringLiteral("barra")));
    ClickButton(*m_shell->windows.find(QStringLiteral("barra")), QStringLiteral("Command6"));
    // "Main" must bring the open menu forward instead of making a second one.
    QCOMPARE(m_shell->windows.find(QStringLiteral("Indice")), menu);
    QTRY_COMPARE(QApplication::activeWindow(), menu);
    QVERIFY(!m_shell->windows.find(QStringLiteral("barra")));
    QVERIFY(m_shell->shown(QStringLiteral("Gittata")));
}

void BarraWindowTest::chiudiAnsweredNo()
{
    QWidget& quickBar = bar();
    // Opens a window that has to survive the answer "No".
    ClickButton(quickBar, QStringLiteral("Command7"));
    // Set before the click, because the question is asked and answered while the click is being
    // handled.
    m_shell->messages.answers = {Answer::No};
    ClickButton(quickBar, QStringLiteral("Command12"));
    QCOMPARE(m_shell->messages.shown.size(), size_t(1));
    const RecordingMessages::Shown& asked = m_shell->messages.shown.front();
    QCOMPARE(asked.message.text, std::string("Vuoi terminare il programma ?"));
    QCOMPARE(asked.message.title, std::string()); // so the box shows "Pendravo"
    QCOMPARE(asked.message.icon, Icon::None);
    QCOMPARE(asked.buttons, Buttons::YesNo);
    QCOMPARE(m_shell->quits, 0);
    QVERIFY(quickBar.isVisible());
    QVERIFY(topMost(&quickBar));
    QVERIFY(m_shell->shown(QStringLiteral("arresto")));
}

void BarraWindowTest::chiudiAnsweredYes()
{
    QWidget& quickBar = bar();
    ClickButton(quickBar, QStringLiteral("Command7"));
    ClickButton(quickBar, QStringLiteral("Command16"));
    m_shell->windows.get(QStringLiteral("cb")); // written into by a transfer, never shown
    m_shell->messages.answers = {Answer::Yes};
    ClickButton(quickBar, QStringLiteral("Command12"));
    // A lower bound, so more than one request to quit is accepted.
    QVERIFY(m_shell->quits >= 1);
    QCOMPARE(m_shell->present(), QStringList());
}

void BarraWindowTest::variants_data()
{
    // The variant travels as an int, a type Qt Test knows already, and is cast back in the test.
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("topMost");
    QTest::addColumn<bool>("mainMenuStays");
    // Only the first variant makes a new bar topmost, and only the last leaves the main menu open.
    QTest::newRow("topmost") << int(QuickBarVariant::TopMost) << true << false;
    QTest::newRow("plain") << int(QuickBarVariant::Plain) << false << false;
    QTest::newRow("show only") << int(QuickBarVariant::ShowOnly) << false << true;
}

void BarraWindowTest::variants()
{
    QFETCH(int, variant);
    QFETCH(bool, topMost);
    QFETCH(bool, mainMenuStays);
    m_shell->windows.open(QStringLiteral("Indice"));
    m_shell->windows.open(QStringLiteral("cb")); // the window whose "Apri barra" was pressed
    OpenQuickBar(m_shell->windows, QuickBarVariant(variant));
    QWidget* quickBar = m_shell->shown(QStringLiteral("barra"));
    QVERIFY(quickBar);
    // this-> is needed because the fetched bool topMost hides the member function of that name.
    QCOMPARE(this->topMost(quickBar), topMost);
    QCOMPARE(bool(m_shell->windows.find(QStringLiteral("Indice"))), mainMenuStays);
    QVERIFY(m_shell->shown(QStringLiteral("cb")));
    QCOMPARE(m_shell->quits, 0);

    // Calling it up again makes no second bar.
    OpenQuickBar(m_shell->windows, QuickBarVariant(variant));
    QCOMPARE(m_shell->windows.find(QStringLiteral("barra")), quickBar);
    QCOMPARE(QApplication::topLevelWidgets().count(quickBar), 1);
}

void BarraWindowTest::laterVariantsKeepTheTopmostState()
{
    QWidget& quickBar = bar();
    m_shell->windows.open(QStringLiteral("cb"));
    // Neither of the weaker variants may take the topmost state from a bar that has it.
    OpenQuickBar(m_shell->windows, QuickBarVariant::Plain);
    QVERIFY(topMost(&quickBar));
    OpenQuickBar(m_shell->windows, QuickBarVariant::ShowOnly);
    QVERIFY(topMost(&quickBar));
    QVERIFY(quickBar.isVisible());

    // A plain bar made topmost later stays in its place and shown.
    ClickButton(quickBar, QStringLiteral("Command6"));
    // "Main" has just closed the topmost bar, so this call makes a new one without the flag.
    OpenQuickBar(m_shell->windows, QuickBarVariant::ShowOnly);
    QWidget* plain = m_shell->shown(QStringLiteral("barra"));
    QVERIFY(!topMost(plain));
    // Qt hides a shown widget when its window flags change, so the bar has to be shown again; the
    // comparison below proves that it also keeps its place.
    const QRect place = plain->geometry();
    OpenQuickBar(m_shell->windows, QuickBarVariant::TopMost);
    QCOMPARE(m_shell->windows.find(QStringLiteral("barra")), plain);
    QVERIFY(topMost(plain));
    QVERIFY(plain->isVisible());
    QCOMPARE(plain->geometry(), place);
}

// The topmost state belongs to one bar and ends with it: a bar made later follows its own variant.
void BarraWindowTest::barCreatedAgainIsNotTopmost()
{
    ClickButton(bar(), QStringLiteral("Command6"));
    QVERIFY(!m_shell->windows.find(QStringLiteral("barra")));
    OpenQuickBar(m_shell->windows, QuickBarVariant::ShowOnly);
    QVERIFY(!topMost(m_shell->shown(QStringLiteral("barra"))));
}

void BarraWindowTest::layout()
{
    QWidget& quickBar = bar();
    QVERIFY(quickBar.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(quickBar.windowType(), Qt::Tool); // no task-bar entry
    // tw() turns the form's twips into pixels, so the expected sizes can be written in the form's
    // own units.
    QCOMPARE(quickBar.size(), QSize(tw(14655), tw(390)));
    QCOMPARE(quickBar.geometry().top(), 0);
    QCOMPARE(quickBar.windowTitle(), QStringLiteral(" Pendravo  By K.V.T."));

    // Left edges 840 twips apart; the "?" is square; "Chiudi" is bold.
    const QList<QPushButton*> buttons = quickBar.findChildren<QPushButton*>();
    // The sixteen window buttons, "Main" and "Chiudi".
    QCOMPARE(buttons.size(), 18);
    int left = 0;
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
        QCOMPARE(quickBar.findChild<QPushButton*>(QLatin1String(name))->geometry(),
                 QRect(tw(left), 0, tw(855), tw(375)));
        // Gives the edges 0, 840, 1680, 2520 and 3360. At 855 twips wide, each button overlaps the
        // next by 15; the sixth place, 4200, is that of the "?" button.
        left += 840;
    }
    auto* help = quickBar.findChild<QPushButton*>(QStringLiteral("Command13"));
    QCOMPARE(help->geometry(), QRect(tw(4200), 0, tw(375), tw(375)));
    QCOMPARE(quickBar.findChild<QPushButton*>(QStringLiteral("Command12"))->geometry().left(),
             tw(13800));
    QVERIFY(quickBar.findChild<QPushButton*>(QStringLiteral("Command12"))->font().bold());
    QCOMPARE(quickBar.findChild<QPushButton*>(QStringLiteral("Command8"))->text(),
             QStringLiteral(" Energia"));
    QCOMPARE(quickBar.findChild<QPushButton*>(QStringLiteral("Command10"))->toolTip(),
             QStringLiteral("Calcola la gittata masima di un proiettile"));
    QCOMPARE(quickBar.findChild<QPushButton*>(QStringLiteral("Command9"))->toolTip(),
             QStringLiteral("Calcola  CX -  CB -  Fattore di forma - Fattore K"));
    // Compared with each other, so the two trajectory buttons must share one tooltip whatever its
    // wording.
    QCOMPARE(quickBar.findChild<QPushButton*>(QStringLiteral("Command18"))->toolTip(),
             quickBar.findChild<QPushButton*>(QStringLiteral("Command16"))->toolTip());
    for (QPushButton* button : buttons) {
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        // Measured in the button's own font, as the bold "Chiudi" is wider. Four pixels must
        // remain: a button 57 pixels wide may carry a caption of 53 at most.
        const int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
        QVERIFY2(width <= button->width() - 4, qPrintable(button->objectName()));
    }
}

// Supplies main() with the application object that widgets need. The moc file is included
// afterwards because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(BarraWindowTest)
#include "barra_window_test.moc"
