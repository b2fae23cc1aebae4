#include "app/services/table_output.h"

#include "app/services/clipboard.h"
#include "app/services/messages.h"
#include "app/services/printer.h"
#include "app/services/text_file.h"
#include "app/widgets/result_grid.h"

std::vector<std::vector<std::string>> GridTexts(const ResultGrid& grid)
{
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(grid.rows()));
    for (int row = 0; row < grid.rows(); ++row) {
        auto& texts = cells[static_cast<std::size_t>(row)];
        texts.reserve(static_cast<std::size_t>(grid.columns()));
        for (int column = 0; column < grid.columns(); ++column)
            texts.push_back(grid.text(row, column).toStdString());
    }
    return cells;
}

bool SaveTable(const QString& fileName, const std::string& fileText, const std::string& clipText,
               MessageService& messages)
{
    // A clipboard that another program holds must not keep the table from its file.
    PutTextOnClipboard(clipText);
    const SaveOutcome outcome = WriteTextFile(fileName, fileText);
    if (!outcome.saved)
        messages.show({"Salvataggio", SaveFailureText(outcome).toStdString(), Icon::Exclamation});
    return outcome.saved;
}

bool PrintTable(const PrintDocument& document, PrinterService& printer, MessageService& messages)
{
    const PrintOutcome outcome = printer.printDocument(document);
    if (!outcome.printed)
        messages.show({"Stampa", PrintFailureText(outcome).toStdString(), Icon::Exclamation});
    return outcome.printed;
}
