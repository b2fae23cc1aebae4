#pragma once

// The program's one kind of message box. Windows raise every message through a MessageService
// so that tests can record them and script the answers.

#include "core/effects.h"

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

class MessageService
{
public:
    virtual ~MessageService() = default;
    // Shows the message modally for the whole program and waits for the answer. With Yes and No,
    // Yes is the default button.
    virtual Answer show(const Message& message, Buttons buttons = Buttons::Ok) = 0;
};

// QMessageBox, application-modal, plain text; a message without a title shows "Pendravo".
class SystemMessages final : public MessageService
{
public:
    Answer show(const Message& message, Buttons buttons = Buttons::Ok) override;
};

inline constexpr const char* ProductName = "Pendravo";
