#pragma once

// Effects of a calculation as its window shows them: each text through its box's mask
// ("dens = 1,228"), every other effect as Describe has it. Plain C++ and QStringList, so that
// calculation tests need no application object.

#include "core/effects.h"
#include "core/numbers.h"

#include <QStringList>

#include <functional>
#include <map>
#include <string>
#include <string_view>

// The mask of a box by its objectName; empty: the box shows the text as it is written.
using MaskOfBox = std::function<std::string_view(const std::string& control)>;
using BoxMasks = std::map<std::string, std::string_view>;

inline QStringList ShownEffects(const Effects& effects, const MaskOfBox& maskOf)
{
    QStringList out;
    for (const Effect& effect : effects) {
        const auto* set = std::get_if<SetText>(&effect);
        const std::string_view mask = set ? maskOf(set->control) : std::string_view();
        out << QString::fromStdString(mask.empty() ? Describe(effect)
                                                   : set->control + " = "
                                                         + FormatWithMask(set->text, mask));
    }
    return out;
}

// Boxes missing from masks show their texts as written.
inline QStringList ShownEffects(const Effects& effects, const BoxMasks& masks)
{
    return ShownEffects(effects, [&masks](const std::string& control) {
        const auto mask = masks.find(control);
        return mask == masks.end() ? std::string_view() : mask->second;
    });
}
