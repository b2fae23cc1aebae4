/*
 * Passes a window through the shared form helpers in turn, keeping no state between calls.
 */
#include "app/widgets/window_set_up.h"

#include "app/widgets/box_text.h"
#include "app/widgets/form_fonts.h"
#include "app/widgets/help_icon.h"
#include "app/widgets/pictures.h"

#include <QWidget>

void SetUpWindow(QWidget& window, WindowRegistry& windows, CutLabels cutLabels)
{
    window.setWindowIcon(ProgramIcon());
    ApplyPointSizes(window);
    // Keep is the default, so labels change width only for callers that pass Widen.
    if (cutLabels == CutLabels::Widen)
        WidenCutLabels(window);  // measured in the sizes just applied
    InstallMasks(window);
    ConnectHelpIcons(window, windows);
}
