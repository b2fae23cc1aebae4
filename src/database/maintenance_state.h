#pragma once

// What the maintenance windows share for as long as the program runs; nothing of it is saved.
// The connection itself lives only inside a maintenance run (MaintenanceConnection).

#include <cstdint>
#include <optional>
#include <string>

namespace database {

// The record the edit window works on: the name of the table's first column and the selected
// row's own text, as the list showed them, and the row's own id, by which it is found.
struct RecordCriterion
{
    std::string firstColumn;
    std::string text;
    std::optional<std::int64_t> rowId;
};

struct MaintenanceState
{
    std::string databasePath;   // the file last chosen; empty after a dialog that chose none
    std::string selectedTable;  // the table chosen in this run; emptied at every run
    RecordCriterion recordCriterion;  // kept from one run to the next
};

} // namespace database
