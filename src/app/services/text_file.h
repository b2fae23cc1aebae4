#pragma once

// Text files as the program's spreadsheet tables are read elsewhere: Windows-1252 characters,
// line ends exactly as the caller writes them. A save goes through a temporary file that replaces
// the earlier one only once everything is written, so a failed save leaves that file as it was.

#include <QByteArray>
#include <QString>

#include <string_view>

struct SaveOutcome
{
    bool saved = false;
    QString file;   // the absolute path
    QString reason; // why it failed
};

// Windows-1252 bytes of the text; a character that the code page lacks becomes "?".
[[nodiscard]] QByteArray ToWindows1252(const QString& text);

// Writes the text (UTF-8) into the file, replacing an earlier one without asking. A relative path
// is taken from the working directory at the time of the call.
[[nodiscard]] SaveOutcome WriteTextFile(const QString& path, std::string_view text);

// The message for a failed save.
[[nodiscard]] QString SaveFailureText(const SaveOutcome& outcome);
