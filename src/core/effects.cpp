/*
 * Turns effects into text by visiting the variant with Describer, which has one overload for each
 * alternative. A type added to Effect does not compile until it gets an overload here. The list
 * version calls the single one in order.
 */
#include "core/effects.h"

namespace {

const char* IconName(Icon icon)
{
    switch (icon) {
    case Icon::None: return "none";
    case Icon::Exclamation: return "exclamation";
    case Icon::Information: return "information";
    case Icon::Critical: return "critical";
    case Icon::Question: return "question";
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // about a missing case.
    return "?";
}

struct Describer
{
    std::string operator()(const SetText& set) const { return set.control + " = " + set.text; }
    std::string operator()(const SetVisible& set) const
    {
        return set.control + (set.visible ? " shown" : " hidden");
    }
    std::string operator()(const Message& message) const
    {
        return "[" + message.title + "] " + message.text + " (" + IconName(message.icon) + ")";
    }
};

} // namespace

std::string Describe(const Effect& effect)
{
    return std::visit(Describer{}, effect);
}

std::vector<std::string> Describe(const Effects& effects)
{
    std::vector<std::string> lines;
    lines.reserve(effects.size());
    for (const Effect& effect : effects)
        lines.push_back(Describe(effect));
    return lines;
}
