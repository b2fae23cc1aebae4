#pragma once

// What a calculation does to its window, as plain data: the texts it writes and the messages it
// raises, in the order they happen. The window applies them; tests read them without Qt.

#include <string>
#include <variant>
#include <vector>

enum class Icon { None, Exclamation, Information, Critical, Question };

struct SetText
{
    std::string control; // the control's objectName
    std::string text;
    bool operator==(const SetText&) const = default;
};

// Shows or hides a control (a label that a step or a transfer makes visible).
struct SetVisible
{
    std::string control; // the control's objectName
    bool visible = true;
    bool operator==(const SetVisible&) const = default;
};

struct Message
{
    std::string title;   // empty: the box shows the product name
    std::string text;    // lines separated by CR LF
    Icon icon = Icon::Exclamation;
    bool operator==(const Message&) const = default;
};

using Effect = std::variant<SetText, SetVisible, Message>;
using Effects = std::vector<Effect>;

// One line per effect, for tests and diagnostics: "calib = 7,82", "Label40 shown" or "[Manca Numero] Bisogna ...".
[[nodiscard]] std::string Describe(const Effect& effect);
[[nodiscard]] std::vector<std::string> Describe(const Effects& effects);
