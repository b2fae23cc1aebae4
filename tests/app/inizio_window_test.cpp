// The start-up window: alone for 1500 ms, then the main menu takes its place.

#include "shell_fixture.h"

#include "app/windows/inizio_window.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>

// Qt Test calls init before and cleanup after every test slot, so each test has its own fixture, a
// new start-up window and a quit count of its own.
class InizioWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aloneAtStartUp();
    void mainMenuTakesItsPlace();
    void closedEarlyEndsTheProgram();
    void layout();

private:
    std::unique_ptr<ShellFixture> m_shell;
    // Borrowed from the registry. Once the main menu may have replaced the window, it is looked up
    // by kind again instead of through this pointer.
    QWidget* m_inizio = nullptr;
};

void InizioWindowTest::init()
{
    m_shell = std::make_unique<ShellFixture>();
    m_inizio = m_shell->windows.open(QStringLiteral("inizio"));
}

void InizioWindowTest::cleanup()
{
    m_shell.reset();
}

void InizioWindowTest::aloneAtStartUp()
{
    QCOMPARE(m_shell->present(), QStringList{QStringLiteral("inizio")});
    QVERIFY(m_inizio->isVisible());
    QVERIFY(m_inizio->windowFlags() & Qt::FramelessWindowHint);
    // windowType() masks out the hint flags, so the frameless hint checked above does not disturb
    // this comparison.
    QCOMPARE(m_inizio->windowType(), Qt::Window); // not a splash screen
    auto* timer = m_inizio->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 1500);
    // 1000 ms lies within the 1500 ms of the timer, so nothing else may be present yet.
    QTest::qWait(1000);
    QCOMPARE(m_shell->present(), QStringList{QStringLiteral("inizio")});
}

void InizioWindowTest::mainMenuTakesItsPlace()
{
    // This polls while events run and ends as soon as the window is gone; 3000 ms is twice the
    // timer's interval, which leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!m_shell->windows.find(QStringLiteral("inizio")), 3000);
    // Had the start-up window gone first, the registry would have ended the program.
    QCOMPARE(m_shell->quits, 0);
    QCOMPARE(m_shell->present(), QStringList{QStringLiteral("Indice")});
    QVERIFY(m_shell->shown(QStringLiteral("Indice")));
}

void InizioWindowTest::closedEarlyEndsTheProgram()
{
    QTest::qWait(200);
    m_inizio->close(); // as the window manager's Alt+F4 would
    QCOMPARE(m_shell->quits, 1);
    // With the 200 ms before, 1800 ms have passed since opening, more than the timer's 1500. A
    // timer that outlived the close would have brought up the menu by now.
    QTest::qWait(1600);
    QCOMPARE(m_shell->present(), QStringList());
    QCOMPARE(m_shell->quits, 1);
}

void InizioWindowTest::layout()
{
    QCOMPARE(m_inizio->size(), QSize(tw(9900), tw(5100)));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres are whole pixels, so odd sizes can round by one on each axis, two in all.
    QVERIFY((m_inizio->geometry().center() - screen.center()).manhattanLength() <= 2);

    const auto text = [&](const char* name) {
        return m_inizio->findChild<QLabel*>(QLatin1String(name))->text();
    };
    QCOMPARE(text("Label3"), QStringLiteral(" Pendravo"));
    QCOMPARE(text("Label2"), QStringLiteral("By  Nerasco"));
    QCOMPARE(text("Label1"), QStringLiteral("Versione 1.5.1"));
    QCOMPARE(m_inizio->findChild<QLabel*>(QStringLiteral("Label3"))->font().pointSizeF(), 21.75);
    for (const char* picture : {"Image1", "Image4"})
        QVERIFY(!m_inizio->findChild<QLabel*>(QLatin1String(picture))->pixmap().isNull());
    // Every text stands whole in its label.
    for (QLabel* label : m_inizio->findChildren<QLabel*>()) {
        // The pictures are labels too, but carry no text to measure.
        if (label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width() &&
                     metrics.height() <= label->height(),
                 qPrintable(label->objectName()));
    }
}

QTEST_MAIN(InizioWindowTest)
#include "inizio_window_test.moc"
