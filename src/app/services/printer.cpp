#include "app/services/printer.h"

#include "app/services/messages.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

PrintOutcome SystemPrinter::printImage(const QImage& image)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {false, {}, QStringLiteral("nessuna stampante predefinita è installata")};

    QPrinter printer(info, QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer))
        return {false, info.printerName(), QStringLiteral("la stampante non risponde")};
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    if (!painter.end())
        return {false, info.printerName(), QStringLiteral("la stampa non è riuscita")};
    return {true, info.printerName(), {}};
}

QString PrintFailureText(const PrintOutcome& outcome)
{
    if (outcome.printer.isEmpty())
        return QStringLiteral("Impossibile stampare: %1.").arg(outcome.reason);
    return QStringLiteral("Impossibile stampare su \"%1\": %2.").arg(outcome.printer, outcome.reason);
}

void PrintWindowImage(QWidget& window, PrinterService& printer, MessageService& messages)
{
    const PrintOutcome outcome = printer.printImage(window.grab().toImage());
    if (!outcome.printed)
        messages.show({"Stampa", PrintFailureText(outcome).toStdString(), Icon::Exclamation});
}
