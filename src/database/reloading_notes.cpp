/*
 * Builds the Italian warnings for a failed notes file or calculator from copies of the texts
 * passed in; the notes message adds nothing after the reason, which therefore brings its own full
 * stop.
 */
#include "database/reloading_notes.h"

namespace database {

Message NotesUnavailable(std::string_view path, std::string_view reason, std::string_view caption)
{
    return {std::string(caption),
            "Impossibile aprire gli appunti " + std::string(path) + ": " + std::string(reason),
            Icon::Exclamation};
}

Message CalculatorUnavailable(std::string_view names, std::string_view caption)
{
    return {std::string(caption),
            "Impossibile avviare la calcolatrice: nessuno di questi programmi si è potuto "
            "avviare: " + std::string(names) + ".",
            Icon::Exclamation};
}

} // namespace database
