/*
 * Wraps saving and printing so that a failure becomes an exclamation box and the caller gets a
 * plain bool. SaveTable fills the clipboard first and then leaves the file to SaveTextFile, whose
 * result is the one it returns. PrintTable treats the outcome of a printer service in the same
 * way.
 */
#include "app/services/table_output.h"

#include "app/services/clipboard.h"
#include "app/services/messages.h"
#include "app/services/printer.h"
#include "app/services/text_file.h"

bool SaveTextFile(const QString& fileName, const std::string& fileText, MessageService& messages)
{
    const SaveOutcome outcome = WriteTextFile(fileName, fileText);
    if (!outcome.saved)
        messages.show({"Salvataggio", SaveFailureText(outcome).toStdString(), Icon::Exclamation});
    return outcome.saved;
}

bool SaveTable(const QString& fileName, const std::string& fileText, const std::string& clipText,
               MessageService& messages)
{
    // A clipboard that another program holds must not keep the table from its file.
    PutTextOnClipboard(clipText);
    return SaveTextFile(fileName, fileText, messages);
}

bool PrintTable(const PrintDocument& document, PrinterService& printer, MessageService& messages)
{
    const PrintOutcome outcome = printer.printDocument(document);
    if (!outcome.printed)
        messages.show({"Stampa", PrintFailureText(outcome).toStdString(), Icon::Exclamation});
    return outcome.printed;
}
