#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "ballistics/windows/ballistics_gallery.h"
#include "ballistics/windows/traiettoria_window.h"

void AddBallisticsWindows(Catalogue& catalogue, AppContext& context)
{
    catalogue.push_back({QStringLiteral("Traiettoria"), Placement::at(1635, 315),
                         [&context] { return new TraiettoriaWindow(context); }});
}

void PrepareBallisticsGallery(const QString& kind, QWidget* window)
{
    if (auto* trajectory = qobject_cast<TraiettoriaWindow*>(window);
        trajectory && kind == QStringLiteral("Traiettoria"))
        ShowTrajectoryExample(*trajectory);
}
