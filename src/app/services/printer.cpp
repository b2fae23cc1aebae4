/*
 * Prints a picture or a document of text lines and returns the result as a PrintOutcome. Both
 * services make a fresh QPrinter for each print and pass it to PrintImageOn or PrintDocumentOn,
 * which own the painter and check for errors. For text, PrintDocumentOn walks the entries, takes
 * the column width of the current font from PrintColumnWidth, lets PlaceLine work out the columns
 * and turns these into device positions. PrintWindowImage sits on top and turns a failed outcome
 * into a message box.
 */
#include "app/services/printer.h"

#include "app/services/messages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <array>

namespace {

QFont ToQFont(const PrintFont& font)
{
    QFont qfont(QString::fromStdString(font.name));
    qfont.setBold(font.bold);
    qfont.setPointSizeF(font.points);
    return qfont;
}

PrintOutcome PrintImageOn(QPrinter& printer, const QString& name, const QImage& image)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return {false, name, QStringLiteral("la stampante non risponde")};
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    // The viewport takes the scaled size and the window the image's own pixels, so drawing at 0, 0
    // fills the page as far as the proportions allow. An 800 by 400 image on a 4000 by 6000 page
    // gets a 4000 by 2000 viewport, five device units per pixel.
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawImage(0, 0, image);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return {false, name, QStringLiteral("la stampa non è riuscita")};
    return {true, name, {}};
}

} // namespace

// The lowercase letters and the blank weighted by their frequency in text. Debian's stand-in
// fonts share these widths with the families they replace, but report a plain average over all
// their glyphs (about a third wider), which would push the last columns of a table off the page.
double PrintColumnWidth(const QFontMetricsF& metrics)
{
    static constexpr std::array<int, 27> Weights = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35,
                                                    20, 56, 56, 17, 4,  49, 56, 71, 31, 10, 18, 3,
                                                    18, 2,  166};
    double sum = 0;
    for (std::size_t i = 0; i < Weights.size(); ++i) {
        const QChar c = i < 26 ? QChar(u'a' + char16_t(i)) : QChar(u' ');
        sum += metrics.horizontalAdvance(c) * Weights[i];
    }
    // The weights add up to 1000, so this is a mean: with letters 10 wide and a blank 5 wide, (834
    // * 10 + 166 * 5) / 1000 gives 9.17.
    const double width = sum / 1000;
    // PrintDocumentOn divides by the result, so a zero width falls back on the plain average.
    return width > 0 ? width : metrics.averageCharWidth();
}

PrintOutcome NoDefaultPrinter()
{
    return {false, {}, QStringLiteral("nessuna stampante predefinita è installata")};
}

// Joins neighbouring texts into one run and closes it at a tab, a zone or the end of the line.
// With one column per character, "ab", a tab to 10 and "c" give "ab" at 1 and "c" at 10.
std::vector<PlacedText> PlaceLine(const PrintLine& line, const ColumnWidth& width)
{
    std::vector<PlacedText> placed;
    double column = 1;
    PlacedText run;
    const auto endRun = [&] {
        if (!run.text.isEmpty()) {
            column = run.column + width(run.text);
            placed.push_back(std::move(run));
        }
        run = {};
    };
    for (const PrintItem& item : line.items) {
        if (const auto* text = std::get_if<PrintText>(&item)) {
            if (run.text.isEmpty())
                run.column = column;
            run.text += QString::fromStdString(text->text);
        } else if (const auto* tab = std::get_if<PrintTab>(&item)) {
            endRun();
            column = tab->column;
        } else {
            // Ending the run comes first: it moves the column past the text before, and the next
            // zone is counted from there.
            endRun();
            column = NextZoneStart(column);
        }
    }
    endRun();
    return placed;
}

PrintOutcome PrintDocumentOn(QPrinter& printer, const QString& name, const PrintDocument& document)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return {false, name, QStringLiteral("la stampante non risponde")};
    const double pageHeight = printer.height();
    QFont font = ToQFont(DefaultPrintFont());
    double top = 0;
    for (const PrintEntry& entry : document.entries) {
        if (const auto* change = std::get_if<PrintFont>(&entry)) {
            font = ToQFont(*change);
            continue;
        }
        // Measured for the printer, so that widths and line heights are in the same device units
        // as pageHeight.
        const QFontMetricsF metrics(font, &printer);
        // The test for top > 0 lets a line taller than the page print on a fresh page instead of
        // asking for yet another. With a page 1000 high and lines of 300, the fourth would end at
        // 1200 and starts a new page.
        if (top > 0 && top + metrics.lineSpacing() > pageHeight) {
            if (!printer.newPage()) {
                painter.end();
                return {false, name, QStringLiteral("la stampa non è riuscita")};
            }
            top = 0;
        }
        painter.setFont(font);
        const double columnWidth = PrintColumnWidth(metrics);
        const auto width = [&](const QString& text) {
            return metrics.horizontalAdvance(text) / columnWidth;
        };
        // Column 1 is x = 0, and drawText wants the baseline, hence the ascent.
        for (const PlacedText& text : PlaceLine(std::get<PrintLine>(entry), width))
            painter.drawText(QPointF((text.column - 1) * columnWidth, top + metrics.ascent()),
                             text.text);
        top += metrics.lineSpacing();
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return {false, name, QStringLiteral("la stampa non è riuscita")};
    return {true, name, {}};
}

PrintOutcome PrinterService::printDocument(const PrintDocument&)
{
    return {false, {}, QStringLiteral("questa stampante non stampa testi")};
}

PrintOutcome SystemPrinter::printImage(const QImage& image)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return NoDefaultPrinter();
    QPrinter printer(info, QPrinter::HighResolution);
    return PrintImageOn(printer, info.printerName(), image);
}

PrintOutcome SystemPrinter::printDocument(const PrintDocument& document)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return NoDefaultPrinter();
    QPrinter printer(info, QPrinter::HighResolution);
    return PrintDocumentOn(printer, info.printerName(), document);
}

PdfFilePrinter::PdfFilePrinter(QString path) : m_path(std::move(path)) {}

void PdfFilePrinter::setUp(QPrinter& printer) const
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
}

PrintOutcome PdfFilePrinter::printImage(const QImage& image)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer);
    return PrintImageOn(printer, m_path, image);
}

PrintOutcome PdfFilePrinter::printDocument(const PrintDocument& document)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer);
    return PrintDocumentOn(printer, m_path, document);
}

QString PrintFailureText(const PrintOutcome& outcome)
{
    if (outcome.printer.isEmpty())
        return QStringLiteral("Impossibile stampare: %1.").arg(outcome.reason);
    // The two-argument arg() fills both places in one pass, so a "%2" inside a printer name or
    // path stays as it is.
    return QStringLiteral("Impossibile stampare su \"%1\": %2.")
        .arg(outcome.printer, outcome.reason);
}

void PrintWindowImage(QWidget& window, PrinterService& printer, MessageService& messages)
{
    const PrintOutcome outcome = printer.printImage(window.grab().toImage());
    if (!outcome.printed)
        messages.show({"Stampa", PrintFailureText(outcome).toStdString(), Icon::Exclamation});
}
