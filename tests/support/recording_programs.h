#pragma once

// A recording double of the program launcher: it keeps each start it was asked for and reports
// success or failure as the test sets it.

#include "app/services/programs.h"

#include <QStringList>

class RecordingPrograms final : public ProgramLauncher
{
public:
    bool openInEditor(const QString& path) override
    {
        started << QStringLiteral("editor %1").arg(path);
        return editorAvailable;
    }

    bool startCalculator() override
    {
        started << QStringLiteral("calculator");
        return calculatorAvailable;
    }

    QStringList started;
    bool editorAvailable = true;
    bool calculatorAvailable = true;
};
