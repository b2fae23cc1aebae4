#pragma once

// The system clipboard, as plain text.

#include <string_view>

// Puts the text (UTF-8) on the clipboard as it stands, line ends included; other formats that
// the clipboard held are replaced with it.
void PutTextOnClipboard(std::string_view text);
