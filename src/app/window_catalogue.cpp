/*
 * Passes one list and the shared context through the area functions in a fixed order and returns
 * what they gathered; a new area needs its call here.
 */
#include "app/window_catalogue.h"

Catalogue BuildCatalogue(AppContext& context)
{
    Catalogue catalogue;
    AddShellWindows(catalogue, context);
    AddHelpWindows(catalogue, context);
    AddBallisticsWindows(catalogue, context);
    AddPenetrationWindows(catalogue, context);
    AddCoefficientsWindows(catalogue, context);
    AddDatabaseWindows(catalogue, context);
    AddTerminalWindows(catalogue, context);
    AddConversionsWindows(catalogue, context);
    AddMaintenanceWindows(catalogue, context);
    return catalogue;
}
