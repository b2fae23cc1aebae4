// The main menu: every button and menu item opens its window, an open window comes to the front
// with its contents, the quick bar and the end of the program, the About box.

// Clicks go through the window system, which keeps them from a window that a modal box blocks.
#define QTEST_QPA_MOUSE_HANDLING
#include "shell_fixture.h"

#include "app/widgets/caption_button.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// Drives the main menu the way a user does: a test clicks a control by its object name, then asks
// the fixture which windows are present, which is active and how many quits were counted. The
// slots ending in _data supply rows to the test of the same name, so one body checks a whole table
// of buttons or menu items. The fixture is the only state the tests share, and it is rebuilt
// around them, so no test relies on windows left by another. The last two tests open the menu and
// measure it without clicking anything.
class IndiceWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup by name around each test function, and around each row of a
    // data-driven one, so every row starts with no windows from the row before.
    void init();
    void cleanup();

    void buttonOpensItsWindow_data();
    void buttonOpensItsWindow();
    void menuItemOpensItsWindow_data();
    void menuItemOpensItsWindow();
    void openWindowComesToFrontWithItsContents();
    void trajectoryHelpIsNotTheTrajectoryWindow();
    void endOfProgram_data();
    void endOfProgram();
    void reduceToBar_data();
    void reduceToBar();
    void reduceToBarWhenTheBarIsOpen();
    void closingTheMainMenuKeepsOtherWindows();
    void aboutBoxIsModalToTheMainMenu();
    void layout();
    void captionsFit();

private:
    // Goes through the same open call as any other window. The result is dereferenced at once, so
    // open must return a window here.
    QWidget& indice() { return *m_shell->windows.open(QStringLiteral("Indice")); }
    // Owned by the test object, but alive only between init and cleanup; widget pointers taken
    // from it must not be kept across tests.
    std::unique_ptr<ShellFixture> m_shell;
};

void IndiceWindowTest::init()
{
    m_shell = std::make_unique<ShellFixture>();
}

void IndiceWindowTest::cleanup()
{
    m_shell.reset();
}

void IndiceWindowTest::buttonOpensItsWindow_data()
{
    // The string literals in the rows are stored as QString, decoded as UTF-8, so this source must
    // stay UTF-8 for kinds and captions such as "velocità" to match.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    // Unit conversions.
    QTest::newRow("Energia") << "Command1" << "convenergia" << "Conversione Energia";
    QTest::newRow("Velocità") << "Command2" << "velocità" << "Velocità";
    // The trailing blank in "Massa " counts, because the caption is compared exactly. The button's
    // own text says "Peso ", so caption and button differ on purpose in this row.
    QTest::newRow("Peso ") << "Command3" << "peso" << "Massa ";
    QTest::newRow("Distanza - Calibro") << "Command4" << "distanza"
                                        << "Distanza - Calibro proiettili";
    QTest::newRow("Pressione") << "Command5" << "pressione" << "Pressione";
    QTest::newRow("Densità aria") << "Command13" << "aria" << "Pressione e densità aria";
    // Ballistic calculations.
    QTest::newRow("energia") << "Command10" << "energia" << "Calcolo dell'energia di un proiettile";
    QTest::newRow("penetrazione") << "Command11" << "penetrazione"
                                  << "Penetrazione calibri da carabina";
    QTest::newRow("pistola") << "Command12" << "pistola" << "Penetrazione calibri da pistola";
    QTest::newRow("arresto") << "Command14" << "arresto" << "Potere d'arresto";
    QTest::newRow("Traiettoria, over the frame") << "Command19" << "Traiettoria" << "Traiettoria";
    QTest::newRow("velopeso") << "Command20" << "velopeso" << "Velocità e Peso";
    QTest::newRow("canna") << "Command9" << "canna" << "Variazione velocità";
    QTest::newRow("Gittata") << "Command16" << "Gittata" << "Gittata";
    QTest::newRow("cb") << "Command15" << "cb" << "Coefficente K   e  C.B.";
    QTest::newRow("traiettoria2cal") << "Command18" << "traiettoria2cal"
                                     << "Calcolo comparativo tra due proiettili";
    // Sighting aids.
    QTest::newRow("minuto") << "Command6" << "minuto" << "Minuto d'angolo";
    QTest::newRow("dot") << "Command7" << "dot" << "Mil-Dot";
}

