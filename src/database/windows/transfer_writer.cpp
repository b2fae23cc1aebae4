/*
 * Walks the transfer's targets in order and applies the effects of each to the window the registry
 * returns for its kind.
 */
#include "database/windows/transfer_writer.h"

#include "app/app_context.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"

void WriteIntoTargets(const std::vector<database::TargetWrites>& writes, AppContext& context)
{
    for (const database::TargetWrites& target : writes) {
        const QString kind = QString::fromStdString(target.target);
        if (!context.windows.builds(kind))
            continue;
        // A null window skips this target only; the loop goes on.
        if (QWidget* window = context.windows.get(kind))
            ApplyEffects(*window, target.effects, context.messages);
    }
}
