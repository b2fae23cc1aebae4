#pragma once

// Services that show and print nothing, for our programs that open windows with nobody at the
// screen: the gallery and the benchmarks. A message is taken as read and a question answered No.

#include "app/app_context.h"
#include "app/services/messages.h"
#include "app/services/printer.h"
#include "app/services/window_registry.h"

class SilentMessages final : public MessageService
{
public:
    Answer show(const Message&, Buttons buttons = Buttons::Ok) override
    {
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
};

class NoPrinter final : public PrinterService
{
public:
    PrintOutcome printImage(const QImage&) override { return {}; }
    PrintOutcome printDocument(const PrintDocument&) override { return {}; }
};

// The context of such a program: its registry ends nothing when the last window closes.
struct SilentServices
{
    SilentMessages messages;
    NoPrinter printer;
    WindowRegistry windows{[] {}};
    AppContext context{windows, messages, printer};
};
