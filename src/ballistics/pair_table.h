#pragma once

// "Calcola Traiettoria" of the two-projectile window: checks the table entries, then computes
// each projectile's table with the coefficients shown and renders the comparative rows, the
// first projectile's cells orange and the second's light blue.

#include "ballistics/pair_boxes.h"
#include "ballistics/trajectory_step.h"
#include "core/effects.h"

#include <array>
#include <optional>
#include <vector>

namespace ballistics {

// A data cell's background: the grid's own, or the box colour of the projectile it shows.
enum class CellColour { Grid, FirstProjectile, SecondProjectile };

struct PairGridRow
{
    GridRow cells;
    std::array<CellColour, TrajectoryColumns> colours;
};

inline constexpr std::array<std::string_view, TrajectoryColumns> PairHeadings{
    "  Distanza in metri",     "  Caduta in cm P1",       "  Caduta in cm P2",
    "  Velocità in m/s P1",    "  Velocità in m/s P2",    "  Energia in Kgm P1",
    "  Energia in Kgm P2",     " Scarto di mira cm P1",   " Scarto di mira cm P2",
    "Indice TKO P1",           "Indice TKO P2"};

struct PairTrajectoryStep
{
    // A refusal (its message, and "5" into intervallo after the step check), or the texts of GEE,
    // GEE2, Label34, Label41, Label35 and Label40 in this order.
    Effects effects;
    bool computed = false;            // the tables were computed: show the optimal-zero line
    std::optional<int> rowCount;      // the grid's new row count; nothing: no rows
    std::vector<PairGridRow> rows;    // grid rows 1, 2, ... in order
};

[[nodiscard]] PairTrajectoryStep CalculatePairTrajectory(const PairTexts& in);

} // namespace ballistics