void IndiceWindowTest::buttonOpensItsWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    ClickButton(indice(), button);
    // Read straight after the click without waiting: a button is expected to open its window
    // before the click returns, whereas the menu item test polls.
    QWidget* window = m_shell->shown(kind);
    QVERIFY2(window, qPrintable(kind));
    QCOMPARE(window->windowTitle(), caption);
    QVERIFY(m_shell->shown(QStringLiteral("Indice")));
    // The menu plus the one new window. A click that also opened a second window, or closed the
    // menu, would fail here.
    QCOMPARE(m_shell->present().size(), 2);
}

void IndiceWindowTest::menuItemOpensItsWindow_data()
{
    // Menu and item are object names rather than visible texts; the row tag carries the readable
    // label. For example, "dipa" is the action whose text is "Ricerca  diametro palle".
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("kind");
    QTest::newRow("File > Note") << "File" << "note" << "aiuto";
    QTest::newRow("Ricerca  diametro palle") << "varie" << "dipa" << "PALLE";
    QTest::newRow("arma corta") << "varie" << "pist" << "trovapist";
    QTest::newRow("arma lunga") << "varie" << "ricerca" << "trova";
    QTest::newRow("Riceca per comparare") << "varie" << "ricomp" << "Riccomarativa";
    QTest::newRow("Ricarica") << "varie" << "ric" << "Ricarica";
    QTest::newRow("Gestione database") << "varie" << "gestione" << "gestionedb";
    QTest::newRow("Decibel ") << "varie" << "dec" << "rumore";
    QTest::newRow("Pallini piombo") << "varie" << "papi" << "pallini";
    // A menu-bar command without items acts on one click.
    QTest::newRow("Info ") << "inf" << "" << "INFO";
    QTest::newRow("Notizie generali") << "help" << "noge" << "infogenerali";
    QTest::newRow("Conversioni") << "help" << "aiutconv" << "aiutoconvers";
    QTest::newRow("Calcolo energia") << "help" << "calcenerg" << "aiutocalcenergia";
    QTest::newRow("Penetrazione materiali") << "help" << "penmat" << "aiutopenetraz";
    QTest::newRow("Potere d'arresto") << "help" << "potarr" << "aiutoarresto";
    QTest::newRow("Variazione velocità") << "help" << "varvel" << "aiutolungcanna";
    QTest::newRow("Gittata massima") << "help" << "gmax" << "Aiutogittmax";
    QTest::newRow("Coefficienti") << "help" << "coeff" << "aiutocoeff";
    QTest::newRow("Traiettoria") << "help" << "traiet" << "aiutotraiet";
    QTest::newRow("Traiettoria comparativa") << "help" << "taiettcomp" << "Aiutocomparazione";
    QTest::newRow("MOA") << "help" << "mo" << "aiutominuto";
    QTest::newRow("Mil-Dot") << "help" << "mdot" << "aiutodot";
    QTest::newRow("Database") << "help" << "datab" << "aiutodatabase";
    QTest::newRow("Gestione Database") << "help" << "gestdb" << "aiutogestionedb";
}

void IndiceWindowTest::menuItemOpensItsWindow()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, kind);
    ClickMenu(indice(), menu, item);
    // Polls while events are processed, since the window may appear only after the menu has closed
    // and its action has run.
    QTRY_VERIFY2(m_shell->shown(kind), qPrintable(kind));
    QVERIFY(m_shell->shown(QStringLiteral("Indice")));
    QCOMPARE(m_shell->present().size(), 2);
}

