#pragma once

// A window registry with recording doubles, for window tests: the windows under test, empty
// stand-ins for the kinds they open, and the kinds created since the last open(), in order. The
// registry's quit is counted instead of ending the test. A test makes one in init() and drops it
// in cleanup(): every window goes before the doubles do.

#include "app/app_context.h"
#include "app/fonts.h"
#include "app/services/window_registry.h"
#include "app/window_catalogue.h"
#include "support/recording_services.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>

class WindowTestBed
{
public:
    using Make = std::function<QWidget*(AppContext&)>;
    using AddWindows = void (*)(Catalogue&, AppContext&);

    // messagesInstead: a test's own message double in place of the recording one.
    explicit WindowTestBed(MessageService* messagesInstead = nullptr)
        : windows([this] { ++quits; }),
          context{windows, messagesInstead ? *messagesInstead : messages, printer}
    {
        RegisterFontSubstitutions();
        QObject::connect(&windows, &WindowRegistry::windowCreated,
                         [this](const QString& kind) { opened << kind; });
    }
    ~WindowTestBed()
    {
        windows.endProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WindowTestBed(const WindowTestBed&) = delete;
    WindowTestBed& operator=(const WindowTestBed&) = delete;

    void add(const QString& kind, const Placement& placement, const Make& make)
    {
        m_catalogue.push_back({kind, placement, [this, make] { return make(context); }});
        windows.setCatalogue(m_catalogue);
    }
    // The windows an area adds to the program's catalogue, or the whole of it.
    void add(AddWindows addWindows)
    {
        addWindows(m_catalogue, context);
        windows.setCatalogue(m_catalogue);
    }
    void add(const Catalogue& catalogue)
    {
        m_catalogue.insert(m_catalogue.end(), catalogue.begin(), catalogue.end());
        windows.setCatalogue(m_catalogue);
    }
    // An empty window, centred, for each kind the catalogue does not build yet.
    void addStandIns(std::initializer_list<const char*> kinds)
    {
        for (const char* kind : kinds) {
            if (windows.builds(QString::fromUtf8(kind)))
                continue;
            m_catalogue.push_back({QString::fromUtf8(kind), Placement::centred(), [] {
                                       auto* standIn = new QWidget;
                                       standIn->resize(100, 100);
                                       return standIn;
                                   }});
        }
        windows.setCatalogue(m_catalogue);
    }

    // Opens a kind as the program does; the kinds it creates on the way are forgotten.
    QWidget* open(const QString& kind)
    {
        QWidget* window = windows.open(kind);
        opened.clear();
        return window;
    }

    int quits = 0;
    RecordingMessages messages;
    RecordingPrinter printer;
    WindowRegistry windows;
    AppContext context;
    QStringList opened;

private:
    Catalogue m_catalogue;
};
