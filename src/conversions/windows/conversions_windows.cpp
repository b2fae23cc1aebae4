/*
 * Registers the conversion and sighting windows in the catalogue, each with its kind, opening
 * place and a function that creates it, and fills them for pictures.
 */
#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "conversions/windows/aria_window.h"
#include "conversions/windows/conversions_gallery.h"
#include "conversions/windows/converter_windows.h"
#include "conversions/windows/dot_window.h"
#include "conversions/windows/minuto_window.h"

void AddConversionsWindows(Catalogue& catalogue, AppContext& context)
{
    AddConverterWindows(catalogue, context);
    // The window is built only when the function is called. The lambda holds context by reference,
    // so context must outlive the catalogue entry.
    catalogue.push_back({QStringLiteral("aria"), Placement::at(4260, 2805),
                         [&context] { return new AriaWindow(context); }});
    catalogue.push_back({QStringLiteral("minuto"), Placement::at(3150, 2160),
                         [&context] { return new MinutoWindow(context); }});
    catalogue.push_back({QStringLiteral("dot"), Placement::at(3075, 1230),
                         [&context] { return new DotWindow(context); }});
}

void PrepareConversionsGallery(const QString& kind, QWidget* window)
{
    PrepareConverterGallery(kind, window);
    // qobject_cast gives null for a window of another class, so windows that do not match pass
    // through untouched.
    if (auto* aria = qobject_cast<AriaWindow*>(window))
        ShowAriaExample(*aria);
    if (auto* minuto = qobject_cast<MinutoWindow*>(window))
        ShowMinutoExample(*minuto);
    if (auto* dot = qobject_cast<DotWindow*>(window))
        ShowDotExample(*dot);
}
