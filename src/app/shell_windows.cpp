/*
 * Adds three windows to the catalogue, each as a kind, a placement and a factory that runs only
 * when the window is to be built. The factories hold the context by reference, so it must outlive
 * them.
 */
#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "app/windows/barra_window.h"
#include "app/windows/indice_window.h"
#include "app/windows/inizio_window.h"

void AddShellWindows(Catalogue& catalogue, AppContext& context)
{
    catalogue.push_back({QStringLiteral("inizio"), Placement::centred(),
                         [&context] { return new InizioWindow(context); }});
    catalogue.push_back({QStringLiteral("Indice"), Placement::centred(),
                         [&context] { return new IndiceWindow(context); }});
    // The bar's client area lies along the top edge of the screen.
    catalogue.push_back({QStringLiteral("barra"), Placement::at(360, 0),
                         [&context] { return new BarraWindow(context); }});
}
