#pragma once

// Every window kind of the program: how it is built and where it opens. Each area adds its own
// windows.

#include "app/services/window_registry.h"

#include <vector>

struct AppContext;
using Catalogue = std::vector<WindowSpec>;

[[nodiscard]] Catalogue BuildCatalogue(AppContext& context);

// One per area, each in its own file.
void AddShellWindows(Catalogue& catalogue, AppContext& context);       // app/shell_windows.cpp
void AddHelpWindows(Catalogue& catalogue, AppContext& context);        // app/help_windows.cpp
void AddBallisticsWindows(Catalogue& catalogue, AppContext& context);  // ballistics/windows/
void AddPenetrationWindows(Catalogue& catalogue, AppContext& context); // penetration/windows/
void AddCoefficientsWindows(Catalogue& catalogue, AppContext& context);  // coefficients/windows/
void AddDatabaseWindows(Catalogue& catalogue, AppContext& context);    // database/windows/
void AddTerminalWindows(Catalogue& catalogue, AppContext& context);    // terminal/windows/
void AddConversionsWindows(Catalogue& catalogue, AppContext& context); // conversions/windows/
void AddMaintenanceWindows(Catalogue& catalogue, AppContext& context); // database/windows/
