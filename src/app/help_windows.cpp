/*
 * Fills the catalogue with recipes, not windows: each entry pairs a kind and a placement with a
 * closure that creates the window when it is called. Entries from the help pages come first, then
 * the windows with classes of their own.
 */
#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "app/help/help_pages.h"
#include "app/help/help_window.h"
#include "app/help/info_windows.h"

void AddHelpWindows(Catalogue& catalogue, AppContext& context)
{
    WindowRegistry& windows = context.windows;
    for (const HelpPage& page : HelpPages()) {
        // The closure keeps references to the page and the registry, so both must outlive the
        // catalogue entry.
        catalogue.push_back({page.kind, page.placement,
                             [&page, &windows] { return new HelpWindow(page, windows); }});
    }
    // make is captured by value because the lambda passed in is a temporary that ends with the add
    // call.
    const auto add = [&catalogue, &windows](const char* kind, Placement placement, auto make) {
        catalogue.push_back({QString::fromUtf8(kind), placement, [&windows, make] {
                                 return make(windows);
                             }});
    };
    add("aiuto", Placement::at(3945, 1065), [](WindowRegistry& w) { return new AiutoWindow(w); });
    add("INFO", Placement::centred(), [](WindowRegistry& w) { return new InfoWindow(w); });
    add("infogenerali", Placement::centred(),
        [](WindowRegistry& w) { return new InfoGeneraliWindow(w); });
    add("Vento", Placement::at(1725, 900), [](WindowRegistry& w) { return new VentoWindow(w); });
    add("rumore", Placement::at(2160, 585), [](WindowRegistry& w) { return new RumoreWindow(w); });
    add("pallini", Placement::at(3675, 705), [](WindowRegistry& w) { return new PalliniWindow(w); });
}
