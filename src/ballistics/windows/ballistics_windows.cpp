#include "app/window_catalogue.h"

#include "app/app_context.h"

void AddBallisticsWindows(Catalogue& catalogue, AppContext& context)
{
    Q_UNUSED(catalogue);
    Q_UNUSED(context);
}
