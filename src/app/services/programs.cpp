#include "app/services/programs.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool SystemPrograms::openInEditor(const QString& path)
{
    // A file URL carries blanks and other marks of the path as they are.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool SystemPrograms::startCalculator()
{
    for (const QString& name : DesktopCalculators) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty() && QProcess::startDetached(program, {}))
            return true;
    }
    return false;
}
