/*
 * Builds the messages for input that cannot be calculated; one function tests an entry first, the
 * others only fill in a box.
 */
#include "core/checks.h"

#include "core/numbers.h"

std::optional<Message> MissingNumberCheck(std::string_view entry, std::string_view text,
                                          ZeroText zero, std::string_view title)
{
    // The zero test compares text, not value, so " 0" and "-0" pass even with ZeroText::Refused.
    const bool fails = !ParseNumber(entry) || (zero == ZeroText::Refused && entry == "0");
    if (!fails)
        return std::nullopt;
    return Message{std::string(title), std::string(text), Icon::Exclamation};
}

Message PossibleCausesBox(const std::vector<std::string>& causes, Icon icon,
                          std::string_view title)
{
    std::string text = "Cause possibili: ";
    for (const std::string& cause : causes)
        text += "\r\n" + cause;
    return {std::string(title), text, icon};
}

Message CannotCalculate()
{
    return {std::string(WrongEntryTitle), std::string(CannotCalculateText), Icon::Exclamation};
}
