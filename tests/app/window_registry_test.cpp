/*
 * Checks how a WindowRegistry builds, shows, closes and drops windows by name, and how
 * KeptOnScreen moves a frame back onto the screen. Before each test a new registry gets a
 * catalogue of three names, each with a placement and a builder. The tests ask for windows through
 * open, get and find, then read the outcome from box texts, visibility and two counters raised by
 * callbacks. Closed windows are deleted late, and several checks rely on a window outliving its
 * close.
 */
#include "app/services/window_registry.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A small window with a box whose initial text shows whether the window is fresh.
QWidget* MakeBoxWindow(const QString& initial)
{
    auto* window = new QWidget;
    window->resize(200, 100);
    auto* box = new QLineEdit(window);
    box->setObjectName(QStringLiteral("box"));
    box->setText(initial);
    return window;
}

QLineEdit* BoxOf(QWidget* window)
{
    return window->findChild<QLineEdit*>(QStringLiteral("box"));
}

} // namespace

class WindowRegistryTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openCreatesShowsAndKeeps();
    void getCreatesHidden();
    void closeAndReopenStartsAfresh();
    void titleBarCloseIsCloseWindow();
    void closeInsideOwnHandlerThenReopen();
    void lastShownWindowEndsProgram();
    void hiddenWindowsDoNotKeepProgramAlive();
    void endProgramClosesEverything();
    void placement();
    void keptOnScreen_data();
    void keptOnScreen();

private:
    WindowRegistry* m_windows = nullptr;
    int m_quits = 0;
    int m_created = 0;
};

void WindowRegistryTest::init()
{
    m_quits = 0;
    m_created = 0;
    // The callback only counts, so the test process goes on after the registry ends the program,
    // and a test can tell one call from two.
    m_windows = new WindowRegistry([this] { ++m_quits; });
    // Only the Indice and cb builders raise m_created; the barra builder leaves it alone.
    m_windows->setCatalogue({
        {"Indice", Placement::centred(), [this] { ++m_created; return MakeBoxWindow("menu"); }},
        {"cb", Placement::at(1500, 1200), [this] { ++m_created; return MakeBoxWindow("cb"); }},
        {"barra", Placement::systemDefault(), [] {
             auto* bar = MakeBoxWindow("bar");
             auto* main = new QPushButton(QStringLiteral("Main"), bar);
             main->setObjectName(QStringLiteral("Main"));
             return bar;
         }},
    });
}

void WindowRegistryTest::cleanup()
{
    delete m_windows;
    m_windows = nullptr;
}

void WindowRegistryTest::openCreatesShowsAndKeeps()
{
    QVERIFY(!m_windows->find("cb"));
    QWidget* cb = m_windows->open("cb");
    QVERIFY(cb && cb->isVisible());
    // The builder sets no object name on the window itself, so this name must come from the
    // registry.
    QCOMPARE(cb->objectName(), QStringLiteral("cb"));
    BoxOf(cb)->setText(QStringLiteral("typed"));
    m_windows->open("Indice");
    // Opening it again brings the same window to the front with its contents.
    QCOMPARE(m_windows->open("cb"), cb);
    QCOMPARE(BoxOf(cb)->text(), QStringLiteral("typed"));
    // Three calls to open ran the builders twice, once for cb and once for Indice.
    QCOMPARE(m_created, 2);
}

void WindowRegistryTest::getCreatesHidden()
{
    QWidget* cb = m_windows->get("cb");
    QVERIFY(cb && !cb->isVisible());
    BoxOf(cb)->setText(QStringLiteral("transferred"));
    QCOMPARE(m_windows->get("cb"), cb);
    QCOMPARE(m_windows->open("cb"), cb);
    QVERIFY(cb->isVisible());
    QCOMPARE(BoxOf(cb)->text(), QStringLiteral("transferred"));
}

void WindowRegistryTest::closeAndReopenStartsAfresh()
{
    // Indice stays shown throughout: without it, closing cb would close the last shown window and
    // raise m_quits.
    m_windows->open("Indice");
    QPointer<QWidget> cb = m_windows->open("cb");
    BoxOf(cb)->setText(QStringLiteral("typed"));
    m_windows->close("cb");
    QVERIFY(!m_windows->find("cb"));
    QVERIFY(!cb->isVisible());
    // No event loop runs between these lines, so the pending delete is delivered by hand; only
    // then does the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(cb.isNull());
    QCOMPARE(BoxOf(m_windows->open("cb"))->text(), QStringLiteral("cb"));
    m_windows->close("cb");
    m_windows->close("cb"); // not present: nothing happens
    QCOMPARE(m_quits, 0);
}

