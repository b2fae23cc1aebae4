#pragma once

// The worked comparison of a rifle and a pistol bullet, as the boxes of the two-projectile window
// hold it, and each effect as the window then shows it.

#include "ballistics/coefficient_step.h"
#include "ballistics/pair_boxes.h"
#include "ballistics/pair_coefficients.h"
#include "ballistics/trajectory_step.h"
#include "support/shown_effects.h"

#include <QStringList>

namespace pairfixture {

using namespace ballistics;

inline PairTexts Comparison()
{
    PairTexts in;
    in.projectiles[0] = {"7,82", "10", "850", "780", "100", "0,2965", "0,00086"};
    in.projectiles[1] = {"9,02", "8", "360", "330", "25", "0,7219", "0,00348"};
    in.alt = "0";
    in.temp = "20";
    in.distmax = "300";
    in.azzera = "100";
    in.intervallo = "25";
    in.altottica = "40";
    return in;
}

// The text of the box named, for a test to change.
inline std::string& Box(PairTexts& in, const QString& name)
{
    for (std::size_t i = 0; i < 2; ++i) {
        ProjectileTexts& p = in.projectiles[i];
        const ProjectileBoxes& b = PairBoxes[i];
        for (auto [box, text] : {std::pair{b.calib, &p.calib}, {b.peso, &p.peso},
                                 {b.velini, &p.velini}, {b.velfini, &p.velfini},
                                 {b.tratto, &p.tratto}, {b.coae, &p.coae}, {b.cok, &p.cok}}) {
            if (name.toStdString() == box)
                return *text;
        }
    }
    return name == "alt"        ? in.alt
           : name == "temp"     ? in.temp
           : name == "distmax"  ? in.distmax
           : name == "azzera"   ? in.azzera
           : name == "intervallo" ? in.intervallo
                                : in.altottica;
}

inline std::string_view MaskOf(const std::string& control)
{
    for (const ProjectileBoxes& b : PairBoxes) {
        const std::pair<std::string_view, std::string_view> masks[] = {
            {b.coae, CoaeMask},           {b.cok, CokMask},     {b.itorvel, ItorvelMask},
            {b.cb, CbMask},               {b.ds, DsMask},       {b.calibpoll, CalibpollMask},
            {b.pesograni, PesograniMask}, {b.gee, GeeMask}};
        for (const auto& [box, mask] : masks) {
            if (control == box)
                return mask;
        }
    }
    return {};
}

// Each text through its box's mask, each message as Describe has it.
inline QStringList Shown(const Effects& effects)
{
    return ShownEffects(effects, MaskOf);
}

} // namespace pairfixture
