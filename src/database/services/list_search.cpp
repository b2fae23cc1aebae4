/*
 * Seeks a key only once its index is set; on a miss the list is reset first, so the message
 * appears over the restored list.
 */
#include "database/services/list_search.h"

#include "app/services/messages.h"
#include "database/services/table_source.h"

void ListSearch(TableSource& source, const QString& key, const QString& index,
                const Message& notFound, MessageService& messages)
{
    if (key.isEmpty() || !source.isOpen())
        return;
    if (source.setIndex(index) && source.seekEqual(key))
        return;
    source.moveFirst();
    source.requery();
    messages.show(notFound);
}
