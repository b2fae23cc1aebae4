#pragma once

// Writes a transfer into its target windows through the registry, in the order of the writes:
// a target that is not open is created without being shown (its start-up runs first) and keeps
// the values until it is opened; an open one is written where it stands, never raised. A kind
// that the program does not build yet is passed over.

#include "database/cartridge_transfer.h"

#include <vector>

struct AppContext;

void WriteIntoTargets(const std::vector<database::TargetWrites>& writes, AppContext& context);
