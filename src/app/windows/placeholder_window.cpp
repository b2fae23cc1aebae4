/*
 * Gives an otherwise empty window a caption and fixed size.
 */
#include "app/windows/placeholder_window.h"

PlaceholderWindow::PlaceholderWindow(const QString& caption, QSize size)
{
    setWindowTitle(caption);
    setFixedSize(size);
}
