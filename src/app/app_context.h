#pragma once

// The services every window is given. They are made once in main() (or by a test, with its
// recording doubles) and outlive every window.

#include <QString>

class MessageService;
class PrinterService;
class ProgramLauncher;
class WindowRegistry;

struct AppContext
{
    WindowRegistry& windows;
    MessageService& messages;
    PrinterService& printer;
    // The cartridge database the lists read; empty: cartucce.db in the per-user data folder.
    QString cartridgeDatabase = {};
    // The desktop's editor and calculator; none: nothing can be started.
    ProgramLauncher* programs = nullptr;
};
