#pragma once

// The search of every list window: an empty key does nothing; otherwise the named index is set
// and the first record whose key equals the text (letter case ignored) becomes current, the list
// then running in that index's order. When there is none, the list moves to its first record,
// re-reads its table (back to its own order) and shows the miss. A source that could not be
// opened searches nothing and shows nothing.

#include "core/effects.h"

#include <QString>

class MessageService;
class TableSource;

void ListSearch(TableSource& source, const QString& key, const QString& index,
                const Message& notFound, MessageService& messages);
