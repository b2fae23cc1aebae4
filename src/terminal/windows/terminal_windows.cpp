#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "terminal/windows/arresto_window.h"
#include "terminal/windows/terminal_gallery.h"

void AddTerminalWindows(Catalogue& catalogue, AppContext& context)
{
    catalogue.push_back({QStringLiteral("arresto"), Placement::at(3150, 1725),
                         [&context] { return new ArrestoWindow(context); }});
}

void PrepareTerminalGallery(const QString& kind, QWidget* window)
{
    if (auto* arresto = qobject_cast<ArrestoWindow*>(window); arresto && kind == "arresto")
        ShowStoppingPowerExample(*arresto);
}
