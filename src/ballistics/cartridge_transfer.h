#pragma once

// What a cartridge list writes into the trajectory window when the user takes a cartridge: the
// list's imperial figures in metric units, each as plain number text. A figure that is empty or
// not a number leaves its box as it is.

#include "core/effects.h"
#include "database/records.h"

namespace ballistics {

enum class CartridgeList { Rifle, Pistol };

// calibind, marca, ball, calib, peso, velini, velfini, tratto, Label26, Label39, Label25.
[[nodiscard]] Effects TrajectoryCartridgeWrites(const CartridgeRecord& record, CartridgeList list);

// calibind and calib, the diameter in millimetres as the list shows it.
[[nodiscard]] Effects TrajectoryDiameterWrites(const DiameterRecord& record);

} // namespace ballistics
