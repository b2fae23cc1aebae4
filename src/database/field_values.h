#pragma once

// What an edited cell of the editable lists becomes in the file. The lists show every field as
// text; a change is stored in the type the table declares for the field, so that a number field
// never silently takes a word, and the record number is never changed.

#include "core/effects.h"

#include <optional>
#include <string>
#include <string_view>

namespace database {

// The storage class a declared type gives a field (the file's own rules of affinity).
enum class FieldAffinity { Text, Integer, Real, Numeric, Untyped };

[[nodiscard]] FieldAffinity AffinityOf(std::string_view declaredType);

struct StoredValue
{
    enum class Kind { Null, Text, Integer, Real };
    Kind kind = Kind::Null;
    std::string text;       // Text
    long long integer = 0;  // Integer
    double real = 0.0;      // Real
};

// The value a typed text is stored as, or the reason it is refused: the empty text is a missing
// value; a number field takes the text read with the program's number rules; the record number
// (the table's key) takes nothing.
struct FieldValue
{
    std::optional<StoredValue> value;
    std::string refusal;  // when there is no value
};
[[nodiscard]] FieldValue ValueForField(std::string_view field, FieldAffinity affinity, bool key,
                                       std::string_view text);

// The text the lists show for a stored value (numbers with a decimal comma).
[[nodiscard]] std::string ShownText(const StoredValue& value);

// The message of a change that could not be stored; the list then shows the stored value again.
[[nodiscard]] Message StoreFailure(std::string_view path, std::string_view reason,
                                   std::string_view caption);

} // namespace database
