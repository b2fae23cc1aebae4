#pragma once

// What the clicks into the projectile entries and the clearing buttons write. They read
// nothing, so each is a fixed list of writes for its profile.

#include "core/effects.h"
#include "penetration/penetration_profile.h"

namespace penetration {

inline constexpr std::string_view PersonalData = "Dati personali";
inline constexpr std::string_view FromList = "Dati prelevati dall'elenco";

// A click into calibro: the projectile data and the main results go, velocities to "0".
[[nodiscard]] Effects CalibroClicked(const PenetrationProfile& profile);
// A click into peso: the weight and the main results go, velocities to "0".
[[nodiscard]] Effects PesoClicked();
// A click into velocita: it and the material results go, the other velocities to "0".
[[nodiscard]] Effects VelocitaClicked();
// "Cancella " beside "Calcola".
[[nodiscard]] Effects ClearProjectile();
// "Cancella  tutto": everything but the options and their coefficients, captions to metres.
[[nodiscard]] Effects ClearAll(const PenetrationProfile& profile);
// "Elenco proiettili", before its list opens.
[[nodiscard]] Effects ProjectileListChosen();

// The clicks into a thickness entry and the frames' "Cancella ": the frame's eight results,
// then the thickness.
[[nodiscard]] Effects ClearWoodResiduals();
[[nodiscard]] Effects ClearIronResiduals();

// The design texts of everything the profile words its own way (captions, prompt), for the
// window to apply over the shared layout.
[[nodiscard]] Effects ProfileTexts(const PenetrationProfile& profile);

} // namespace penetration
