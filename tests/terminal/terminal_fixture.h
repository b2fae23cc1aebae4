#pragma once

// One window of the area in a registry whose other kinds are stand-ins, with recording doubles.
// The kinds the window opens are kept in order.

#include "support/window_driver.h"
#include "support/window_test_bed.h"

#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

struct TerminalFixture : WindowTestBed
{
    TerminalFixture(const QString& kind, const Make& make)
    {
        add(kind, Placement::centred(), make);
        addStandIns({"velopeso", "barra", "Indice", "aiutocalcenergia", "aiutolungcanna", "trova"});
        window = open(kind);
    }

    [[nodiscard]] QString text(const char* name) const
    {
        QWidget* control = FindControl(*window, name);
        if (auto* box = qobject_cast<QLineEdit*>(control))
            return box->text();
        return qobject_cast<QLabel*>(control)->text();
    }
    [[nodiscard]] QStringList texts(std::initializer_list<const char*> names) const
    {
        QStringList out;
        for (const char* name : names)
            out << text(name);
        return out;
    }
    void click(const char* name) const { ClickControl(*window, name); }
    void type(const char* name, const QString& typed) const { TypeInto(*window, name, typed); }

    QWidget* window = nullptr;
};
