/*
 * Decides what a typed cell becomes, and words the message for a failed store.
 */
#include "database/field_values.h"

namespace database {

Converted ValueForCell(const FieldInfo& field, const std::string& text)
{
    // Tested before the empty text, so that clearing a record number is refused too, not stored as
    // a missing value.
    if (field.autoNumber)
        return {std::nullopt, AutoNumberRefusal(field)};
    if (text.empty())
        return {StoredValue{}, {}};
    return ConvertTyped(field, text);
}

Message StoreFailure(std::string_view path, std::string_view reason, std::string_view caption)
{
    return {std::string(caption),
            "La modifica non è stata salvata nel database " + std::string(path) + ": "
                + std::string(reason),
            Icon::Exclamation};
}

} // namespace database
