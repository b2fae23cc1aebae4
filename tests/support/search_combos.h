#pragma once

// The search combos of the list windows worked from the keyboard, as a user works them. The
// window must be active, so that focus moves as it does on the desktop.

#include "support/window_driver.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

// A choice from the list of the closed combo: the arrow key, pressed downs times.
inline void ChooseByArrowKey(QComboBox& combo, int downs = 1)
{
    combo.setFocus();
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(&combo, Qt::Key_Down);
}

// A choice from the drop-down list: opened, moved one entry down, Enter.
inline void ChooseFromDropDown(QComboBox& combo)
{
    combo.showPopup();
    QTest::keyClick(combo.view(), Qt::Key_Down);
    QTest::keyClick(combo.view(), Qt::Key_Return);
}

// Types key into the combo, then leaves it: by Tab when button is null, else by a click on that
// button of the window.
inline void TypeAndLeave(const QWidget& window, QComboBox& combo, const QString& key,
                         const char* button)
{
    combo.setFocus();
    QTest::keyClicks(&combo, key);
    if (button)
        ClickControl(window, button);
    else
        QTest::keyClick(&combo, Qt::Key_Tab);
}