void IndiceWindowTest::openWindowComesToFrontWithItsContents()
{
    QWidget& menu = indice();
    ClickButton(menu, QStringLiteral("Command15"));
    QWidget* cb = m_shell->shown(QStringLiteral("cb"));
    QVERIFY(cb);
    // The field stands in for what a user typed. It is a child of the window and dies with it, so
    // its text survives only if the same window is shown again.
    auto* typed = new QLineEdit(QStringLiteral("7,82"), cb);
    ClickButton(menu, QStringLiteral("Command10"));
    // Another window has to be active before the second click. Without this wait cb could still be
    // the active one, and the check that it comes to the front would prove nothing.
    QTRY_COMPARE(QApplication::activeWindow(), m_shell->shown(QStringLiteral("energia")));

    ClickButton(menu, QStringLiteral("Command15"));
    // Compared before the field is read: had the window been replaced, typed would point to a
    // deleted widget, and a failed comparison leaves the test first.
    QCOMPARE(m_shell->windows.find(QStringLiteral("cb")), cb);
    QCOMPARE(typed->text(), QStringLiteral("7,82"));
    QTRY_COMPARE(QApplication::activeWindow(), cb);
    // The menu, cb and energia; the second click on Command15 must not add a fourth.
    QCOMPARE(m_shell->present().size(), 3);
}

void IndiceWindowTest::trajectoryHelpIsNotTheTrajectoryWindow()
{
    ClickMenu(indice(), QStringLiteral("help"), QStringLiteral("traiet"));
    QTRY_VERIFY(m_shell->shown(QStringLiteral("aiutotraiet")));
    // The help item carries the same label as a calculator's window, so the test also makes sure
    // that the calculator was not created by the click.
    QVERIFY(!m_shell->windows.find(QStringLiteral("Traiettoria")));
}

void IndiceWindowTest::endOfProgram_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("control");
    QTest::newRow("TERMINA Programma") << "" << "Command8";
    QTest::newRow("File > Esci") << "File" << "Esci";
}

void IndiceWindowTest::endOfProgram()
{
    QFETCH(QString, menu);
    QFETCH(QString, control);
    QWidget& main = indice();
    ClickButton(main, QStringLiteral("Command15"));
    ClickButton(main, QStringLiteral("Command19"));
    m_shell->windows.get(QStringLiteral("energia")); // created by a transfer, never shown
    // An empty menu name marks the row that uses a button; the other row goes through the File
    // menu. Both must end the program in the same way.
    if (menu.isEmpty())
        ClickButton(main, control);
    else
        ClickMenu(main, menu, control);
    // Several windows go away, yet the quit is to be counted once, not once per window. The
    // fixture only counts it, so the test process carries on.
    QTRY_COMPARE(m_shell->quits, 1);
    QCOMPARE(m_shell->present(), QStringList());
    // Ending the program must not raise a message, such as a question to confirm it.
    QVERIFY(m_shell->messages.shown.empty());
}

void IndiceWindowTest::reduceToBar_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("control");
    QTest::newRow("Riduci a barra") << "" << "Command17";
    QTest::newRow("File > Minimizza") << "File" << "mini";
}

void IndiceWindowTest::reduceToBar()
{
    QFETCH(QString, menu);
    QFETCH(QString, control);
    if (menu.isEmpty())
        ClickButton(indice(), control);
    else
        ClickMenu(indice(), menu, control);
    // Must come first: the next line dereferences the bar, and the menu row may need a moment
    // before it appears.
    QTRY_VERIFY(m_shell->shown(QStringLiteral("barra")));
    QVERIFY(m_shell->windows.find(QStringLiteral("barra"))->windowFlags() &
            Qt::WindowStaysOnTopHint);
    // The bar replaces the menu, so Indice must be gone from the list. The quit count below shows
    // that the menu's leaving did not end the program.
    QCOMPARE(m_shell->present(), QStringList{QStringLiteral("barra")});
    QCOMPARE(m_shell->quits, 0);
}

