#pragma once

// The system's open-file dialog, behind a service so that tests answer it from a script.

#include <QString>
#include <QStringList>

#include <optional>

struct OpenFileRequest
{
    QString title;
    QStringList filters;     // "Description (*.ext)"; the first is selected
    QString defaultSuffix;   // given to a name typed without an extension
    QString initialPath;     // the file name the dialog starts with; may be empty
};

class OpenFileDialogService
{
public:
    virtual ~OpenFileDialogService() = default;
    // Shows the dialog modally for the whole program and waits. Only an existing file can be
    // chosen; nothing when the user cancels.
    virtual std::optional<QString> chooseExistingFile(const OpenFileRequest& request) = 0;
};

// QFileDialog, application-modal, with no owner window.
class SystemOpenFileDialog final : public OpenFileDialogService
{
public:
    std::optional<QString> chooseExistingFile(const OpenFileRequest& request) override;
};
