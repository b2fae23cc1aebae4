/*
 * Copies the request into a new QFileDialog, runs it and returns at most one path.
 */
#include "app/services/open_file_dialog.h"

#include <QFileDialog>

std::optional<QString> SystemOpenFileDialog::chooseExistingFile(const OpenFileRequest& request)
{
    QFileDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(request.title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(request.filters);
    // Calling front() on an empty list is undefined, so without filters none is selected.
    if (!request.filters.isEmpty())
        dialog.selectNameFilter(request.filters.front());
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialPath.isEmpty())
        dialog.selectFile(request.initialPath);
    // Accepting with nothing selected counts as cancelling, which also protects front() below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}
