#include "terminal/canna_step.h"

#include "core/checks.h"
#include "core/numbers.h"
#include "core/units.h"

#include <cmath>
#include <optional>

namespace terminal {

const UnitSystemInstance CannaUnits{
    .bannerLabel = "Label12",
    .unitLabels = {{"Label2", "mm", "mm", "inch"},
                   {"Label9", "mm", "mm", "inch"},
                   {"Label11", "mm", "mm", "inch"},
                   {"Label4", "grammi", "grammi", "grani"},
                   {"Label7", "m/s", "m/s", "fps"},
                   {"Label22", "m/s", "m/s", "fps"},
                   {"Label19", "m/s", "m/s", "fps"},
                   {"Label17", " Kgm", "Kgm", "ft-lb"},
                   {"Label18", " Kgm", "Kgm", "ft-lb"}},
    .decimal = {.option = "Option1",
                .banner = "Unità di misura in uso:decimale",
                .emptied = {"ca", "m", "vf", "mc", "pc", "vv", "vn", "enenota", "enenuova",
                            "difene", "difvelo", "Label24", "Label25", "Label26"},
                .hidden = {"Label23"}},
    .angloSaxon = {.option = "Option2",
                   .banner = "Unità di misura in uso:anglosassone",
                   .emptied = {"ca", "m", "vf", "mc", "pc", "vv", "vn", "enenota", "enenuova",
                               "difene", "difvelo", "Label24", "Label25", "Label26"},
                   .hidden = {"Label23"}},
};

namespace {

// The entries as numbers, each above zero once the checks have passed.
struct Entries
{
    double ca = 0, m = 0, vf = 0, mc = 0, pc = 0, po = 0;
};

// The five checks in their order. Zero written another way ("0,0", "00") and a pasted negative
// number are refused like "0": the formulas divide by these entries and take their roots.
std::optional<Message> FailedCheck(const CannaEntries& in, Entries& out)
{
    const struct
    {
        const std::string& text;
        std::string_view message;
        double& value;
    } checks[] = {
        {in.ca, "Bisogna indicare il calibro.", out.ca},
        {in.m, "Bisogna indicare il peso della palla.", out.m},
        {in.vf, "Bisogna indicare la velocità iniziale.", out.vf},
        {in.mc, "Bisogna indicare la lunghezza della canna nota.", out.mc},
        {in.pc, "Bisogna indicare la lunghezza della nuova canna.", out.pc},
    };
    for (const auto& check : checks) {
        const std::optional<double> value = ParseNumber(check.text);
        if (MissingNumberCheck(check.text, check.message, ZeroText::Refused) || *value <= 0)
            return Message{std::string(MissingNumberTitle), std::string(check.message),
                           Icon::Exclamation};
        check.value = *value;
    }
    return std::nullopt;
}

// What the steps work out, in the units the boxes show.
struct Worked
{
    double known = 0;      // enenota
    double velocity = 0;   // vn
    double fresh = 0;      // enenuova, from vn as shown
    double energyChange = 0;
    double velocityChange = 0;
};

// The new velocity scales with the fourth root of the ratio of the barrel lengths; po, always
// 1, stays in the formula as the window has it.
double NewVelocity(double d, double g, double v, double known, double fresh, double po)
{
    const double r = v / (std::pow(po / g, 0.5) * std::pow(known / (d * 10), 0.25));
    return (std::pow(fresh / (d * 10), 0.25) * r) * std::pow(po / g, 0.5);
}

// Nothing when a result, or a value read back to divide by, is not a usable number.
std::optional<Worked> Work(const Entries& e, UnitSystem system)
{
    Worked w;
    double shownVelocity = 0;  // vn as shown, in m/s
    double knownVelocity = e.vf;
    if (system == UnitSystem::Decimal) {
        w.known = EnergyKgm(e.m, e.vf);
        w.velocity = NewVelocity(e.ca, e.m, e.vf, e.mc, e.pc, e.po);
        shownVelocity = ShownValueReadBack(w.velocity, CannaVelocityMask).value_or(0);
        w.fresh = EnergyKgm(e.m, shownVelocity);
    } else {
        const double g = e.m * GramPerGrain;
        knownVelocity = e.vf * MetrePerFoot;
        w.known = EnergyKgm(g, knownVelocity) * FtLbPerKgm;
        w.velocity = NewVelocity(e.ca * MmPerInch, g, knownVelocity, e.mc * MmPerInch,
                                 e.pc * MmPerInch, e.po) *
                     FootPerMetre;
        shownVelocity = ShownValueReadBack(w.velocity, CannaVelocityMask).value_or(0) *
                        MetrePerFoot;
        w.fresh = EnergyKgm(g, shownVelocity) * FtLbPerKgm;
    }
    const double shownKnown = ShownValueReadBack(w.known, CannaEnergyMask).value_or(0);
    const double shownFresh = ShownValueReadBack(w.fresh, CannaEnergyMask).value_or(0);
    w.energyChange = (shownFresh - shownKnown) / shownKnown * 100;
    // The velocity change is taken over the new velocity, the energy change over the known one.
    w.velocityChange = (shownVelocity - knownVelocity) / shownVelocity * 100;
    for (const double value : {w.known, w.velocity, w.fresh, w.energyChange, w.velocityChange}) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return w;
}

} // namespace

Effects CalculateCanna(const CannaEntries& in, UnitSystem system)
{
    Entries e;
    if (std::optional<Message> refused = FailedCheck(in, e))
        return {*refused};
    if (e.pc > CannaLongestBarrel)
        return {Message{"Attenzione valore eccessivo per un calcolo realistico",
                        std::string(12, ' ') + "Lunghezza canna eccessiva.", Icon::Exclamation},
                SetText{"pc", ""}};
    e.po = ParseNumber(in.po).value_or(0);

    const std::optional<Worked> w = Work(e, system);
    if (!w)
        return {CannotCalculate()};
    return {
        SetText{"Label12", system == UnitSystem::Decimal
                               ? "Unità di misura in uso: decimale"
                               : "Unità di misura in uso: anglosassone"},
        SetText{"vv", in.vf},
        SetText{"enenota", NumberToText(w->known)},
        SetText{"vn", NumberToText(w->velocity)},
        SetText{"enenuova", NumberToText(w->fresh)},
        SetText{"difene", NumberToText(w->energyChange)},
        SetText{"difvelo", NumberToText(w->velocityChange)},
    };
}

} // namespace terminal
