/*
 * Decodes by explicit length, so the view needs no terminating null; without a clipboard nothing
 * happens.
 */
#include "app/services/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void PutTextOnClipboard(std::string_view text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
