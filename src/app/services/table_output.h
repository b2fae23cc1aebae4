#pragma once

// The save and print steps that the table windows share. Each reports its outcome by value and
// shows its own failure, so a window sets its success notice only after the work is done.

#include <QString>

#include <string>
#include <vector>

class MessageService;
class PrinterService;
struct PrintDocument;

// Writes the file (a name relative to the working directory, replaced without asking). True
// when the file was written; otherwise an exclamation box names the file and the reason, and any
// earlier file stays as it was.
[[nodiscard]] bool SaveTextFile(const QString& fileName, const std::string& fileText,
                                MessageService& messages);

// Puts the grid's text on the clipboard, then writes the file (a name relative to the working
// directory, replaced without asking), as SaveTextFile does.
[[nodiscard]] bool SaveTable(const QString& fileName, const std::string& fileText,
                             const std::string& clipText, MessageService& messages);

// Sends the document to the printer. True when it was printed; otherwise an exclamation box
// names the printer and the reason.
[[nodiscard]] bool PrintTable(const PrintDocument& document, PrinterService& printer,
                              MessageService& messages);
