/*
 * Connects the list windows' table sources to the program's messages. The source reports a reason
 * as text, empty for success, and the functions here add the database path and the list's caption.
 * Store failures arrive in two ways, through the storeFailed signal while the list is in use and
 * as the result of storePending at closing, and both end in the same message.
 */
#include "database/services/list_source.h"

#include "app/app_context.h"
#include "app/services/messages.h"
#include "database/field_values.h"
#include "database/list_texts.h"
#include "database/services/cartridge_database.h"

QString ListDatabasePath(const AppContext& context)
{
    return context.cartridgeDatabase.isEmpty() ? CartridgeDatabasePath()
                                               : context.cartridgeDatabase;
}

bool OpenListSource(TableSource& source, const TableSource::Request& request,
                    AppContext& context, const QString& caption)
{
    const QString path = ListDatabasePath(context);
    const QString error = source.open(path, request);
    if (error.isEmpty())
        return true;
    context.messages.show(database::DatabaseUnreadable(path.toStdString(), error.toStdString(),
                                                       caption.toStdString()));
    return false;
}

namespace {

void ShowStoreFailure(AppContext& context, const QString& reason, const QString& caption)
{
    context.messages.show(database::StoreFailure(ListDatabasePath(context).toStdString(),
                                                 reason.toStdString(), caption.toStdString()));
}

} // namespace

void ReportStoreFailures(TableSource& source, AppContext& context, const QString& caption)
{
    // The source is also the receiver, so the connection ends with it. The caption is copied into
    // the lambda but the context is only referenced, so the context must outlive the source.
    QObject::connect(&source, &TableSource::storeFailed, &source,
                     [&context, caption](const QString& reason) {
                         ShowStoreFailure(context, reason, caption);
                     });
}

void StoreHeldChange(TableSource& source, AppContext& context, const QString& caption)
{
    if (const QString failure = source.storePending(); !failure.isEmpty())
        ShowStoreFailure(context, failure, caption);
}
