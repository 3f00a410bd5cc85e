/*
 * Checks a fuel card's values on a write and throws a 400 at the first rule broken, the
 * identifiers before the provider key. Removals, and writes that do not run the value rules, pass
 * unchecked.
 */
#include "fuelcards/FuelCardKindRules.h"

#include "http/HttpError.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {

namespace {

bool fuelCardIdentifier(const nlohmann::json &value)
{
    return value.is_string() && value.get<std::string>().find_first_not_of(" \t\r\n") != std::string::npos;
}

} // namespace

void FuelCardKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    // An update that touches neither field skips this test, so a card stored with both blank can
    // still have its other fields changed.
    if ((write.creating() || write.body.contains("cardNumber") || write.body.contains("rfid"))
        && !fuelCardIdentifier(write.valueOf("cardNumber")) && !fuelCardIdentifier(write.valueOf("rfid")))
        throw HttpError::badRequest("A fuel card needs a card number or an RFID.");
    static constexpr std::array<std::string_view, 11> providers { "None", "Comdata", "Compass", "EFS",
        "FleetOne", "TCS", "QuikQ", "LOVEs", "PilotFlyJ", "Motive", "Relay" };
    const auto it = write.body.find("provider");
    if (it == write.body.end() || !write.changes("provider"))
        return;
    // The type is tested first because reading a JSON value of another type as a string throws.
    if (!it->is_string()
        || std::find(providers.begin(), providers.end(), it->get<std::string>()) == providers.end())
        throw HttpError::badRequest("\"provider\" must be the key of a fuel-card provider.");
}

} // namespace localserver
