/*
 * Translates a record picked from a list into text for named boxes, without touching a widget.
 * Texts such as calibre and brand are copied as they are, while figures pass through AddConverted,
 * which parses, scales and formats them.
 */
#include "ballistics/cartridge_transfer.h"

#include "core/numbers.h"
#include "core/units.h"

#include <cmath>

namespace ballistics {
namespace {

void AddConverted(Effects& out, const char* box, const std::string& text, double factor)
{
    // Adding no effect is what leaves the box unchanged; an empty SetText would clear it.
    const std::optional<double> value = ParseNumber(text);
    if (!value || !std::isfinite(*value * factor))
        return;
    out.push_back(SetText{box, NumberToText(*value * factor)});
}

} // namespace

Effects TrajectoryCartridgeWrites(const CartridgeRecord& record, CartridgeList list)
{
    const bool rifle = list == CartridgeList::Rifle;
    Effects out{SetText{"calibind", record.calibre}, SetText{"marca", record.brand},
                SetText{"ball", record.bulletType}};
    AddConverted(out, "calib", record.diameterInches, MmPerInch);
    AddConverted(out, "peso", record.weightGrains, GramPerGrain);
    AddConverted(out, "velini", record.v0, MetrePerFoot);
    // The rifle's final velocity is the one at 100 yards, the pistol's the one at 50.
    AddConverted(out, "velfini", rifle ? record.v100 : record.v200, MetrePerFoot);
    // The stretch must match the final velocity chosen above: 100 yards are 91.44 m and 50 yards
    // 45.72 m.
    out.push_back(SetText{"tratto", rifle ? "91,44" : "45,72"});
    out.push_back(SetText{"Label26", rifle ? "( 100 iarde )" : " ( 50 iarde )"});
    // The labels repeat the list's imperial text unparsed, beside the metric boxes.
    out.push_back(SetText{"Label39", record.diameterInches});
    out.push_back(SetText{"Label25", record.weightGrains});
    return out;
}

Effects TrajectoryDiameterWrites(const DiameterRecord& record)
{
    // The diameter is already metric, so its text needs no conversion.
    return {SetText{"calibind", record.calibre}, SetText{"calib", record.diameterMm}};
}

} // namespace ballistics
