#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "app/windows/placeholder_window.h"

std::vector<WindowSpec> BuildCatalogue(AppContext& context)
{
    Q_UNUSED(context);
    const auto placeholder = [](const char* caption, int widthTwips, int heightTwips) {
        return [=] {
            return new PlaceholderWindow(QString::fromUtf8(caption),
                                         QSize(tw(widthTwips), tw(heightTwips)));
        };
    };
    return {
        {"Indice", Placement::centred(), placeholder("Pendravo by KVT", 11400, 6675)},
    };
}
