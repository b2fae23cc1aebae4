#pragma once

// The default printer, used without a dialog. A failure comes back as a value: the caller shows
// it, and never a success notice.

#include <QString>

class MessageService;
class QImage;
class QWidget;

struct PrintOutcome
{
    bool printed = false;
    QString printer; // the printer's name, empty when there is none
    QString reason;  // why it failed
};

class PrinterService
{
public:
    virtual ~PrinterService() = default;
    // Prints the picture scaled onto one page, keeping its proportions.
    virtual PrintOutcome printImage(const QImage& image) = 0;
};

class SystemPrinter final : public PrinterService
{
public:
    PrintOutcome printImage(const QImage& image) override;
};

// "Stampa schermata": the window's client area as shown, on one page of the default printer, at
// once and without a dialog. A failure shows an exclamation box naming the printer and the reason;
// the window never changes.
void PrintWindowImage(QWidget& window, PrinterService& printer, MessageService& messages);

// The message for a failed printout.
[[nodiscard]] QString PrintFailureText(const PrintOutcome& outcome);
