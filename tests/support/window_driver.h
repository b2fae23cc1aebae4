#pragma once

// Driving a window as a user does, finding its controls by their objectName.

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

// A control the test names must exist: a missing one ends the run at once, naming it.
template<typename Control = QWidget>
Control* FindControl(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QString::fromUtf8(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline void ClickControl(const QWidget& window, const char* name)
{
    QTest::mouseClick(FindControl(window, name), Qt::LeftButton);
}

// A click into the box (its click-to-clear rule runs), then the keys.
inline void TypeInto(const QWidget& window, const char* name, const QString& text)
{
    ClickControl(window, name);
    QTest::keyClicks(FindControl(window, name), text);
}

// The number of pages of a PDF file that Qt wrote; -1 when it cannot be read.
inline int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString pdf = QString::fromLatin1(file.readAll());
    return int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}