void IndiceWindowTest::reduceToBarWhenTheBarIsOpen()
{
    // A calculator's "Apri barra" of the show-only kind left a plain bar beside the main menu.
    QWidget& main = indice();
    QWidget* bar = m_shell->windows.open(QStringLiteral("barra"));
    // Establishes the starting point: the bar is open without the on-top flag, so finding the flag
    // later proves that the click added it.
    QVERIFY(!(bar->windowFlags() & Qt::WindowStaysOnTopHint));
    ClickButton(main, QStringLiteral("Command17"));
    // The existing bar is converted, not replaced by a second one.
    QCOMPARE(m_shell->windows.find(QStringLiteral("barra")), bar);
    // Qt hides a widget when its window flags change, so the bar has to be shown again after it
    // gets the on-top flag. Without that it would exist but be invisible.
    QVERIFY(bar->isVisible());
    QVERIFY(bar->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(m_shell->present(), QStringList{QStringLiteral("barra")});
}

void IndiceWindowTest::closingTheMainMenuKeepsOtherWindows()
{
    ClickButton(indice(), QStringLiteral("Command16"));
    // Closed directly, as by the title bar, not through the menu's own command for ending the
    // program.
    m_shell->windows.find(QStringLiteral("Indice"))->close();
    QCOMPARE(m_shell->present(), QStringList{QStringLiteral("Gittata")});
    QCOMPARE(m_shell->quits, 0);
    m_shell->windows.find(QStringLiteral("Gittata"))->close();
    // The quit comes with the last window: the count is 0 while Gittata is still open and 1 once
    // it closes.
    QCOMPARE(m_shell->quits, 1);
}

void IndiceWindowTest::aboutBoxIsModalToTheMainMenu()
{
    QWidget& main = indice();
    ClickMenu(main, QStringLiteral("sis"));
    QDialog* box = nullptr;
    // The search is repeated on every poll and stores its result, so box is set once the dialog
    // exists as a child of the menu. The visibility test keeps the next lines from reading a
    // dialog that is not yet up.
    QTRY_VERIFY((box = main.findChild<QDialog*>()) && box->isVisible());
    // Window modality blocks the parent window rather than the whole application.
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QVERIFY(box->windowTitle().contains(QStringLiteral("Pendravo")));
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("product"))->text(), QStringLiteral("Pendravo"));
    QVERIFY(!box->findChild<QLabel*>(QStringLiteral("icon"))->pixmap().isNull());
    const QString further = box->findChild<QLabel*>(QStringLiteral("further"))->text();
    QVERIFY(further.contains(QStringLiteral("Nerasco")));
    QVERIFY(further.contains(QStringLiteral("1.5.0.1")));
    QVERIFY(!box->findChild<QLabel*>(QStringLiteral("system"))->text().isEmpty());
    // The box is up but is not one of the shell's windows, so the list still holds the menu alone.
    QCOMPARE(m_shell->present(), QStringList{QStringLiteral("Indice")});

    // The main menu takes no clicks while the box is up.
    ClickButton(main, QStringLiteral("Command1"));
    QVERIFY(!m_shell->windows.find(QStringLiteral("convenergia")));

    ClickButton(*box, QString()); // the box's only button
    // Waits until the dialog is no longer a child of the menu, not merely hidden. From here on box
    // must not be used.
    QTRY_VERIFY(!main.findChild<QDialog*>());
    // The same click that had no effect before now opens the window, so the earlier result came
    // from the modal box and not from a dead button.
    ClickButton(main, QStringLiteral("Command1"));
    QVERIFY(m_shell->shown(QStringLiteral("convenergia")));
}

