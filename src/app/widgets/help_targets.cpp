/*
 * Holds the fixed table that links a window's help icon to the help window it opens, and searches
 * it by window and control name.
 */
#include "app/widgets/help_targets.h"

#include <algorithm>

const std::vector<HelpTarget>& HelpTargets()
{
    // Both statics are built on the first call and live until the program ends, so the returned
    // reference stays valid.
    static const QString Info = QStringLiteral("Cliccare per informazioni");
    // Window and control together form the key. Several windows may share one help window, as the
    // first six rows do with "aiutoconvers".
    static const std::vector<HelpTarget> targets = {
        {"aria", "Image2", Info, "aiutoconvers"},
        {"convenergia", "Image2", Info, "aiutoconvers"},
        {"distanza", "Image2", Info, "aiutoconvers"},
        {"peso", "Image2", Info, "aiutoconvers"},
        {"pressione", "Image1", {}, "aiutoconvers"},
        {QStringLiteral("velocità"), "Image1", {}, "aiutoconvers"},
        {"arresto", "Image2", Info, "aiutoarresto"},
        {"canna", "Image2", Info, "aiutolungcanna"},
        {"cb", "Image2", Info, "aiutocoeff"},
        {"dot", "Image3", {}, "aiutodot"},
        {"energia", "Image1", Info, "aiutocalcenergia"},
        {"Gittata", "Image1", Info, "Aiutogittmax"},
        {"minuto", "Image2", {}, "aiutominuto"},
        {"penetrazione", "Image2", Info, "aiutopenetraz"},
        {"pistola", "Image2", Info, "aiutopenetraz"},
        {"Traiettoria", "Image2", Info, "aiutotraiet"},
        {"traiettoria2cal", "Image1", Info, "Aiutocomparazione"},
        {"trova", "Image2", {}, "aiutodatabase"},
        {"trovapist", "Image2", {}, "aiutodatabase"},
        {"PALLE", "Image2", {}, "aiutopalle"},
        {"Ricarica", "Image2", Info, "aiutoricarica"},
        {"Riccomarativa", "Image2", {}, "aiutodatabasecomp"},
        {"gestionedb", "Image3", QStringLiteral("Aiuto sulla gestione database"), "aiutogestionedb"},
    };
    return targets;
}

std::optional<HelpTarget> FindHelpTarget(const QString& window, const QString& control)
{
    const auto& targets = HelpTargets();
    // The comparison is exact and case-sensitive: "Gittata" with "Image1" is found, "gittata" is
    // not. A pair that is not in the table gives an empty optional.
    const auto it = std::find_if(targets.begin(), targets.end(), [&](const HelpTarget& t) {
        return t.window == window && t.control == control;
    });
    if (it == targets.end())
        return std::nullopt;
    return *it;
}
