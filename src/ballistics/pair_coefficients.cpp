/*
 * Turns the texts of both projectiles' entry boxes into either one refusal or the full set of
 * coefficient writes. CalculatePairCoefficients walks the Checks table from the top and hands the
 * first failing row to Refusal, which builds its message and resets. When no row fails, a single
 * air density is worked out and Compute runs for both projectiles with it. UncomputableEntry then
 * inspects the results before anything is written, so the writing code relies on what it tested.
 * PairEntryMessage searches the same table, which keeps the wording of a missing entry the same
 * wherever it is refused.
 */
#include "ballistics/pair_coefficients.h"

#include "ballistics/air_density.h"
#include "ballistics/coefficient_step.h"
#include "core/checks.h"
#include "core/numbers.h"

#include <cmath>
#include <optional>

namespace ballistics {
namespace {

// ZeroText compares the text with exactly "0", so another spelling of zero gets past it and is
// left to a later numeric row or to UncomputableEntry. CloseVelocities means a difference of 5 m/s
// or less.
enum class Fails { Missing, ZeroText, SameText, Below10, AboveInitial, CloseVelocities, OneOrLess };
// What a refusal writes besides its message: nothing, an empty final velocity, or the wider reset
// of ResetProjectile.
enum class Then { Nothing, EmptyVelfini, Reset };

struct PairCheck
{
    // Must be 0 or 1 even in the alt and temp rows, since EntryText indexes the projectiles before
    // it looks at the entry.
    int projectile;
    PairEntry entry;
    Fails fails;
    std::string_view text;  // for CloseVelocities: the title; the text is the causes box
    std::string_view title;
    Then then;
};

constexpr std::string_view NoNumber = MissingNumberTitle;
constexpr std::string_view Wrong = WrongEntryTitle;
using enum PairEntry;
using enum Fails;
using enum Then;

// The checks in their order: the two projectiles alternate, and for each box "missing" comes
// before "0". The texts stand as the program always showed them ("scono" included).
constexpr PairCheck Checks[] = {
    {0, Calib, Missing, "Bisogna indicare il calibro del primo proiettile.", NoNumber, Nothing},
    {1, Calib, Missing, "Bisogna indicare il calibro del secondo proiettile.", NoNumber, Nothing},
    {0, Calib, ZeroText, "Bisogna indicare il calibro del primo proiettile.", NoNumber, Nothing},
    {1, Calib, ZeroText, "Bisogna indicare il calibro del secondo proiettile.", NoNumber, Nothing},
    {0, Peso, Missing, "Bisogna indicare il peso della palla del primo proiettile.", NoNumber,
     Nothing},
    {1, Peso, Missing, "Bisogna indicare il peso della palla del secondo proiettile.", NoNumber,
     Nothing},
    {0, Peso, ZeroText, "Bisogna indicare il peso della palla del primo proiettile.", NoNumber,
     Nothing},
    {1, Peso, ZeroText, "Bisogna indicare il peso della palla del secondo proiettile.", NoNumber,
     Nothing},
    {0, Velini, Missing, "Bisogna indicare la velocità iniziale del primo proiettile.", NoNumber,
     Nothing},
    {1, Velini, Missing, "Bisogna indicare la velocità iniziale del secondo proiettile.", NoNumber,
     Nothing},
    {0, Velini, ZeroText, "Bisogna indicare la velocità iniziale del primo proiettile.", NoNumber,
     Nothing},
    {1, Velini, ZeroText, "Bisogna indicare la velocità iniziale del scono proiettile.", NoNumber,
     Nothing},
    {0, Velfini, Missing, "Bisogna indicare la velocità finale del primo proiettile.", NoNumber,
     Nothing},
    {1, Velfini, Missing, "Bisogna indicare la velocità finale del secondo proiettile.", NoNumber,
     Nothing},
    {0, Velfini, ZeroText, "Bisogna indicare la velocità finale del primo proiettile.", NoNumber,
     Nothing},
    {1, Velfini, ZeroText, "Bisogna indicare la velocità finale del secondo proiettile.", NoNumber,
     Nothing},
    {0, Velfini, SameText,
     "La velocità iniziale del primo proiettile è uguale alla velocità finale.", Wrong,
     EmptyVelfini},
    {1, Velfini, SameText, "La velocità iniziale del secondo è uguale alla velocità finale.",
     Wrong, EmptyVelfini},
    {0, Velfini, Below10,
     "Velocità finale del primo proiettile troppo bassa per un corretto calcolo.", Wrong,
     EmptyVelfini},
    {1, Velfini, Below10,
     "Velocità finale del secondo proiettile troppo bassa per un corretto calcolo.", Wrong,
     EmptyVelfini},
    {0, Velfini, AboveInitial,
     "La velocità finale del primo proiettile è maggiore della velocità iniziale.", Wrong,
     EmptyVelfini},
    {1, Velfini, AboveInitial,
     "La velocità finale del secondo proiettile è maggiore della velocità iniziale.", Wrong,
     EmptyVelfini},
    {0, Velfini, CloseVelocities, {},
     "Proiettile N°1 Impossibile eseguire il calcolo in maniera corretta!", Reset},
    {1, Velfini, CloseVelocities, {},
     "Proiettile N°2 Impossibile eseguire il calcolo in maniera corretta!", Reset},
    {0, Tratto, Missing,
     "Proiettile N°1 Bisogna indicare la lunghezza del tratto preso in considerazione.", NoNumber,
     Nothing},
    {1, Tratto, Missing,
     "Proiettile N°2 Bisogna indicare la lunghezza del tratto preso in considerazione.", NoNumber,
     Nothing},
    {0, Tratto, ZeroText,
     "Proiettile N°1 Bisogna indicare la lunghezza del tratto preso in considerazione.", NoNumber,
     Nothing},
    {1, Tratto, ZeroText,
     "Proiettile N°2 Bisogna indicare la lunghezza del tratto preso in considerazione.", NoNumber,
     Nothing},
    {0, Tratto, OneOrLess,
     "Proiettile N°1 Tratto preso in considerazione troppo breve (uguale o inferiore a m 1).",
     NoNumber, Nothing},
    {1, Tratto, OneOrLess,
     "Proiettile N°2 Tratto preso in considerazione troppo breve (uguale o inferiore a m 1).",
     NoNumber, Nothing},
    {0, Alt, Missing, "Bisogna indicare l'altitudine s.l.m..", NoNumber, Nothing},
    {0, Temp, Missing, "Bisogna indicare la temperatura.", NoNumber, Nothing},
};

// Returns a reference into the caller's texts, valid only as long as they are.
const std::string& EntryText(const PairTexts& in, int projectile, PairEntry entry)
{
    const ProjectileTexts& p = in.projectiles[static_cast<std::size_t>(projectile)];
    switch (entry) {
    case Calib: return p.calib;
    case Peso: return p.peso;
    case Velini: return p.velini;
    case Velfini: return p.velfini;
    case Tratto: return p.tratto;
    case Alt: return in.alt;
    case Temp: return in.temp;
    }
    return in.temp;
}

// Gives 0 for text that is no number. The numeric checks never meet this fallback, because the
// Missing rows higher up have already refused such text.
double NumberOf(const std::string& text)
{
    return ParseNumber(text).value_or(0);
}

// Tests one row against the entries; the numeric cases assume that the rows above have passed.
// Once all pass with finite numbers, the final velocity is at least 10, the initial one above 15
// and the stretch above 1.
bool CheckFails(const PairCheck& check, const PairTexts& in)
{
    const std::string& text = EntryText(in, check.projectile, check.entry);
    const std::string& velini = EntryText(in, check.projectile, Velini);
    switch (check.fails) {
    case Missing: return !ParseNumber(text);
    case ZeroText: return text == "0";
    case SameText: return text == velini;
    case Below10: return NumberOf(text) < 10;
    case AboveInitial: return NumberOf(text) > NumberOf(velini);
    // With 800 and 795 the difference is 5 and the row fails; with 794 it is 6 and passes. Two
    // spellings of one speed, which SameText lets through, end here with a difference of 0.
    case CloseVelocities: return NumberOf(velini) - NumberOf(text) <= 5;
    case OneOrLess: return NumberOf(text) <= 1;
    }
    return false;
}

// The close-velocities reset touches only its own projectile and the shared atmosphere.
Effects ResetProjectile(const PairCheck& check)
{
    const ProjectileBoxes& boxes = PairBoxes[static_cast<std::size_t>(check.projectile)];
    Effects out{PossibleCausesBox(
        {"La differenza tra la velocità iniziale e quella finale è troppo esigua per un corretto "
         "calcolo!",
         "Velocità iniziale in Fp/s Velocità finale in m/s"},
        Icon::Information, check.title)};
    for (const std::string_view box : {boxes.velfini, boxes.tratto, boxes.velini})
        out.push_back(SetText{std::string(box), ""});
    // The atmosphere is shared, so this also changes what the other projectile is next worked
    // with.
    out.push_back(SetText{"alt", "0"});
    out.push_back(SetText{"temp", "20"});
    for (const std::string_view box : {boxes.coae, boxes.cok, boxes.cb, boxes.itorvel})
        out.push_back(SetText{std::string(box), ""});
    return out;
}

Effects Refusal(const PairCheck& check)
{
    // A Reset row has no text of its own in the table, so it must leave before the plain message
    // is built.
    if (check.then == Reset)
        return ResetProjectile(check);
    Effects out{Message{std::string(check.title), std::string(check.text), Icon::Exclamation}};
    if (check.then == EmptyVelfini)
        out.push_back(SetText{std::string(PairBoxes[static_cast<std::size_t>(check.projectile)]
                                                  .velfini),
                              ""});
    return out;
}

struct Projectile
{
    double d = 0, m = 0;
    Coefficients c;
};

// Runs even with a density of 0. The result of such a run is never written, because
// UncomputableEntry refuses on the air first.
Projectile Compute(const ProjectileTexts& p, double rho)
{
    Projectile out;
    out.d = NumberOf(p.calib);
    out.m = NumberOf(p.peso);
    out.c = ProjectileCoefficients(out.d, out.m, NumberOf(p.velini), NumberOf(p.velfini),
                                   NumberOf(p.tratto), rho, CoaeMask, CokMask);
    return out;
}

// The steps before the skipping stretch cannot be skipped: the air first, then each projectile.
std::optional<Message> UncomputableEntry(const PairTexts& in, const std::optional<Air>& air,
                                         const std::array<Projectile, 2>& pair)
{
    if (!air || air->density == 0.0) {
        // Where the standard temperature fails too, the altitude alone is to blame.
        const std::optional<Air> standard = AirDensity(NumberOf(in.alt), 20);
        // If the altitude gives a density at 20 °C but not at the typed temperature, the
        // temperature is blamed.
        return PairEntryMessage(0, !standard || standard->density == 0.0 ? Alt : Temp);
    }
    for (int i = 0; i < 2; ++i) {
        const Projectile& p = pair[static_cast<std::size_t>(i)];
        // Tests the square because a calibre such as 1e-200 is not zero while its square
        // underflows to 0.
        if (p.d * p.d == 0.0)
            return PairEntryMessage(i, Calib);
        if (p.m == 0.0)
            return PairEntryMessage(i, Peso);
        // cx and k are dereferenced without a test when the boxes are written, so this check must
        // stay ahead of that. The message is general because calibre and mass have already passed.
        if (!p.c.cx || !p.c.k || !std::isfinite(p.c.grains))
            return CannotCalculate();
    }
    return std::nullopt;
}

// An empty text clears the box, so no result of an earlier calculation stays in it.
std::string TextOrEmpty(const std::optional<double>& value)
{
    return value ? NumberToText(*value) : std::string();
}

} // namespace

// The alt and temp rows exist once, under projectile 0, so asking for temp with projectile 1 still
// finds its row. Each entry has a Missing row, so the fallback is reached only with arguments
// outside the valid range.
Message PairEntryMessage(int projectile, PairEntry entry)
{
    for (const PairCheck& check : Checks) {
        if (check.entry == entry && check.fails == Missing
            && (check.projectile == projectile || entry == Alt || entry == Temp))
            return {std::string(check.title), std::string(check.text), Icon::Exclamation};
    }
    return CannotCalculate();
}

Effects CalculatePairCoefficients(const PairTexts& in)
{
    for (const PairCheck& check : Checks) {
        if (CheckFails(check, in))
            return Refusal(check);
    }
    // Both texts are numbers by now. Neither has a ZeroText row, so 0 m and 0 °C are accepted.
    const std::optional<Air> air = AirDensity(NumberOf(in.alt), NumberOf(in.temp));
    const double rho = air ? air->density : 0.0;
    const std::array<Projectile, 2> pair{Compute(in.projectiles[0], rho),
                                         Compute(in.projectiles[1], rho)};
    if (std::optional<Message> blamed = UncomputableEntry(in, air, pair))
        return {*blamed};

    // Each step for the first projectile, then for the second.
    Effects out;
    // The member pointer picks the same box from both sets: &ProjectileBoxes::ds writes DS1 from
    // the first result and then DS2 from the second.
    const auto write = [&](std::string_view ProjectileBoxes::*box, auto value) {
        for (std::size_t i = 0; i < 2; ++i)
            out.push_back(SetText{std::string(PairBoxes[i].*box), value(pair[i].c)});
    };
    using C = Coefficients;
    write(&ProjectileBoxes::calibpoll, [](const C& c) { return NumberToText(c.inches); });
    write(&ProjectileBoxes::pesograni, [](const C& c) { return NumberToText(c.grains); });
    write(&ProjectileBoxes::coae, [](const C& c) { return NumberToText(*c.cx); });
    write(&ProjectileBoxes::cok, [](const C& c) { return NumberToText(*c.k); });
    write(&ProjectileBoxes::cb, [](const C& c) { return TextOrEmpty(c.ballistic); });
    write(&ProjectileBoxes::itorvel, [](const C& c) { return TextOrEmpty(c.formFactor); });
    write(&ProjectileBoxes::ds, [](const C& c) { return TextOrEmpty(c.sectionalDensity); });
    return out;
}

} // namespace ballistics
