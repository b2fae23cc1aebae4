#pragma once

// The records a cartridge list hands to the calculators, every field the text its list shows
// ("0,308", "150"; a missing value is the empty text).

#include <string>

// One cartridge of the rifle or the pistol list. The three down-range velocities are at 100, 200
// and 300 yards in the rifle list, at 25, 50 and 75 yards in the pistol list.
struct CartridgeRecord
{
    std::string calibre;        // designation
    std::string brand;
    std::string bulletType;
    std::string diameterInches;
    std::string weightGrains;
    std::string v0;             // ft/s at the muzzle
    std::string v100;           // ft/s; pistol: at 25 yards
    std::string v200;           // ft/s; pistol: at 50 yards
    std::string v300;           // ft/s; pistol: at 75 yards
};

// One row of the bullet-diameter list.
struct DiameterRecord
{
    std::string calibre;        // designation
    std::string diameterMm;
};
