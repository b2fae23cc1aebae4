#include "ballistics/pair_window_rules.h"

#include "database/cartridge_transfer.h"

#include <span>

namespace ballistics {
namespace {

struct ClickRule
{
    std::string_view box;
    std::span<const std::string_view> emptied;
    bool standardAir;  // alt "0" and temp "20"
    bool customData;   // indic "Dati immessi personalizzati "
};

constexpr std::string_view Calib[] = {
    "calib", "peso", "velini", "velfini", "tratto", "distmax", "azzera", "intervallo",
    "altottica", "coae", "cok", "itorvel", "cb", "DS1", "DS2", "GEE", "Label26", "Label27"};
constexpr std::string_view Calib2[] = {
    "calib2", "peso2", "velini2", "velfini2", "tratto2", "distmax", "azzera", "intervallo",
    "altottica", "coae2", "cok2", "itorvel2", "cb2", "DS1", "DS2", "GEE2", "Label26", "Label27"};
constexpr std::string_view Peso[] = {"peso", "velini", "velfini", "tratto", "coae", "cok",
                                     "itorvel", "cb", "DS1", "Label26", "Label27"};
constexpr std::string_view Peso2[] = {"peso2", "velini2", "velfini2", "tratto2", "coae2", "cok2",
                                      "itorvel2", "cb2", "DS2", "Label26", "Label27"};
constexpr std::string_view Velini[] = {"velini", "velfini", "coae", "cok", "itorvel", "cb", "DS1"};
constexpr std::string_view Velini2[] = {"velini2", "velfini2", "coae2", "cok2", "itorvel2", "cb2",
                                        "DS2"};
constexpr std::string_view Velfini[] = {"velfini", "coae", "cok", "itorvel", "cb", "DS1"};
constexpr std::string_view Velfini2[] = {"velfini2", "coae2", "cok2", "itorvel2", "cb2", "DS2"};
constexpr std::string_view Tratto[] = {"tratto"};
constexpr std::string_view Tratto2[] = {"tratto2"};
constexpr std::string_view Distmax[] = {"distmax"};
constexpr std::string_view Azzera[] = {"azzera"};
constexpr std::string_view Intervallo[] = {"intervallo"};
constexpr std::string_view Altottica[] = {"altottica"};

// Row by row as the window has them; velfini2 alone leaves the data origin as it is.
constexpr ClickRule ClickRules[] = {
    {"calib", Calib, true, true},          {"calib2", Calib2, true, true},
    {"peso", Peso, true, true},            {"peso2", Peso2, true, true},
    {"velini", Velini, true, true},        {"velini2", Velini2, true, true},
    {"velfini", Velfini, true, true},      {"velfini2", Velfini2, true, false},
    {"tratto", Tratto, false, true},       {"tratto2", Tratto2, false, true},
    {"distmax", Distmax, false, false},    {"azzera", Azzera, false, false},
    {"intervallo", Intervallo, false, false}, {"altottica", Altottica, false, false},
};

// Emptied by both clearing buttons, in this order; the hidden inch and grain boxes stay.
constexpr std::string_view ClearedByButtons[] = {
    "Label34", "Label35", "Label40", "Label41", "Label27",
    "GEE", "GEE2", "distmax", "azzera", "intervallo", "altottica",
    "calibind", "marca", "ball", "calibind2", "marca2", "ball2", "Label26",
    "calib", "peso", "velini", "velfini", "tratto",
    "calib2", "peso2", "velini2", "velfini2", "tratto2",
    "coae", "cok", "itorvel", "cb", "DS1", "coae2", "cok2", "itorvel2", "cb2", "DS2"};

// The chooser takes the single trajectory window's rifle writes for each projectile; a figure
// that is not a number empties its box, so that no earlier value stays beside the new cartridge.
Effects RifleTrajectoryWrites(const CartridgeRecord& record)
{
    return database::CartridgeWrites("Traiettoria", record, database::CartridgeList::Rifle);
}

void AddStandardAir(Effects& out)
{
    out.push_back(SetText{"alt", "0"});
    out.push_back(SetText{"temp", "20"});
}

void AddEmptied(Effects& out, std::span<const std::string_view> boxes)
{
    for (const std::string_view box : boxes)
        out.push_back(SetText{std::string(box), ""});
}

// The chooser writes the second projectile like the first, into its "2" boxes, with no label.
void AddSecondProjectile(Effects& out, const CartridgeRecord& record)
{
    for (Effect& effect : RifleTrajectoryWrites(record)) {
        const SetText* set = std::get_if<SetText>(&effect);
        if (set && !set->control.starts_with("Label"))
            out.push_back(SetText{set->control + "2", set->text});
    }
}

} // namespace

Effects PairClickClear(std::string_view box)
{
    Effects out;
    for (const ClickRule& rule : ClickRules) {
        if (rule.box != box)
            continue;
        AddEmptied(out, rule.emptied);
        if (rule.standardAir)
            AddStandardAir(out);
        if (rule.customData)
            out.push_back(SetText{"indic", std::string(CustomDataText)});
    }
    return out;
}

Effects PairClearAll(ClearReason reason)
{
    Effects out;
    AddEmptied(out, ClearedByButtons);
    AddStandardAir(out);
    out.push_back(SetText{"indic", reason == ClearReason::ClearButton
                                       ? std::string(PromptText) + " "
                                       : std::string(ListDataText)});
    return out;
}

Effects PairAtmosphereOption(bool standard)
{
    if (standard) {
        Effects out;
        AddStandardAir(out);
        return out;
    }
    return {SetText{"alt", ""}, SetText{"temp", ""}};
}

Effects PairCartridgeWrites(const CartridgeRecord& first, const CartridgeRecord& second)
{
    // The first projectile gets the single window's rifle writes, but not its inch and grain
    // labels, which this window lacks.
    Effects out;
    for (Effect& effect : RifleTrajectoryWrites(first)) {
        const SetText* set = std::get_if<SetText>(&effect);
        if (set && set->control != "Label39" && set->control != "Label25")
            out.push_back(std::move(effect));
    }
    AddSecondProjectile(out, second);
    return out;
}

} // namespace ballistics
