#include "database/field_values.h"

#include "core/numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace database {
namespace {

bool Contains(const std::string& upper, std::string_view part)
{
    return upper.find(part) != std::string::npos;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

FieldAffinity AffinityOf(std::string_view declaredType)
{
    std::string upper(declaredType);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    // The order of the tests is the file format's own.
    if (Contains(upper, "INT"))
        return FieldAffinity::Integer;
    if (Contains(upper, "CHAR") || Contains(upper, "CLOB") || Contains(upper, "TEXT"))
        return FieldAffinity::Text;
    if (upper.empty() || Contains(upper, "BLOB"))
        return FieldAffinity::Untyped;
    if (Contains(upper, "REAL") || Contains(upper, "FLOA") || Contains(upper, "DOUB"))
        return FieldAffinity::Real;
    return FieldAffinity::Numeric;
}

FieldValue ValueForField(std::string_view field, FieldAffinity affinity, bool key,
                         std::string_view text)
{
    if (key)
        return {std::nullopt, "il campo " + Quoted(field) + " è il numero del record e non si "
                              "può modificare."};
    if (text.empty())
        return {StoredValue{}, {}};
    if (affinity == FieldAffinity::Text || affinity == FieldAffinity::Untyped)
        return {StoredValue{StoredValue::Kind::Text, std::string(text), 0, 0.0}, {}};

    const std::optional<double> number = ParseNumber(text);
    if (!number)
        return {std::nullopt, Quoted(text) + " non è un numero: il campo " + Quoted(field)
                                  + " accetta solo numeri."};
    const bool whole = std::trunc(*number) == *number && std::fabs(*number) < 9.2e18;
    if (affinity == FieldAffinity::Integer) {
        if (!whole)
            return {std::nullopt, Quoted(text) + " non è un numero intero: il campo "
                                      + Quoted(field) + " accetta solo numeri interi."};
        return {StoredValue{StoredValue::Kind::Integer, {}, static_cast<long long>(*number), 0.0},
                {}};
    }
    if (affinity == FieldAffinity::Numeric && whole)
        return {StoredValue{StoredValue::Kind::Integer, {}, static_cast<long long>(*number), 0.0},
                {}};
    return {StoredValue{StoredValue::Kind::Real, {}, 0, *number}, {}};
}

std::string ShownText(const StoredValue& value)
{
    switch (value.kind) {
    case StoredValue::Kind::Null:
        return {};
    case StoredValue::Kind::Text:
        return value.text;
    case StoredValue::Kind::Integer:
        return std::to_string(value.integer);
    case StoredValue::Kind::Real:
        return NumberToText(value.real);
    }
    return {};
}

Message StoreFailure(std::string_view path, std::string_view reason, std::string_view caption)
{
    return {std::string(caption),
            "La modifica non è stata salvata nel database " + std::string(path) + ": "
                + std::string(reason),
            Icon::Exclamation};
}

} // namespace database
