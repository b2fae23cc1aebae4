#pragma once

// The window's boxes as plain texts: writes pass through the masks of the profile, so a test
// reads what the window would show after a run of effects.

#include "core/effects.h"
#include "core/numbers.h"
#include "penetration/penetration_calculation.h"

#include <QStringList>

#include <map>
#include <string>

class ShownBoxes
{
public:
    explicit ShownBoxes(const penetration::PenetrationProfile& profile)
    {
        for (const char* row : {"ene", "pene", "cav", "penef", "penevar", "peneco", "peneos",
                                "velorel", "eneresle", "velores", "eneferes"}) {
            for (int j = 0; j < 4; ++j)
                m_masks[penetration::ColumnBox(row, j)] =
                    std::string(penetration::ColumnMask(profile, row, j));
        }
        m_masks["velolimite"] = std::string(penetration::WideMask);
        m_masks["Label57"] = std::string(penetration::GramsMask);
    }

    // Applies the writes; returns the messages, one line each.
    QStringList apply(const Effects& effects)
    {
        QStringList messages;
        for (const Effect& effect : effects) {
            if (const auto* set = std::get_if<SetText>(&effect)) {
                const auto mask = m_masks.find(set->control);
                m_texts[set->control] =
                    mask == m_masks.end() ? set->text : FormatWithMask(set->text, mask->second);
            } else if (std::holds_alternative<Message>(effect)) {
                messages << QString::fromStdString(Describe(effect));
            } else {
                m_texts["visible:" + std::get<SetVisible>(effect).control] =
                    std::get<SetVisible>(effect).visible ? "yes" : "no";
            }
        }
        return messages;
    }

    void set(const std::string& control, const std::string& text) { m_texts[control] = text; }

    // The text of a box; "(unset)" for one that no effect wrote.
    [[nodiscard]] QString text(const std::string& control) const
    {
        const auto found = m_texts.find(control);
        return found == m_texts.end() ? QStringLiteral("(unset)")
                                      : QString::fromStdString(found->second);
    }

    // The texts of a row of four boxes, joined with " / ".
    [[nodiscard]] QString row(const char* base) const
    {
        QStringList out;
        for (int j = 0; j < 4; ++j)
            out << text(penetration::ColumnBox(base, j));
        return out.join(QStringLiteral(" / "));
    }

private:
    std::map<std::string, std::string> m_masks;
    std::map<std::string, std::string> m_texts;
};
