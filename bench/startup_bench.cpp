// Start-up cost: the time from process start to the start-up window on screen, and the memory in
// use once the main menu is open. Each measurement runs the program's start-up in a fresh child
// process (this executable with --child), so that loading the libraries and fonts counts.

#include "app/app_context.h"
#include "app/program_setup.h"
#include "app/services/messages.h"
#include "app/services/printer.h"
#include "app/services/window_registry.h"
#include "app/window_catalogue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* ChildFlag = "--child";

// Resident and peak memory of this process, from /proc.
QByteArray MemoryLine()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "memory unknown";
    QByteArray line;
    for (const QByteArray& entry : status.readAll().split('\n')) {
        if (entry.startsWith("VmRSS:") || entry.startsWith("VmHWM:"))
            line += entry.simplified() + ' ';
    }
    return line.trimmed();
}

// Tells the parent once a window has been painted for the first time.
class FirstPaint final : public QObject
{
public:
    FirstPaint(QWidget& window, std::function<void()> then) : m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_then) {
            watched->removeEventFilter(this);
            auto then = std::move(m_then);
            m_then = nullptr;
            QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

// The program's own start-up, as in main(), reporting on stdout.
int RunChild(int argc, char* argv[], bool untilMainMenu)
{
    QApplication app(argc, argv);
    SetUpApplication();

    SystemMessages messages;
    SystemPrinter printer;
    WindowRegistry windows;
    AppContext context{windows, messages, printer};
    windows.setCatalogue(BuildCatalogue(context));

    std::unique_ptr<FirstPaint> menuPainted;
    QObject::connect(&windows, &WindowRegistry::windowCreated, &app,
                     [&](const QString& kind, QWidget* window) {
                         if (kind != QLatin1String("Indice") || !untilMainMenu)
                             return;
                         menuPainted = std::make_unique<FirstPaint>(*window, [] {
                             std::printf("memory %s\n", MemoryLine().constData());
                             std::fflush(stdout);
                             QCoreApplication::exit(0);
                         });
                     });
    FirstPaint shown(*windows.open(QStringLiteral("inizio")), [untilMainMenu] {
        std::printf("shown\n");
        std::fflush(stdout);
        if (!untilMainMenu)
            QCoreApplication::exit(0);
    });
    return app.exec();
}

// Starts a child and returns the first line it writes that begins with prefix.
QByteArray ChildLine(const QStringList& arguments, const QByteArray& prefix, qint64* elapsedMs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QByteArray line;
    while (child.waitForReadyRead(10000)) {
        while (child.canReadLine()) {
            line = child.readLine().trimmed();
            if (line.startsWith(prefix)) {
                if (elapsedMs)
                    *elapsedMs = clock.elapsed();
                child.waitForFinished(10000);
                return line;
            }
        }
    }
    child.kill();
    child.waitForFinished();
    return {};
}

} // namespace

class StartupBench : public QObject
{
    Q_OBJECT
private slots:
    void startUpWindowShown()
    {
        QBENCHMARK {
            const QByteArray line =
                ChildLine({QLatin1String(ChildFlag)}, "shown", nullptr);
            QCOMPARE(line, QByteArray("shown"));
        }
    }

    void memoryWithMainMenuOpen()
    {
        qint64 elapsed = 0;
        const QByteArray line =
            ChildLine({QLatin1String(ChildFlag), QStringLiteral("menu")}, "memory", &elapsed);
        QVERIFY(!line.isEmpty());
        qInfo("%s (main menu painted %lld ms after the process started)", line.constData(),
              elapsed);
    }
};

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], ChildFlag) == 0)
        return RunChild(argc, argv, argc > 2 && std::strcmp(argv[2], "menu") == 0);
    QCoreApplication app(argc, argv);
    StartupBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "startup_bench.moc"
