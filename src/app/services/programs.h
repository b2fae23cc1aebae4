#pragma once

// Starting the desktop's own programs: a text file in the desktop's text editor, and the first
// calculator found on PATH. Both run on their own: nothing waits for them, closing the window
// that started them leaves them open, and a second start starts another copy.

#include <QString>
#include <QStringList>

class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;
    // Opens an existing file in the desktop's text editor; false when nothing could be started.
    virtual bool openInEditor(const QString& path) = 0;
    // Starts a calculator; false when none is installed or it could not be started.
    virtual bool startCalculator() = 0;
};

// The calculators tried, in this order.
inline const QStringList DesktopCalculators{
    QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),     QStringLiteral("galculator"),
    QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc"),
};

// QDesktopServices for the editor; QProcess::startDetached with an argument list, never a shell
// line, for the calculator.
class SystemPrograms final : public ProgramLauncher
{
public:
    bool openInEditor(const QString& path) override;
    bool startCalculator() override;
};
