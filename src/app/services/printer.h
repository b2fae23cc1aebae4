#pragma once

// The default printer, used without a dialog, for window images and for text printouts. A
// failure comes back as a value: the caller shows it, and never a success notice.

#include "core/print_document.h"

#include <QString>

#include <functional>
#include <vector>

class MessageService;
class QFontMetricsF;
class QImage;
class QPrinter;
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
    // Prints the lines of the document, starting a new page wherever a line would pass the foot
    // of the page; the printer's own paper and margins apply. Each document starts in
    // DefaultPrintFont(). A service that prints only pictures refuses it.
    virtual PrintOutcome printDocument(const PrintDocument& document);
};

// QPrinter on QPrinterInfo::defaultPrinter().
class SystemPrinter final : public PrinterService
{
public:
    PrintOutcome printImage(const QImage& image) override;
    PrintOutcome printDocument(const PrintDocument& document) override;
};

// Writes what would be printed into a PDF file instead: A4 upright, with quarter-inch margins
// like those a printer keeps. Each print replaces the file.
class PdfFilePrinter final : public PrinterService
{
public:
    explicit PdfFilePrinter(QString path);
    PrintOutcome printImage(const QImage& image) override;
    PrintOutcome printDocument(const PrintDocument& document) override;

private:
    void setUp(QPrinter& printer) const;
    QString m_path;
};

// Where each text of a line starts, in columns of the line's font (column 1 is the left edge).
// Texts that follow one another without a tab or zone between them make one run.
struct PlacedText
{
    double column = 1;
    QString text;
};
using ColumnWidth = std::function<double(const QString&)>; // a text's width in columns
[[nodiscard]] std::vector<PlacedText> PlaceLine(const PrintLine& line, const ColumnWidth& width);

// The width of a column of the line model in the font: its classic average character width.
[[nodiscard]] double PrintColumnWidth(const QFontMetricsF& metrics);

// Lays the document out on a printer that is set up but not begun.
[[nodiscard]] PrintOutcome PrintDocumentOn(QPrinter& printer, const QString& name,
                                           const PrintDocument& document);

// "Stampa schermata": the window's client area as shown, on one page of the default printer, at
// once and without a dialog. A failure shows an exclamation box naming the printer and the reason;
// the window never changes.
void PrintWindowImage(QWidget& window, PrinterService& printer, MessageService& messages);

// The message for a failed printout.
[[nodiscard]] QString PrintFailureText(const PrintOutcome& outcome);

// What a printer service answers when no default printer is installed.
[[nodiscard]] PrintOutcome NoDefaultPrinter();
