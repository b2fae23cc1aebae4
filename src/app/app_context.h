#pragma once

// The services every window is given. They are made once in main() (or by a test, with its
// recording doubles) and outlive every window.

class MessageService;
class PrinterService;
class WindowRegistry;

struct AppContext
{
    WindowRegistry& windows;
    MessageService& messages;
    PrinterService& printer;
};
