/*
 * Adds five database windows to the catalogue, each with its name, a centred placement and a
 * function that creates it. No window is built here: that happens when the stored function is
 * called. The functions hold context by reference, so it must outlive the catalogue entries.
 */
#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "database/windows/cartridge_list_window.h"
#include "database/windows/palle_window.h"
#include "database/windows/ricarica_window.h"
#include "database/windows/riccomarativa_window.h"

void AddDatabaseWindows(Catalogue& catalogue, AppContext& context)
{
    catalogue.push_back({QStringLiteral("trova"), Placement::centred(), [&context] {
                             return new CartridgeListWindow(context,
                                                            database::CartridgeList::Rifle);
                         }});
    // Same class as the entry before; the list argument alone selects the pistol form and profile.
    catalogue.push_back({QStringLiteral("trovapist"), Placement::centred(), [&context] {
                             return new CartridgeListWindow(context,
                                                            database::CartridgeList::Pistol);
                         }});
    catalogue.push_back({QStringLiteral("PALLE"), Placement::centred(),
                         [&context] { return new PalleWindow(context); }});
    catalogue.push_back({QStringLiteral("Riccomarativa"), Placement::centred(),
                         [&context] { return new RiccomarativaWindow(context); }});
    catalogue.push_back({QStringLiteral("Ricarica"), Placement::centred(),
                         [&context] { return new RicaricaWindow(context); }});
}
