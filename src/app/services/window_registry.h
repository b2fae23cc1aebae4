#pragma once

// The window model: at most one window of each kind, created on first use, shown without blocking
// the others, destroyed with its contents when closed. Windows never own each other; the registry
// owns them all and ends the program when the last shown window closes.

#include "core/twips.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

// Where a window opens when it is created.
struct Placement
{
    enum class Rule { Stored, Centred, SystemDefault };
    Rule rule = Rule::Centred;
    int leftTwips = 0; // Stored: the client area's place on the screen
    int topTwips = 0;

    static Placement centred() { return {Rule::Centred, 0, 0}; }
    static Placement systemDefault() { return {Rule::SystemDefault, 0, 0}; }
    static Placement at(int left, int top) { return {Rule::Stored, left, top}; }
};

struct WindowSpec
{
    QString kind;                      // also the window's objectName
    Placement placement;
    std::function<QWidget*()> create;  // builds the window with its controls, hidden
};

class WindowRegistry final : public QObject
{
    Q_OBJECT
public:
    using QuitFunction = std::function<void()>;
    // quit ends the event loop; tests pass their own to see that the program would end.
    explicit WindowRegistry(QuitFunction quit = {});
    ~WindowRegistry() override;

    void setCatalogue(std::vector<WindowSpec> catalogue);
    [[nodiscard]] QStringList kinds() const;

    // OpenWindow: creates the window if absent, shows it and brings it to the front with the focus.
    QWidget* open(const QString& kind);
    // Creation without showing: the window as it is, created hidden if absent.
    QWidget* get(const QString& kind);
    // Whether the catalogue builds the kind.
    [[nodiscard]] bool builds(const QString& kind) const;
    // The window if present, else nullptr; never creates.
    [[nodiscard]] QWidget* find(const QString& kind) const;
    // CloseWindow: destroys the window at once; the next open starts from its layout again.
    void close(const QString& kind);
    // EndProgram: every window goes at once, nothing is asked.
    void endProgram();

    template<typename Window>
    Window* get(const QString& kind) { return qobject_cast<Window*>(get(kind)); }

signals:
    void windowCreated(const QString& kind, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QWidget& window, const Placement& placement) const;
    void quitIfNoWindowShown();

    std::vector<WindowSpec> m_catalogue;
    std::map<QString, QPointer<QWidget>> m_windows;
    QuitFunction m_quit;
};

// Places a window that is not shown yet by the rule, its client area keeping its size; also for
// the modal windows that live outside the registry.
void PlaceWindow(QWidget& window, const Placement& placement);

// Moves a frame just enough to lie on the available screen (it never grows or shrinks).
[[nodiscard]] QRect KeptOnScreen(const QRect& frame, const QRect& screen);
