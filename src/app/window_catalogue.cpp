#include "app/window_catalogue.h"

#include "app/windows/placeholder_window.h"

#include <algorithm>

Catalogue BuildCatalogue(AppContext& context)
{
    Catalogue catalogue;
    AddShellWindows(catalogue, context);
    AddHelpWindows(catalogue, context);
    AddBallisticsWindows(catalogue, context);
    AddPlaceholders(catalogue);
    return catalogue;
}

void AddPlaceholders(Catalogue& catalogue)
{
    struct Pending
    {
        const char* kind;
        const char* caption;
        int widthTwips;
        int heightTwips;
    };
    static const Pending pending[] = {
        {"Indice", "Pendravo by KVT", 11400, 6675},
    };
    for (const Pending& p : pending) {
        const QString kind = QString::fromUtf8(p.kind);
        const bool built = std::any_of(catalogue.begin(), catalogue.end(),
                                       [&](const WindowSpec& spec) { return spec.kind == kind; });
        if (built)
            continue;
        catalogue.push_back({kind, Placement::centred(), [p] {
                                 return new PlaceholderWindow(QString::fromUtf8(p.caption),
                                                              QSize(tw(p.widthTwips),
                                                                    tw(p.heightTwips)));
                             }});
    }
}
