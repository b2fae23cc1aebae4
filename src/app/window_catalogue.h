#pragma once

// Every window kind of the program: how it is built and where it opens.

#include "app/services/window_registry.h"

#include <vector>

struct AppContext;

[[nodiscard]] std::vector<WindowSpec> BuildCatalogue(AppContext& context);
