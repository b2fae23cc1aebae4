/*
 * Adds four windows to the catalogue, each as a name, a placement and a function that creates the
 * window on demand, and fills them with examples for the gallery. The name is the key by which
 * other windows open them, so "velopeso" here must match the text the energy window passes to
 * open().
 */
#include "app/window_catalogue.h"

#include "app/app_context.h"
#include "terminal/windows/arresto_window.h"
#include "terminal/windows/canna_window.h"
#include "terminal/windows/energia_window.h"
#include "terminal/windows/terminal_gallery.h"
#include "terminal/windows/velopeso_window.h"

void AddTerminalWindows(Catalogue& catalogue, AppContext& context)
{
    // The functions hold context by reference, so it must outlive the catalogue.
    catalogue.push_back({QStringLiteral("energia"), Placement::centred(),
                         [&context] { return new EnergiaWindow(context); }});
    catalogue.push_back({QStringLiteral("velopeso"), Placement::centred(),
                         [&context] { return new VelopesoWindow(context); }});
    catalogue.push_back({QStringLiteral("canna"), Placement::centred(),
                         [&context] { return new CannaWindow(context); }});
    catalogue.push_back({QStringLiteral("arresto"), Placement::at(3150, 1725),
                         [&context] { return new ArrestoWindow(context); }});
}

void PrepareTerminalGallery(const QString& kind, QWidget* window)
{
    // Class and kind must both match; a null window or another kind passes through all four tests
    // untouched.
    if (auto* energia = qobject_cast<EnergiaWindow*>(window); energia && kind == "energia")
        ShowEnergiaExample(*energia);
    if (auto* velopeso = qobject_cast<VelopesoWindow*>(window); velopeso && kind == "velopeso")
        ShowVelopesoExample(*velopeso);
    if (auto* canna = qobject_cast<CannaWindow*>(window); canna && kind == "canna")
        ShowCannaExample(*canna);
    if (auto* arresto = qobject_cast<ArrestoWindow*>(window); arresto && kind == "arresto")
        ShowStoppingPowerExample(*arresto);
}
