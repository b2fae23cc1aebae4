#pragma once

// SQLite index names are global and the lists' index names repeat across tables ("calibro",
// "Calibro"), so the cartridge database keeps the lists' names in a catalogue table of its own
// (table, index name, key field) and gives the real indexes names of their own. The catalogue is
// never listed among the user's tables.

#include <string_view>

namespace database {

inline constexpr std::string_view IndexCatalogueTable = "pendravo_indici";

} // namespace database
