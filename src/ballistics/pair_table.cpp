/*
 * Checks the table entries, computes one trajectory table per projectile and merges the two into
 * comparative grid rows. CalculatePairTrajectory runs FailedCheck first, then ProjectileTable for
 * each projectile, then a test of the TKO values, and any failure ends it with a refusal that
 * carries no rows. Only after these steps does RenderPairRow join row r of one table with row r of
 * the other. The altitude and temperature are not read here: the air enters only through the
 * coefficients already shown in the boxes.
 */
#include "ballistics/pair_table.h"

#include "ballistics/pair_coefficients.h"
#include "core/checks.h"
#include "core/numbers.h"
#include "core/units.h"

#include <cmath>
#include <variant>

namespace ballistics {
namespace {

constexpr std::array<std::string_view, 2> CoaeTexts{
    "Bisogna prima calcolare i coefficienti del primo proiettile ",
    "Bisogna prima calcolare i coefficienti del secondo proiettile"};

// Leaves computed false and rowCount without a value, which is how the caller tells a refusal from
// a result.
PairTrajectoryStep Refusal(Effects effects)
{
    PairTrajectoryStep step;
    step.effects = std::move(effects);
    return step;
}

// MinimumStep is a second check on the intervallo text, not a box of its own.
enum class TableEntry { Coae, Coae2, Distmax, Azzera, Intervallo, MinimumStep, Altottica };

struct TableCheck
{
    TableEntry entry;
    ZeroText zero;
    std::string_view text;
};

// The checks in their order, all titled "Attenzione". There is no wind in this window.
constexpr TableCheck TableChecks[] = {
    {TableEntry::Coae, ZeroText::Refused, CoaeTexts[0]},
    {TableEntry::Coae2, ZeroText::Refused, CoaeTexts[1]},
    {TableEntry::Distmax, ZeroText::Allowed, DistmaxText},
    {TableEntry::Azzera, ZeroText::Allowed, AzzeraText},
    {TableEntry::Intervallo, ZeroText::Allowed, IntervalloText},
    {TableEntry::MinimumStep, ZeroText::Allowed, MinimumStepText},
    {TableEntry::Altottica, ZeroText::Allowed, AltotticaText},
};

const std::string& CheckedText(const PairTexts& in, TableEntry entry)
{
    switch (entry) {
    case TableEntry::Coae: return in.projectiles[0].coae;
    case TableEntry::Coae2: return in.projectiles[1].coae;
    case TableEntry::Distmax: return in.distmax;
    case TableEntry::Azzera: return in.azzera;
    case TableEntry::Intervallo:
    case TableEntry::MinimumStep: return in.intervallo;
    case TableEntry::Altottica: return in.altottica;
    }
    return in.altottica;
}

std::optional<PairTrajectoryStep> FailedCheck(const PairTexts& in)
{
    for (const TableCheck& check : TableChecks) {
        const std::string& text = CheckedText(in, check.entry);
        // Comes after the Intervallo row, so text that is no number gets its own message first. A
        // step of 3 is refused and 5 is written into the box; a step of 5 passes.
        if (check.entry == TableEntry::MinimumStep) {
            // A step below 5 m is replaced, and the user presses again.
            if (ParseNumber(text).value_or(0) < 5)
                return Refusal({TableWarning(check.text), SetText{"intervallo", "5"}});
        } else if (auto m = MissingNumberCheck(text, check.text, check.zero, Attention)) {
            return Refusal({*m});
        }
    }
    return std::nullopt;
}

// The entries read without a check, and the table's own failures, are blamed on the entry whose
// check message says what to put right.
Message Blame(int projectile, TableFault fault)
{
    return TableFaultMessage(fault, TableWarning(CoaeTexts[static_cast<std::size_t>(projectile)]),
                             PairEntryMessage(projectile, PairEntry::Velini));
}

struct Projectile
{
    TrajectoryTableValues table;
    double calibre = 0;
    double mass = 0;
};

// One projectile's table, or the message that refuses it.
std::variant<Projectile, Message> ProjectileTable(const PairTexts& in, int projectile)
{
    const ProjectileTexts& p = in.projectiles[static_cast<std::size_t>(projectile)];
    const std::optional<double> k = ParseNumber(p.cok); // shown with five decimals
    const std::optional<double> v0 = ParseNumber(p.velini);
    const std::optional<double> mass = ParseNumber(p.peso);
    const std::optional<double> calibre = ParseNumber(p.calib);
    // cok, velini, peso and calib have no row in TableChecks, so they may hold no number here.
    // Each must be tested before it is dereferenced below.
    if (!k)
        return Blame(projectile, TableFault::ZeroK);
    if (!v0)
        return Blame(projectile, TableFault::Velocity);
    if (!mass)
        return PairEntryMessage(projectile, PairEntry::Peso);
    if (!calibre)
        return PairEntryMessage(projectile, PairEntry::Calib);
    const TrajectoryInputs inputs =
        SharedTableInputs(*k, *v0, *mass, in.altottica, in.azzera, in.intervallo, in.distmax);
    TrajectoryOutcome outcome = TrajectoryTable(inputs);
    if (outcome.fault != TableFault::None)
        return Blame(projectile, outcome.fault);
    return Projectile{std::move(outcome.table), *calibre, *mass};
}

constexpr std::string_view DropMask = " ###,##0.00";
constexpr std::string_view SpeedMask = " ###,###.##";
constexpr std::string_view TkoMask = "###,##0.00";

// Columns 1 to 10 hold the pairs: drop, velocity, energy, aim offset, TKO, first projectile first.
PairGridRow RenderPairRow(const std::array<const TrajectoryRow*, 2>& rows,
                          const std::array<const Projectile*, 2>& pair)
{
    PairGridRow out;
    out.cells[0] = FormatWithMask(rows[0]->x, " ###,##0");
    out.colours[0] = CellColour::Grid;
    for (std::size_t i = 0; i < 2; ++i) {
        const TrajectoryRow& row = *rows[i];
        const double tko = TkoIndex(pair[i]->mass, row.v, pair[i]->calibre);
        // Metres become centimetres, and the drop also changes sign: a Y of -0.25 is shown as a
        // drop of 25 cm.
        const std::array<std::string, 5> cells{
            FormatWithMask(-100 * row.Y, DropMask), FormatWithMask(row.v, SpeedMask),
            FormatWithMask(row.Ekgm, SpeedMask), FormatWithMask(100 * row.a, DropMask),
            FormatWithMask(tko, TkoMask)};
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // Interleaves the pairs after the distance column. Velocity (c = 1) of the second
            // projectile (i = 1) lands in 1 + 2 + 1 = 4, and its TKO (c = 4) in column 10, the
            // last, matching PairHeadings.
            out.cells[1 + 2 * c + i] = cells[c];
            out.colours[1 + 2 * c + i] =
                i == 0 ? CellColour::FirstProjectile : CellColour::SecondProjectile;
        }
    }
    return out;
}

} // namespace

