/*
 * Turns a cartridge or diameter record into the texts and visibility changes for each calculator
 * window, driven by constant tables. For cartridges, a target and a list select rows of one table,
 * and AddWrite turns each selected cell into at most one effect, reading and converting the
 * record's text on the way. The whole-list transfer and the single-window lookup share WritesOf,
 * so both give a window the same writes. The diameter list has a smaller table and does no
 * conversion. No state is kept between calls, and the checks for an empty selection are separate
 * functions that the transfers do not call themselves.
 */
#include "database/cartridge_transfer.h"

#include "core/numbers.h"
#include "core/units.h"

#include <array>
#include <cmath>

namespace database {
namespace {

// Names a text of the record; TextOf maps each value to its member, so a new value needs a case
// there.
enum class Field { Calibre, Brand, BulletType, Diameter, Weight, V0, V100, V200, V300 };

// What one list writes into one control.
struct Write
{
    // Decides which of the other members AddWrite reads: field for Copy, field and factor for
    // Convert, text for Text, none for Show and Nothing.
    enum class Kind { Nothing, Copy, Convert, Text, Show };
    Kind kind = Kind::Nothing;
    // Only a placeholder unless the kind is Copy or Convert.
    Field field = Field::Calibre;
    // Multiplies the parsed figure, and is read for Convert alone.
    double factor = 1.0;
    // A view that owns nothing; the rows point it at string literals, which live as long as the
    // program.
    std::string_view text;
};

// Passes the record's text through without parsing, so even a text that is not a number reaches
// the control as it stands.
constexpr Write Copy(Field field)
{
    return {Write::Kind::Copy, field, 1.0, {}};
}

// Only records the factor; the text is parsed and multiplied later, in Converted, when a record is
// at hand.
constexpr Write Convert(Field field, double factor)
{
    return {Write::Kind::Convert, field, factor, {}};
}

// Writes the same words whatever the record holds, as for distance headings and unit names.
constexpr Write Text(std::string_view text)
{
    return {Write::Kind::Text, Field::Calibre, 1.0, text};
}

// Makes a control visible and leaves its text alone.
constexpr Write Show{Write::Kind::Show, Field::Calibre, 1.0, {}};
// The default kind, for a control that one of the two lists leaves untouched.
constexpr Write Nothing{};

// Inches to millimetres: "0.308" becomes 0.308 x 25.4 = 7.8232.
constexpr Write Mm(Field field) { return Convert(field, MmPerInch); }
// Grains to grams with the short factor: 150 grains give 150 x 0.064798 = 9.7197. The longer
// GramPerGrainLong would change the last digits shown.
constexpr Write Grams(Field field) { return Convert(field, GramPerGrain); }
// Feet per second to metres per second: 2800 gives 2800 x 0.3048 = 853.44.
constexpr Write Metres(Field field) { return Convert(field, MetrePerFoot); }

// The penetration windows are one design built twice: the rifle list writes penetrazione, the
// pistol list pistola, through the same rows.
enum class Target { Penetration, Cb, Traiettoria, Arresto, Gittata, Canna };

// One control of one window, with what each list puts there. In the Cb window, velfini takes V100
// from a rifle record but V200 from a pistol record, because the pistol's V200 holds the 50 yard
// velocity. That must agree with the tratto row, whose pistol text 45,72 is 50 x 0.9144 metres;
// change the two together.
struct Row
{
    // The same control name can stand for different things in different targets: calib takes the
    // designation in Penetration but the millimetre diameter in Cb. A row therefore has a meaning
    // only together with its target.
    Target target;
    // Must equal the control's name in the target window, including case.
    std::string_view control;
    Write rifle;
    Write pistol;  // the pistol record's V100, V200, V300 hold its 25, 50 and 75 yard velocities
};

using enum Field;

// Rows of one target in the order they are written.
constexpr Row Rows[] = {
    {Target::Penetration, "calib", Copy(Calibre), Copy(Calibre)},
    {Target::Penetration, "marca", Copy(Brand), Copy(Brand)},
    {Target::Penetration, "ball", Copy(BulletType), Copy(BulletType)},
    {Target::Penetration, "calibro", Mm(Diameter), Mm(Diameter)},
    {Target::Penetration, "peso", Copy(Weight), Copy(Weight)},  // these windows take grains
    {Target::Penetration, "velocita", Metres(V0), Metres(V0)},
    {Target::Penetration, "velo100", Metres(V100), Metres(V100)},
    {Target::Penetration, "velo200", Metres(V200), Metres(V200)},
    {Target::Penetration, "velo300", Metres(V300), Metres(V300)},
    {Target::Penetration, "Label57", Grams(Weight), Grams(Weight)},
    // The distance headings of the six result groups, columns 0 to 3 of each.
    {Target::Penetration, "Label20", Text("0 yd"), Text("0 yd")},
    {Target::Penetration, "Label21", Text("100 yd"), Text("25 yd")},
    {Target::Penetration, "Label22", Text("200 yd"), Text("50 yd")},
    {Target::Penetration, "Label23", Text("300 yd"), Text("75 yd")},
    {Target::Penetration, "Label28", Text("0 yd"), Text("0 yd")},
    {Target::Penetration, "Label29", Text("100 yd"), Text("25 yd")},
    {Target::Penetration, "Label30", Text("200 yd"), Text("50 yd")},
    {Target::Penetration, "Label31", Text("300 yd"), Text("75 yd")},
    {Target::Penetration, "Label36", Text("0 yd"), Text("0 yd")},
    {Target::Penetration, "Label37", Text("100 yd"), Text("25 yd")},
    {Target::Penetration, "Label38", Text("200 yd"), Text("50 yd")},
    {Target::Penetration, "Label39", Text("300 yd"), Text("75 yd")},
    {Target::Penetration, "Label53", Text("0 yd"), Text("0 yd")},
    {Target::Penetration, "Label54", Text("100 yd"), Text("25 yd")},
    {Target::Penetration, "Label55", Text("200 yd"), Text("50 yd")},
    {Target::Penetration, "Label56", Text("300 yd"), Text("75 yd")},
    {Target::Penetration, "Label24", Text("0 yd"), Text("0 yd")},
    {Target::Penetration, "Label44", Text("100 yd"), Text("25 yd")},
    {Target::Penetration, "Label51", Text("200 yd"), Text("50 yd")},
    {Target::Penetration, "Label50", Text("300 yd"), Text("75 yd")},
    {Target::Penetration, "Label40", Text("0 yd"), Text("0 yd")},
    {Target::Penetration, "Label41", Text("100 yd"), Text("25 yd")},
    {Target::Penetration, "Label42", Text("200 yd"), Text("50 yd")},
    {Target::Penetration, "Label43", Text("300 yd"), Text("75 yd")},
    // The yard distances of the velocity columns in metres.
    {Target::Penetration, "Label64", Text("Distanza in metri"), Text("Distanza in metri")},
    {Target::Penetration, "Label65", Text("91,44 m "), Text("22,86 m ")},
    {Target::Penetration, "Label66", Text("182,88 m"), Text("45,72 m")},
    {Target::Penetration, "Label67", Text("274,32 m"), Text("68,58 m")},

    // The coefficient window's stretch is 100 yards for rifles, 50 for pistols.
    {Target::Cb, "calibind", Copy(Calibre), Copy(Calibre)},
    {Target::Cb, "marca", Copy(Brand), Copy(Brand)},
    {Target::Cb, "ball", Copy(BulletType), Copy(BulletType)},
    {Target::Cb, "calib", Mm(Diameter), Mm(Diameter)},
    {Target::Cb, "peso", Grams(Weight), Grams(Weight)},
    {Target::Cb, "velini", Metres(V0), Metres(V0)},
    {Target::Cb, "velfini", Metres(V100), Metres(V200)},
    {Target::Cb, "tratto", Text("91,44"), Text("45,72")},
    {Target::Cb, "Label5", Text("(100 iarde)"), Text("(50 iarde)")},

    {Target::Traiettoria, "calibind", Copy(Calibre), Copy(Calibre)},
    {Target::Traiettoria, "marca", Copy(Brand), Copy(Brand)},
    {Target::Traiettoria, "ball", Copy(BulletType), Copy(BulletType)},
    {Target::Traiettoria, "calib", Mm(Diameter), Mm(Diameter)},
    {Target::Traiettoria, "peso", Grams(Weight), Grams(Weight)},
    {Target::Traiettoria, "velini", Metres(V0), Metres(V0)},
    {Target::Traiettoria, "velfini", Metres(V100), Metres(V200)},
    {Target::Traiettoria, "tratto", Text("91,44"), Text("45,72")},
    {Target::Traiettoria, "Label26", Text("( 100 iarde )"), Text(" ( 50 iarde )")},
    {Target::Traiettoria, "Label39", Copy(Diameter), Copy(Diameter)},
    {Target::Traiettoria, "Label25", Copy(Weight), Copy(Weight)},
    {Target::Traiettoria, "Label40", Show, Show},

    {Target::Arresto, "calibind", Copy(Calibre), Copy(Calibre)},
    {Target::Arresto, "marca", Copy(Brand), Copy(Brand)},
    {Target::Arresto, "ball", Copy(BulletType), Copy(BulletType)},
    {Target::Arresto, "calib", Mm(Diameter), Mm(Diameter)},
    {Target::Arresto, "peso", Grams(Weight), Grams(Weight)},
    {Target::Arresto, "velo", Metres(V0), Metres(V0)},
    {Target::Arresto, "Label39", Copy(Diameter), Copy(Diameter)},
    {Target::Arresto, "Label25", Copy(Weight), Copy(Weight)},
    {Target::Arresto, "Label40", Show, Show},

    {Target::Gittata, "calibind", Copy(Calibre), Copy(Calibre)},
    {Target::Gittata, "marca", Copy(Brand), Copy(Brand)},
    {Target::Gittata, "ball", Copy(BulletType), Copy(BulletType)},
    {Target::Gittata, "calib", Mm(Diameter), Mm(Diameter)},
    {Target::Gittata, "peso", Grams(Weight), Grams(Weight)},
    {Target::Gittata, "velini", Metres(V0), Metres(V0)},
    {Target::Gittata, "velfini", Metres(V100), Metres(V200)},
    {Target::Gittata, "tratto", Text("91,44"), Text("45,72")},
    {Target::Gittata, "Label16", Text("(100 iarde)"), Text("(50 iarde)")},
    {Target::Gittata, "Label188", Copy(Weight), Copy(Weight)},
    {Target::Gittata, "Label23", Text("Grani"), Text("Grani")},
    {Target::Gittata, "Label18", Text("Pollici "), Text("Pollici ")},
    {Target::Gittata, "Label13", Copy(Diameter), Copy(Diameter)},

    // The pistol list does not write the barrel-length window.
    {Target::Canna, "Label23", Show, Nothing},
    {Target::Canna, "ca", Mm(Diameter), Nothing},
    {Target::Canna, "m", Grams(Weight), Nothing},
    {Target::Canna, "vf", Metres(V0), Nothing},
    {Target::Canna, "Label24", Copy(Calibre), Nothing},
    {Target::Canna, "Label25", Copy(Brand), Nothing},
    {Target::Canna, "Label26", Copy(BulletType), Nothing},
};

// The order in which the rifle transfer fills the windows. It also holds every Target value, which
// CartridgeWrites relies on when it searches by name, so a new target must be added here even if
// only pistols use it.
constexpr std::array RifleTargets{Target::Penetration, Target::Cb, Target::Traiettoria,
                                  Target::Arresto, Target::Gittata, Target::Canna};
// The pistol order differs from the rifle one: Traiettoria comes last and Canna is left out, so
// the pistol transfer has no entry for that window at all.
constexpr std::array PistolTargets{Target::Penetration, Target::Cb, Target::Arresto,
                                   Target::Gittata, Target::Traiettoria};

// Gives the window kind under which a target is known outside. The list matters only for
// Penetration, whose two windows share their rows; the other names are the same for both lists.
// Upper and lower case are mixed and count in comparisons.
std::string_view KindOf(Target target, CartridgeList list)
{
    switch (target) {
    case Target::Penetration: return list == CartridgeList::Rifle ? "penetrazione" : "pistola";
    case Target::Cb: return "cb";
    case Target::Traiettoria: return "Traiettoria";
    case Target::Arresto: return "arresto";
    case Target::Gittata: return "Gittata";
    case Target::Canna: return "canna";
    }
    // Reached only by a value outside the enumeration; the empty view keeps every path returning.
    return {};
}

// Returns a reference into the record, so the record must outlive its use. The texts come back
// unparsed.
const std::string& TextOf(const CartridgeRecord& record, Field field)
{
    switch (field) {
    case Calibre: return record.calibre;
    case Brand: return record.brand;
    case BulletType: return record.bulletType;
    case Diameter: return record.diameterInches;
    case Weight: return record.weightGrains;
    case V0: return record.v0;
    case V100: return record.v100;
    case V200: return record.v200;
    case V300: return record.v300;
    }
    // A reference must refer to something, so a value outside the enumeration falls back to the
    // designation.
    return record.calibre;
}

// NumberToText(ParseNumber(text) x factor); nothing when the text is no number or the product
// would not be finite.
std::optional<std::string> Converted(const std::string& text, double factor)
{
    const std::optional<double> value = ParseNumber(text);
    // The product is tested, not just the parsed value, because a finite figure near the top of
    // the double range overflows when multiplied by 25.4.
    if (!value || !std::isfinite(*value * factor))
        return std::nullopt;
    return NumberToText(*value * factor);
}

// Appends the effect of one cell, or none for Nothing. Appending keeps the order of the rows, and
// earlier entries of the list are not touched.
void AddWrite(Effects& out, const Row& row, const Write& write, const CartridgeRecord& record)
{
    const std::string control(row.control);
    switch (write.kind) {
    case Write::Kind::Nothing:
        return;
    case Write::Kind::Copy:
        out.push_back(SetText{control, TextOf(record, write.field)});
        return;
    case Write::Kind::Convert:
        // A figure that cannot be converted still produces a write, with empty text, so that the
        // number of a previously taken cartridge does not stay in the control.
        out.push_back(SetText{control,
                              Converted(TextOf(record, write.field), write.factor).value_or("")});
        return;
    case Write::Kind::Text:
        out.push_back(SetText{control, std::string(write.text)});
        return;
    case Write::Kind::Show:
        out.push_back(SetVisible{control, true});
        return;
    }
}

// Goes through the whole table and keeps the rows of the target, so their order in the table is
// the order of the writes. Rows of different targets could be mixed without changing the result.
// For Canna with the pistol list each cell is Nothing, and the result is empty.
Effects WritesOf(Target target, const CartridgeRecord& record, CartridgeList list)
{
    Effects out;
    for (const Row& row : Rows) {
        if (row.target == target)
            AddWrite(out, row, list == CartridgeList::Rifle ? row.rifle : row.pistol, record);
    }
    return out;
}

// The diameter list writes only the designation and the millimetre text, unconverted; each
// window names its two boxes in its own way.
struct DiameterRow
{
    // The window kind, compared with case. The two penetration windows have a row each here, since
    // no Target stands behind these names.
    std::string_view target;
    // The box that receives the designation. It is calib in the penetration windows, the very name
    // that the other windows give to their millimetre box.
    std::string_view designation;
    std::string_view millimetres;
};

// The order of the rows is the order of the transfer. Each kind appears once, as DiameterWrites
// stops at the first match.
constexpr DiameterRow DiameterRows[] = {
    {"penetrazione", "calib", "calibro"}, {"pistola", "calib", "calibro"},
    {"arresto", "calibind", "calib"},     {"cb", "calibind", "calib"},
    {"Gittata", "calibind", "calib"},     {"Traiettoria", "calibind", "calib"},
};

} // namespace

// Only the designation is tested; a record with a calibre but no weight or velocities passes, and
// its empty figures become empty texts later.
std::optional<Message> CartridgeRefusal(const CartridgeRecord& record)
{
    if (!record.calibre.empty())
        return std::nullopt;
    return Message{"Attenzione", "Non si è selezionata nessuna cartuccia dall'elenco!",
                   Icon::Exclamation};
}

// Builds an entry for each target of the list: six for rifles, five for pistols. It does not test
// the record, so CartridgeRefusal is the place where an empty selection is caught.
std::vector<TargetWrites> CartridgeTransfer(const CartridgeRecord& record, CartridgeList list)
{
    std::vector<TargetWrites> out;
    // Captures by reference, which holds because the lambda is used only inside this call.
    const auto write = [&](Target target) {
        out.push_back({std::string(KindOf(target, list)),
                       WritesOf(target, record, list)});
    };
    if (list == CartridgeList::Rifle) {
        for (const Target target : RifleTargets)
            write(target);
    } else {
        for (const Target target : PistolTargets)
            write(target);
    }
    return out;
}

// Finds the target by its window name for the given list, then builds the same effects as the full
// transfer. The name depends on the list: "pistola" finds nothing for rifles, and "penetrazione"
// nothing for pistols.
Effects CartridgeWrites(std::string_view target, const CartridgeRecord& record,
                        CartridgeList list)
{
    // The rifle order serves both lists because it contains every target. A pistol search for
    // "canna" does match, but its cells are all Nothing, so the result is still empty.
    for (const Target candidate : RifleTargets) {
        if (KindOf(candidate, list) == target)
            return WritesOf(candidate, record, list);
    }
    return {};
}

// Tests for emptiness only; a box holding just a blank counts as filled.
std::optional<Message> DiameterRefusal(std::string_view inches)
{
    if (!inches.empty())
        return std::nullopt;
    return Message{"Attenzione", "Non si è selezionato nessun proiettile dall'elenco!",
                   Icon::Exclamation};
}

// Takes each window name from the table and lets DiameterWrites look it up again, so a single
// window and the full transfer get the same pair of writes.
std::vector<TargetWrites> DiameterTransfer(const DiameterRecord& record)
{
    std::vector<TargetWrites> out;
    for (const DiameterRow& row : DiameterRows)
        out.push_back({std::string(row.target), DiameterWrites(row.target, record)});
    return out;
}

// Gives two writes for a known window, the designation first. The millimetre text is not parsed,
// so an empty one clears its box.
Effects DiameterWrites(std::string_view target, const DiameterRecord& record)
{
    for (const DiameterRow& row : DiameterRows) {
        if (row.target == target)
            return {SetText{std::string(row.designation), record.calibre},
                    SetText{std::string(row.millimetres), record.diameterMm}};
    }
    return {};
}

} // namespace database