void IndiceWindowTest::layout()
{
    QWidget& main = indice();
    QCOMPARE(main.windowTitle(), QStringLiteral("Pendravo by KVT"));
    QVERIFY(!main.windowIcon().isNull());
    auto* client = main.findChild<QWidget*>(QStringLiteral("client"));
    QCOMPARE(client->size(), QSize(tw(11400), tw(6675)));
    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Only the horizontal position is checked. One pixel is allowed because QRect::center rounds:
    // on a screen 1920 wide starting at 0 the centre is 959, and a window 761 wide gives 959 when
    // placed at 579 but 960 at 580.
    QVERIFY(qAbs(main.geometry().center().x() - screen.center().x()) <= 1);

    // The button over the frame is the window's, and lies above the frame.
    auto* command19 = main.findChild<QPushButton*>(QStringLiteral("Command19"));
    auto* frame4 = main.findChild<QWidget*>(QStringLiteral("Frame4"));
    // Geometry is relative to the parent, so the position below and the childAt lookup hold only
    // if client is the parent.
    QCOMPARE(command19->parentWidget(), client);
    QCOMPARE(command19->geometry(), QRect(tw(9240), tw(2640), tw(1455), tw(495)));
    // Qt paints sibling widgets in child order, so a later index lies on top. The lookup that
    // follows confirms it from the user's side: a point in the middle of the button hits the
    // button, not the frame.
    QVERIFY(client->children().indexOf(command19) > client->children().indexOf(frame4));
    QCOMPARE(client->childAt(command19->geometry().center()), command19);

    // Texts whose blanks and typing errors are the program's own.
    QCOMPARE(command19->text(), QStringLiteral("   Traiettoria del       proiettile"));
    QCOMPARE(main.findChild<QPushButton*>(QStringLiteral("Command3"))->text(),
             QStringLiteral("Peso "));
    QCOMPARE(main.findChild<QLabel*>(QStringLiteral("Label1_1"))->text(),
             QStringLiteral("Pendravo "));
    QCOMPARE(main.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral("By Nerasco"));
    QCOMPARE(main.findChild<QAction*>(QStringLiteral("dipa"))->text(),
             QStringLiteral("Ricerca  diametro palle"));
    QCOMPARE(main.findChild<QAction*>(QStringLiteral("ricomp"))->text(),
             QStringLiteral("Riceca per comparare due calibri"));
    QCOMPARE(main.findChild<QAction*>(QStringLiteral("dec"))->text(), QStringLiteral("Decibel "));
    QCOMPARE(main.findChild<QAction*>(QStringLiteral("inf"))->text(), QStringLiteral("Info "));
    // An action without a submenu is triggered directly by a click in the menu bar.
    QVERIFY(!main.findChild<QAction*>(QStringLiteral("inf"))->menu());
    QVERIFY(!main.findChild<QAction*>(QStringLiteral("sis"))->menu());
    QCOMPARE(main.findChild<QPushButton*>(QStringLiteral("Command17"))->toolTip(),
             QStringLiteral("Apre una barra in alto del monitor"));
}

void IndiceWindowTest::captionsFit()
{
    // Every caption stands whole inside its button: wrapped ones in their lines, others in one.
    QWidget& main = indice();
    for (QPushButton* button : main.findChildren<QPushButton*>()) {
        // Measured with the button's own font, since fonts may differ between controls.
        const QFontMetrics metrics(button->font());
        if (auto* wrapping = qobject_cast<CaptionButton*>(button)) {
            const QStringList lines = wrapping->captionLines();
            // The height needed is lines times line height: two lines at 15 pixels need a button
            // at least 30 high.
            QVERIFY2(lines.size() * metrics.height() <= button->height(),
                     qPrintable(button->objectName() + QLatin1Char(' ') + lines.join('|')));
        } else {
            // Four pixels of the width are kept free, so a button 97 wide takes a text of at most
            // 93. An ampersand marking a shortcut would be counted too, as text() returns it.
            QVERIFY2(metrics.horizontalAdvance(button->text()) <= button->width() - 4,
                     qPrintable(button->objectName()));
        }
    }
    for (QLabel* label : main.findChildren<QLabel*>()) {
        // A label without text, such as one that shows a picture, has no caption to measure.
        if (label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        // Measured as a single line, so a label whose text needs wrapping would fail here.
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width() &&
                     metrics.height() <= label->height(),
                 qPrintable(label->objectName()));
    }
}

// Creates the QApplication that widgets need before the tests run. The moc include after it
// supplies the meta-object code, needed here because the Q_OBJECT class is declared in a source
// file.
QTEST_MAIN(IndiceWindowTest)
#include "indice_window_test.moc"
