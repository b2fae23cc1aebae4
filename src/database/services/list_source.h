#pragma once

// How a list window opens its table: the cartridge database the program was given (the user's
// copy unless a test names another), and one message with the reason when it cannot be read,
// after which the list stays usable and empty.

#include "database/services/table_source.h"

#include <QString>

struct AppContext;

// The database file the lists read.
[[nodiscard]] QString ListDatabasePath(const AppContext& context);

// Opens the source; false, after the message titled with the list's caption, when it failed.
bool OpenListSource(TableSource& source, const TableSource::Request& request,
                    AppContext& context, const QString& caption);

// Editable lists: a change that cannot be stored when another record becomes current is
// reported, titled with the list's caption; the list then shows the stored value again.
void ReportStoreFailures(TableSource& source, AppContext& context, const QString& caption);
// Stores the held change now (the window closes), reporting a failure the same way.
void StoreHeldChange(TableSource& source, AppContext& context, const QString& caption);
