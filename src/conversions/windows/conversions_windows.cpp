#include "app/window_catalogue.h"

#include "conversions/windows/conversions_gallery.h"
#include "conversions/windows/converter_windows.h"

void AddConversionsWindows(Catalogue& catalogue, AppContext& context)
{
    AddConverterWindows(catalogue, context);
}

void PrepareConversionsGallery(const QString& kind, QWidget* window)
{
    PrepareConverterGallery(kind, window);
}