void WindowRegistryTest::titleBarCloseIsCloseWindow()
{
    m_windows->open("Indice");
    QWidget* cb = m_windows->open("cb");
    QVERIFY(cb->close());
    QVERIFY(!m_windows->find("cb"));
    QVERIFY(m_windows->find("Indice"));
    QCOMPARE(m_quits, 0);
}

// "Main" of the quick bar opens the main menu, then closes its own bar inside its handler.
void WindowRegistryTest::closeInsideOwnHandlerThenReopen()
{
    QWidget* bar = m_windows->open("barra");
    auto* main = bar->findChild<QPushButton*>(QStringLiteral("Main"));
    QObject::connect(main, &QPushButton::clicked, m_windows, [this] {
        // Indice has to open first. Closing the bar while it is the only shown window would end
        // the program, and m_quits would not stay 0.
        m_windows->open("Indice");
        m_windows->close("barra");
        // The old bar is still inside its click handler here, so get must build a new window under
        // the same name rather than hand back the closing one.
        BoxOf(m_windows->get("barra"))->setText(QStringLiteral("fresh"));
    });
    QTest::mouseClick(main, Qt::LeftButton);
    QWidget* second = m_windows->find("barra");
    QVERIFY(second && second != bar);
    QVERIFY(!second->isVisible());
    QCOMPARE(m_quits, 0);
}

// The main menu is not special: the program ends only when no window is shown.
void WindowRegistryTest::lastShownWindowEndsProgram()
{
    m_windows->open("Indice");
    m_windows->open("cb");
    m_windows->close("Indice");
    QCOMPARE(m_quits, 0);
    m_windows->close("cb");
    QCOMPARE(m_quits, 1);
}

void WindowRegistryTest::hiddenWindowsDoNotKeepProgramAlive()
{
    m_windows->open("Indice");
    m_windows->get("cb");
    m_windows->close("Indice");
    QCOMPARE(m_quits, 1);
    // The window made by get was never shown, yet it is dropped together with the last shown one.
    QVERIFY(!m_windows->find("cb"));
}

void WindowRegistryTest::endProgramClosesEverything()
{
    QPointer<QWidget> menu = m_windows->open("Indice");
    QPointer<QWidget> cb = m_windows->open("cb");
    m_windows->get("barra");
    m_windows->endProgram();
    // Two shown windows and a hidden one are closed, but the callback runs once, not once per
    // window.
    QCOMPARE(m_quits, 1);
    QVERIFY(!m_windows->find("Indice") && !m_windows->find("cb") && !m_windows->find("barra"));
    // Reading through these pointers needs both windows to exist still, closed but not yet
    // deleted.
    QVERIFY(!menu->isVisible() && !cb->isVisible());
}

void WindowRegistryTest::placement()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget* menu = m_windows->get("Indice");
    // Halving whole pixel sizes can round either way, hence the tolerance of one pixel.
    QVERIFY(qAbs(menu->geometry().center().x() - screen.center().x()) <= 1);
    // A stored place is the client area's, in twips from the screen's corner.
    QCOMPARE(m_windows->get("cb")->geometry().topLeft(), QPoint(100, 80));
}

void WindowRegistryTest::keptOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("kept");
    const QRect screen(0, 0, 800, 600);
    QTest::newRow("inside stays") << QRect(10, 10, 100, 100) << QRect(10, 10, 100, 100);
    QTest::newRow("above the top") << QRect(50, -20, 100, 100) << QRect(50, 0, 100, 100);
    // The right edge would be 750 + 100 = 850, which is 50 past 800, so x moves back to 700 and
    // the size stays.
    QTest::newRow("past the right") << QRect(750, 10, 100, 100) << QRect(700, 10, 100, 100);
    QTest::newRow("past bottom and left") << QRect(-5, 550, 100, 100) << QRect(0, 500, 100, 100);
    // Fitting the right edge alone would give x = 800 - 900 = -100; the top left corner wins and x
    // becomes 0.
    QTest::newRow("larger than screen keeps top left") << QRect(10, 10, 900, 700)
                                                       << QRect(0, 0, 900, 700);
}

void WindowRegistryTest::keptOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, kept);
    QCOMPARE(KeptOnScreen(frame, QRect(0, 0, 800, 600)), kept);
}

QTEST_MAIN(WindowRegistryTest)
#include "window_registry_test.moc"
