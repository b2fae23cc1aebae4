#pragma once

// "Calcola Traiettoria" of the trajectory window: checks the table entries, then computes the
// table with the coefficients shown and renders every grid row as the cells show it.

#include "ballistics/trajectory_table.h"
#include "core/effects.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ballistics {

inline constexpr std::string_view GeeMask = "###,###.00";
inline constexpr std::string_view Tempovolo2Mask = "###,##0.000";
inline constexpr std::string_view PoppoMask = "###,##0.0";

// The check texts that the table steps of both trajectory windows show, each titled Attention.
inline constexpr std::string_view Attention = "Attenzione";
inline constexpr std::string_view DistmaxText = "Bisogna prima indicare la distanza massima";
inline constexpr std::string_view AzzeraText = "Bisogna indicare la distanza di azzeramento";
inline constexpr std::string_view IntervalloText =
    "Bisogna indicare l'intervallo di calcolo in metri";
inline constexpr std::string_view MinimumStepText = "Intervallo minimo consigliato: Metri 5";
inline constexpr std::string_view AltotticaText =
    "Bisogna indicare l'altezza dell'organo di mira rispetto all'asse della canna";

// A table check's message: the text under the title Attention, with the exclamation icon.
[[nodiscard]] Message TableWarning(std::string_view text);

// Why the model refused a table, as the entry to blame names it: its check's message for the
// common entries, zeroK and velocity (the window's own) for K′ and V0, otherwise the box for a
// result that cannot be computed.
[[nodiscard]] Message TableFaultMessage(TableFault fault, const Message& zeroK,
                                        const Message& velocity);

inline constexpr int TrajectoryColumns = 11;
using GridRow = std::array<std::string, TrajectoryColumns>;

// The texts of the boxes the step reads, as they stand.
struct TrajectoryEntries
{
    std::string coae;
    std::string cok;
    std::string velini;
    std::string peso;
    std::string distmax;
    std::string azzera;
    std::string intervallo;
    std::string velvento;
    std::string altottica;
    std::string angolo;
};

// The table entries both table windows share, read without a check: a text that is not a number
// counts as 0 and is refused by the table's own checks.
[[nodiscard]] TrajectoryInputs SharedTableInputs(double k, double v0, double mass,
                                                 std::string_view altottica,
                                                 std::string_view azzera,
                                                 std::string_view intervallo,
                                                 std::string_view distmax);

// What the step does to the site-angle labels Label36 and Label37.
enum class AngleLabels { Show, Hide, Keep };

struct TrajectoryStep
{
    // A refusal (its message, and "5" into intervallo after the step check), or the texts of GEE,
    // tempovolo2, poppo, riangolo, Label37 and Label34 in this order.
    Effects effects;
    bool computed = false;             // the table was computed: show Label18
    std::optional<int> rowCount;       // the grid's new row count; nothing: leave it (no rows)
    std::vector<GridRow> rows;         // grid rows 1, 2, ... in order
    AngleLabels angleLabels = AngleLabels::Keep;
};

[[nodiscard]] TrajectoryStep CalculateTrajectory(const TrajectoryEntries& in);

// The eleven cells of a table row. offset is the site-angle offset as the box poppo holds it;
// column 9 shows it through that box's mask, and nothing for no offset, as does column 10 for no Q.
[[nodiscard]] GridRow RenderRow(const TrajectoryRow& row, const std::optional<double>& offset);

} // namespace ballistics
