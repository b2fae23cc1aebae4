/*
 * Chooses the chooser's prompts and warnings from the texts passed in. No state is kept, so the
 * caller must pass the current texts at each call.
 */
#include "database/chooser_rules.h"

namespace database {

std::string_view ModePrompt(Projectile projectile)
{
    return projectile == Projectile::First
               ? "Selezionare il proiettile n°1 e premere preleva dati"
               : "Selezionare il proiettile n°2 e premere preleva dati";
}

std::optional<std::string_view> FirstBrandPrompt(std::string_view secondCalibre)
{
    // An empty second calibre sends the user on to the second projectile; other texts, except "0",
    // count as a choice already made.
    if (secondCalibre.empty())
        return "Ora premere il pulsante 2° proiettile";
    if (secondCalibre == "0")
        return std::nullopt;
    return "Ora premere il pulsante preleva dati";
}

std::optional<Message> PairRefusal(const CartridgeRecord& first, const CartridgeRecord& second)
{
    // The first text begins with a blank, the second does not.
    if (first.calibre.empty())
        return Message{"Attenzione",
                       " Proiettile N°1 Non si è selezionata nessuna cartuccia dall'elenco!",
                       Icon::Exclamation};
    // Reached only when the first has a cartridge, so two empty records give the first warning
    // alone.
    if (second.calibre.empty())
        return Message{"Attenzione",
                       "Proiettile N°2 Non si è selezionata nessuna cartuccia dall'elenco!",
                       Icon::Exclamation};
    return std::nullopt;
}

} // namespace database
