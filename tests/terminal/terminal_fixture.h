#pragma once

// One window of the area in a registry whose other kinds are stand-ins, with recording doubles.
// The kinds the window opens are kept in order.

#include "app/app_context.h"
#include "app/fonts.h"
#include "app/services/window_registry.h"
#include "support/recording_services.h"
#include "support/window_driver.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>

struct TerminalFixture
{
    using Make = std::function<QWidget*(AppContext&)>;

    TerminalFixture(const QString& kind, const Make& make)
        : windows([] {}), context{windows, messages, printer}
    {
        RegisterFontSubstitutions();
        std::vector<WindowSpec> catalogue = {
            {kind, Placement::centred(), [this, make] { return make(context); }}};
        for (const char* standIn : {"velopeso", "barra", "Indice", "aiutocalcenergia",
                                    "aiutolungcanna", "trova"}) {
            if (kind != QLatin1String(standIn))
                catalogue.push_back({standIn, Placement::centred(), [] {
                                         auto* standInWindow = new QWidget;
                                         standInWindow->resize(100, 100);
                                         return standInWindow;
                                     }});
        }
        windows.setCatalogue(catalogue);
        window = windows.open(kind);
        QObject::connect(&windows, &WindowRegistry::windowCreated,
                         [this](const QString& created) { opened << created; });
    }
    ~TerminalFixture()
    {
        windows.endProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    [[nodiscard]] QString text(const char* name) const
    {
        QWidget* control = FindControl(*window, name);
        if (auto* box = qobject_cast<QLineEdit*>(control))
            return box->text();
        return qobject_cast<QLabel*>(control)->text();
    }
    void click(const char* name) const { ClickControl(*window, name); }
    void type(const char* name, const QString& typed) const { TypeInto(*window, name, typed); }

    RecordingMessages messages;
    RecordingPrinter printer;
    WindowRegistry windows;
    AppContext context;
    QWidget* window = nullptr;
    QStringList opened;
};
