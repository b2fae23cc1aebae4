/*
 * Registers the two trajectory windows in the catalogue, each with a factory that builds a window
 * when called, and fills either with its worked example when the gallery hands it over.
 */
#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "ballistics/windows/ballistics_gallery.h"
#include "ballistics/windows/traiettoria2cal_window.h"
#include "ballistics/windows/traiettoria_window.h"

void AddBallisticsWindows(Catalogue& catalogue, AppContext& context)
{
    // The factory keeps a reference to the context, so the context has to outlive the catalogue
    // entry.
    catalogue.push_back({QStringLiteral("Traiettoria"), Placement::at(1635, 315),
                         [&context] { return new TraiettoriaWindow(context); }});
    catalogue.push_back({QStringLiteral("traiettoria2cal"), Placement::at(1740, 345),
                         [&context] { return new Traiettoria2calWindow(context); }});
}

void PrepareBallisticsGallery(const QString& kind, QWidget* window)
{
    if (auto* trajectory = qobject_cast<TraiettoriaWindow*>(window);
        trajectory && kind == QStringLiteral("Traiettoria"))
        ShowTrajectoryExample(*trajectory);
    if (auto* comparison = qobject_cast<Traiettoria2calWindow*>(window))
        ShowComparisonExample(*comparison);
}
