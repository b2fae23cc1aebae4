/*
 * Builds windows on demand from a catalogue of factories, keeps them in a map by kind and takes
 * them down again. get() is where a window is created; open() adds showing, raising and focus.
 * Closing from code and from the title bar both run through close(), which ends the program
 * through m_quit once no window in the map is visible. The placement functions at the end use no
 * registry state.
 */
#include "app/services/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

WindowRegistry::WindowRegistry(QuitFunction quit)
    : m_quit(quit ? std::move(quit) : [] { QCoreApplication::quit(); })
{
}

WindowRegistry::~WindowRegistry()
{
    for (auto& [kind, window] : m_windows)
        delete window.data();
}

void WindowRegistry::setCatalogue(std::vector<WindowSpec> catalogue)
{
    m_catalogue = std::move(catalogue);
}

QStringList WindowRegistry::kinds() const
{
    QStringList list;
    for (const WindowSpec& spec : m_catalogue)
        list << spec.kind;
    return list;
}

bool WindowRegistry::builds(const QString& kind) const
{
    return std::any_of(m_catalogue.begin(), m_catalogue.end(), [&](const WindowSpec& spec) {
        return spec.kind == kind;
    });
}

QWidget* WindowRegistry::find(const QString& kind) const
{
    // The map holds QPointers, so a window deleted elsewhere reads as null here, and get() then
    // builds a new one over the stale entry.
    const auto it = m_windows.find(kind);
    return it == m_windows.end() ? nullptr : it->second.data();
}

QWidget* WindowRegistry::get(const QString& kind)
{
    if (QWidget* present = find(kind))
        return present;
    const auto spec = std::find_if(m_catalogue.begin(), m_catalogue.end(),
                                   [&](const WindowSpec& s) { return s.kind == kind; });
    Q_ASSERT_X(spec != m_catalogue.end(), "WindowRegistry::get", qPrintable(kind));
    if (spec == m_catalogue.end())
        return nullptr;

    QWidget* window = spec->create();
    Q_ASSERT(window && !window->parent());
    window->setObjectName(kind);
    place(*window, spec->placement);
    window->installEventFilter(this);
    m_windows[kind] = window;
    // Emitted only after the window is in the map, so a slot that calls find() or get() for this
    // kind receives this window and not a second one.
    emit windowCreated(kind, window);
    return window;
}

QWidget* WindowRegistry::open(const QString& kind)
{
    QWidget* window = get(kind);
    if (!window)
        return nullptr;
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void WindowRegistry::close(const QString& kind)
{
    const auto it = m_windows.find(kind);
    if (it == m_windows.end())
        return;
    QPointer<QWidget> window = it->second;
    // The entry goes at once: a handler that closes its own window and then opens the same kind
    // again must get a fresh window.
    m_windows.erase(it);
    // close() may be running inside a handler of this very window, so the window is hidden now and
    // deleted later, when control is back in the event loop.
    if (window) {
        window->removeEventFilter(this);
        window->hide();
        window->deleteLater();
    }
    quitIfNoWindowShown();
}

void WindowRegistry::endProgram()
{
    // The map is emptied before any window is hidden. A handler that calls close() meanwhile finds
    // no entry and returns, so it neither disturbs this loop nor ends the program a second time.
    auto windows = std::move(m_windows);
    m_windows.clear();
    for (auto& [kind, window] : windows) {
        if (window) {
            window->removeEventFilter(this);
            window->hide();
            window->deleteLater();
        }
    }
    m_quit();
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    // The title-bar close button closes a window exactly as its "Chiudi" does.
    if (event->type() == QEvent::Close) {
        for (const auto& [kind, window] : m_windows) {
            if (window == watched) {
                // The copy is needed because close() erases the entry that kind refers to. The
                // loop must also stop here, as its iterator is gone with that entry.
                close(QString(kind));
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowRegistry::quitIfNoWindowShown()
{
    // Windows that a transfer created without showing them do not keep the program alive.
    const bool anyShown = std::any_of(m_windows.begin(), m_windows.end(), [](const auto& entry) {
        return entry.second && entry.second->isVisible();
    });
    if (!anyShown)
        endProgram();
}

// Left and top are corrected last, so they win when the frame is larger than the screen. On a
// screen from 0 to 999, a frame 1200 wide at 100 first moves to -200 and then to 0.
QRect KeptOnScreen(const QRect& frame, const QRect& screen)
{
    QRect kept = frame;
    if (kept.right() > screen.right())
        kept.moveRight(screen.right());
    if (kept.bottom() > screen.bottom())
        kept.moveBottom(screen.bottom());
    if (kept.left() < screen.left())
        kept.moveLeft(screen.left());
    if (kept.top() < screen.top())
        kept.moveTop(screen.top());
    return kept;
}

void WindowRegistry::place(QWidget& window, const Placement& placement) const
{
    PlaceWindow(window, placement);
}

void PlaceWindow(QWidget& window, const Placement& placement)
{
    if (placement.rule == Placement::Rule::SystemDefault)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Before the window is first shown its frame is unknown; a framed window is assumed to
    // carry a title bar of the style's height.
    const bool framed = !window.windowFlags().testFlag(Qt::FramelessWindowHint);
    const int titleBar = framed ? window.style()->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    const QSize client = window.size();
    QRect frame(QPoint(0, 0), QSize(client.width(), client.height() + titleBar));
    // A stored place is that of the client area, so the title bar goes above it. With a stored top
    // of 0, a bar of 24 and a screen starting at 0, the frame moves from -24 to 0 and the client
    // area ends up at 24.
    if (placement.rule == Placement::Rule::Centred)
        frame.moveCenter(available.center());
    else
        frame.moveTopLeft(QPoint(tw(placement.leftTwips), tw(placement.topTwips) - titleBar));
    frame = KeptOnScreen(frame, available);
    // setGeometry places the client area; move() would place the frame.
    window.setGeometry(QRect(QPoint(frame.left(), frame.top() + titleBar), client));
}
