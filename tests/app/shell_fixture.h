#pragma once

// The whole program's window catalogue with recording doubles, for tests of the start-up window,
// the main menu and the quick bar. The registry's quit is counted instead of ending the test.

#include "app/window_catalogue.h"
#include "support/window_test_bed.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

struct ShellFixture : WindowTestBed
{
    ShellFixture() { add(BuildCatalogue(context)); }

    // The shown window of a kind, or nullptr.
    [[nodiscard]] QWidget* shown(const QString& kind) const
    {
        QWidget* window = windows.find(kind);
        return window && window->isVisible() ? window : nullptr;
    }

    // Kinds of the windows present, shown or not.
    [[nodiscard]] QStringList present() const
    {
        QStringList kinds;
        for (const QString& kind : windows.kinds()) {
            if (windows.find(kind))
                kinds << kind;
        }
        return kinds;
    }
};

// A real left click in the middle of a button of window.
inline void ClickButton(QWidget& window, const QString& name)
{
    auto* button = window.findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// A real click on a menu-bar entry of window, then, if item is given, on that item of its menu.
inline void ClickMenu(QWidget& window, const QString& menuOrCommand, const QString& item = {})
{
    auto* bar = window.findChild<QMenuBar*>();
    QVERIFY(bar);
    QAction* entry = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->objectName() == menuOrCommand ||
            (action->menu() && action->menu()->objectName() == menuOrCommand))
            entry = action;
    }
    QVERIFY2(entry, qPrintable(menuOrCommand));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
    if (item.isEmpty())
        return;
    QMenu* menu = entry->menu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    auto* action = menu->findChild<QAction*>(item);
    if (!action) {
        for (QAction* a : menu->actions()) {
            if (a->objectName() == item)
                action = a;
        }
    }
    QVERIFY2(action, qPrintable(item));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}