PairTrajectoryStep CalculatePairTrajectory(const PairTexts& in)
{
    if (std::optional<PairTrajectoryStep> refused = FailedCheck(in))
        return *refused;
    std::array<Projectile, 2> pair;
    for (int i = 0; i < 2; ++i) {
        // The first projectile is worked first, so its message wins when both would be refused.
        // One failure refuses the whole comparison.
        auto outcome = ProjectileTable(in, i);
        if (const Message* refusal = std::get_if<Message>(&outcome))
            return Refusal({*refusal});
        pair[static_cast<std::size_t>(i)] = std::move(std::get<Projectile>(outcome));
    }
    // Tests every row before any is rendered, so a TKO index that is not finite refuses the table
    // as a whole instead of cutting it short.
    for (const Projectile& p : pair) {
        for (const TrajectoryRow& row : p.table.rows) {
            if (!std::isfinite(TkoIndex(p.mass, row.v, p.calibre)))
                return Refusal({CannotCalculate()});
        }
    }

    // Both tables share the step, the end and the row count, so their rows pair up.
    PairTrajectoryStep step;
    step.computed = true;
    // One text serves both uses: plain in GEE and GEE2, and through GeeMask in the labels.
    const std::string gee = NumberToText(pair[0].table.Go);
    const std::string gee2 = NumberToText(pair[1].table.Go);
    step.effects = {SetText{"GEE", gee}, SetText{"GEE2", gee2}};
    const std::vector<TrajectoryRow>& first = pair[0].table.rows;
    // Without rows, rowCount stays without a value, yet the step still counts as computed and the
    // labels are written.
    if (!first.empty()) {
        step.rowCount = pair[0].table.N;
        step.rows.reserve(first.size());
        // The first table's size also bounds the index into the second. This holds because both
        // get the same distmax and intervallo; giving each projectile its own would need a bound
        // for each table.
        for (std::size_t r = 0; r < first.size(); ++r)
            step.rows.push_back(
                RenderPairRow({&first[r], &pair[1].table.rows[r]}, {&pair[0], &pair[1]}));
    }
    step.effects.push_back(SetText{"Label34", FormatWithMask(gee, GeeMask)});
    step.effects.push_back(SetText{"Label41", FormatWithMask(gee2, GeeMask)});
    step.effects.push_back(SetText{"Label35", "P1"});
    step.effects.push_back(SetText{"Label40", "P2"});
    return step;
}

} // namespace ballistics
