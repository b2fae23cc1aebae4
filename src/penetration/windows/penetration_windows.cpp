/*
 * Enters the rifle and pistol windows in the catalogue, each with its place and a function that
 * creates it on demand, and fills a window with example values for pictures.
 */
#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "penetration/windows/penetration_gallery.h"
#include "penetration/windows/penetration_window.h"

void AddPenetrationWindows(Catalogue& catalogue, AppContext& context)
{
    for (const penetration::PenetrationProfile* profile :
         {&penetration::RifleProfile(), &penetration::PistolProfile()}) {
        catalogue.push_back({QString::fromUtf8(profile->kind.data(),
                                               static_cast<qsizetype>(profile->kind.size())),
                             Placement::at(profile->screenLeft, profile->screenTop),
                             [&context, profile] {
                                 // The profile pointer is copied and points to a static object,
                                 // but the context is held by reference and must outlive the
                                 // catalogue entry.
                                 return new PenetrationWindow(context, *profile);
                             }});
    }
}

void PreparePenetrationGallery(const QString&, QWidget* window)
{
    // Windows of another type give a null cast and are left as they are.
    if (auto* penetration = qobject_cast<PenetrationWindow*>(window))
        ShowPenetrationExample(*penetration);
}
