#pragma once

// The coefficient window's decimal and anglo-saxon systems: what its switch rewrites and empties.

#include "core/unit_system.h"

namespace coefficients {

[[nodiscard]] const UnitSystemInstance& CbUnits();

} // namespace coefficients
