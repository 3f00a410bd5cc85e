#pragma once

#include <array>

namespace localserver {

// The points of the truck hand-over checklist, in the order the client
// sends them; each is stored as a flag under its name and a comment under
// its name followed by "Comment".
inline const std::array<const char *, 31> &vehicleChecklist()
{
    static const std::array<const char *, 31> items { "oilLevel", "powerSteeringFluid", "waterCoolantLevel",
        "coolant", "headlamps", "turnSignals", "clearanceLights", "brakeLights", "backupLights", "glassMirror",
        "beltsHoses", "dashCam", "mattresses", "transponder", "defroster", "wipers", "fireExtinguisher",
        "emergencyReflectors", "towingHooks", "gauges", "seatbelts", "radio", "registrationInsurance",
        "hornCityAir", "cleanInterior", "chains", "straps", "extraCoolant", "extraOil", "powerInverter",
        "tires" };
    return items;
}

// The points of the shop's multipoint inspection, stored the same way.
inline const std::array<const char *, 22> &multipointChecklist()
{
    static const std::array<const char *, 22> items { "oilLevel", "powerSteeringFluid", "coolantOilLeaks",
        "beltsHoses", "headlamps", "turnSignals", "clearanceLight", "brakeLights", "backUpLights",
        "utilityLights", "apuUnit", "glass", "washerWipes", "acHeaterDefroster", "hornCityAir",
        "tireInflation", "batteriesVisualInspection", "pitmanArm", "transmissionOilHose",
        "clutchAdjustmentsGreaseHose", "reverseOilCoolant", "annualInspection" };
    return items;
}

} // namespace localserver
