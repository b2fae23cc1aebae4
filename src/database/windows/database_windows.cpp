#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "database/windows/cartridge_list_window.h"

void AddDatabaseWindows(Catalogue& catalogue, AppContext& context)
{
    catalogue.push_back({QStringLiteral("trova"), Placement::centred(), [&context] {
                             return new CartridgeListWindow(context,
                                                            database::CartridgeList::Rifle);
                         }});
    catalogue.push_back({QStringLiteral("trovapist"), Placement::centred(), [&context] {
                             return new CartridgeListWindow(context,
                                                            database::CartridgeList::Pistol);
                         }});
}
