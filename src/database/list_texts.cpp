/*
 * Builds the messages of the list windows and finds a brand's barrel caption in a fixed table. The
 * functions only compose values; showing them is left to the caller.
 */
#include "database/list_texts.h"

namespace database {
namespace {

struct Barrel
{
    std::string_view brand;
    std::string_view caption;
};

// The trailing blank is part of the caption, as in the other captions of the table.
constexpr std::string_view Inches24 = "Velocità con canna da 24\" ";
// A caption in its own right: "Fiocchi" gets this text, while a brand outside the table gets no
// caption.
constexpr std::string_view Unknown = "Velocità con canna da N.D. ";

constexpr Barrel Barrels[] = {
    {"Remington", Inches24},
    {"Winchester", Inches24},
    {"Federal", Inches24},
    {"PMC", Inches24},
    {"Hornady", Inches24},
    {"RWS", "Velocità con canna da 60 cm "},
    {"Sellier & Bellot", "Velocità con canna da 60 cm "},
    {"Norma", "Velocità con canna da 61 cm "},
    {"Weatherby", "Velocità con canna da 26\" "},
    {"Fiocchi", Unknown},
    {"Lazzeroni", Unknown},
    {"Speer", Unknown},
    {"A-Square", Unknown},
};

} // namespace

Message NotFoundBox(std::string_view text, std::string_view caption)
{
    return {std::string(caption), std::string(text), Icon::Information};
}

std::optional<std::string> BarrelCaption(std::string_view brand)
{
    for (const Barrel& barrel : Barrels) {
        // An exact comparison, so "norma" does not find "Norma" and gives nothing.
        if (barrel.brand == brand)
            return std::string(barrel.caption);
    }
    return std::nullopt;
}

Message DatabaseUnreadable(std::string_view path, std::string_view reason,
                           std::string_view caption)
{
    return {std::string(caption),
            "Impossibile leggere il database " + std::string(path) + ": " + std::string(reason),
            Icon::Exclamation};
}

} // namespace database
