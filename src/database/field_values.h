#pragma once

// What a change typed into an editable list becomes in the file. The lists show every field as
// text; a change is stored in the type the table declares for the field, converted as the table
// maintenance converts a typed value, so that a number field never silently takes a word and
// the record number is never changed.

#include "core/effects.h"
#include "database/maintenance_rules.h"

#include <string>
#include <string_view>

namespace database {

// The empty text is a missing value in every field; the record number takes nothing; any other
// text is converted by the field's declared type.
[[nodiscard]] Converted ValueForCell(const FieldInfo& field, const std::string& text);

// The message of a change that could not be stored; the list then shows the stored value again.
[[nodiscard]] Message StoreFailure(std::string_view path, std::string_view reason,
                                   std::string_view caption);

} // namespace database
