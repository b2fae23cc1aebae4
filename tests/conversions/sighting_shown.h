#pragma once

// Effects of the sighting calculations as the windows show them: each text through its box's
// mask ("dens = 1,228"), each message as Describe has it.

#include "core/effects.h"
#include "core/numbers.h"

#include <QStringList>

#include <map>
#include <string>
#include <string_view>

inline QStringList ShownEffects(const Effects& effects,
                                const std::map<std::string, std::string_view>& masks)
{
    QStringList out;
    for (const Effect& effect : effects) {
        if (const auto* set = std::get_if<SetText>(&effect)) {
            const auto mask = masks.find(set->control);
            const std::string text =
                mask == masks.end() ? set->text : FormatWithMask(set->text, mask->second);
            out << QString::fromStdString(set->control + " = " + text);
        } else {
            out << QString::fromStdString(Describe(effect));
        }
    }
    return out;
}
