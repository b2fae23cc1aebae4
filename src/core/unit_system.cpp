/*
 * Turns a window's unit-system data into one ordered list of effects for the chosen system, and
 * answers separately whether a list button is enabled. Nothing is applied or remembered here.
 */
#include "core/unit_system.h"

Effects UnitSwitchEffects(const UnitSystemInstance& instance, UnitSystem system)
{
    const UnitSystemSide& side = instance.side(system);
    Effects effects;
    // An empty label name means the window lacks that control, so no effect is made for it.
    if (!instance.originLabel.empty())
        effects.push_back(SetText{instance.originLabel, side.origin});
    if (!instance.bannerLabel.empty())
        effects.push_back(SetText{instance.bannerLabel, side.banner});
    for (const UnitCaption& label : instance.unitLabels)
        effects.push_back(SetText{label.control, system == UnitSystem::Decimal
                                                     ? label.decimal
                                                     : label.angloSaxon});
    for (const std::string& control : side.emptied)
        effects.push_back(SetText{control, {}});
    for (const std::string& control : side.hidden)
        effects.push_back(SetVisible{control, false});
    // These come last so that a control named in both emptied and defaults ends with its default.
    for (const SetText& text : side.defaults)
        effects.push_back(text);
    return effects;
}

bool ListButtonEnabled(const ListButton& button, UnitSystem system)
{
    return system == UnitSystem::Decimal && button.enabledInDecimal;
}
