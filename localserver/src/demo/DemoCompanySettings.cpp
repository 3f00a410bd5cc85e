/*
 * Writes what the two demo companies have configured, through the DemoTenantSeeder the caller
 * passes in. Northwind gets highlight rules, widgets, a message template, form and map settings
 * and then its pick lists, which tie cards, transponders and log entries to the driver ids handed
 * over. Blue Canyon gets a shorter set that needs no ids. Several rows repeat values from others
 * as plain text, so a changed number or name has to be followed through by hand.
 */
#include "demo/DemoCompanySettings.h"

#include "demo/DemoTenantSeeder.h"

namespace localserver {
namespace {

// The dashboard widgets and the user types that see each; Blue Canyon
// keeps the top lines to itself switched off.
nlohmann::json widgets(bool topLines)
{
    // User types are one comma-separated string, not a JSON array. `topLines` changes a single
    // row, TopTenRoutes, which is still written when switched off.
    return nlohmann::json::array({
        { { "name", "QuickAccess" }, { "active", true }, { "userTypes", "0,1,2,3,4,6,5,7,8" } },
        { { "name", "DriversAndEquipment" }, { "active", true }, { "userTypes", "1,2,4,7" } },
        { { "name", "Orders" }, { "active", true }, { "userTypes", "1,3,4,7" } },
        { { "name", "Dispatch" }, { "active", true }, { "userTypes", "1,4,7" } },
        { { "name", "DailyGross" }, { "active", true }, { "userTypes", "3,4,7" } },
        { { "name", "TopTenRoutes" }, { "active", topLines }, { "userTypes", "4,7" } },
        { { "name", "TopTenCustomers" }, { "active", true }, { "userTypes", "3,4,7" } },
    });
}

// Groups, fuel cards, transponders and a few change-log entries.
void northwindPickLists(DemoTenantSeeder &s, const std::vector<std::int64_t> &drivers)
{
    s.addAll("driver-groups",
        nlohmann::json::array({ { { "name", "Regional" }, { "color", "#1e88e5" } },
            { { "name", "Over the road" }, { "color", "#43a047" } }, { { "name", "Local" } } }));
    s.addAll("truck-groups",
        nlohmann::json::array(
            { { { "name", "Reefers" }, { "color", "#00acc1" } }, { { "name", "Dry vans" } } }));
    // A # section prints when its value is set, a ^ section when it is not, so exactly one of the
    // two appears. With load number 55 the text starts "Retail load 55:"; without one it falls
    // back to "Retail order" and the order number.
    s.addAll("order-groups",
        nlohmann::json::array({ { { "name", "Retail" }, { "color", "#8e24aa" },
                                    { "orderPickupTemplate",
                                        "Retail {{#loadNumber}}load {{loadNumber}}{{/loadNumber}}"
                                        "{{^loadNumber}}order {{orderNumber}}{{/loadNumber}}: dock appointment {{pickupDate}} in "
                                        "{{pickupCity}}." } },
            { { "name", "Grain" }, { "color", "#f9a825" } } }));
    // Trucks 101 to 104 by unit number: the fleet is seeded later and
    // these are pointed at its records then.
    nlohmann::json cards = nlohmann::json::array();
    // Twelve cards, 7083-0500-1001 to 1012. The first four go to trucks 101 to 104, the next three
    // to drivers[0] to drivers[2], and the last five to nobody. At i = 4 the card is 1005 and the
    // driver is drivers[0].
    for (int i = 0; i < 12; ++i) {
        nlohmann::json card = { { "cardNumber", "7083-0500-" + std::to_string(1001 + i) },
            { "rfid", "RF" + std::to_string(5501 + i) } };
        // A card gets a truck or a driver, not both. The driver index is unchecked, so the caller
        // must pass at least three drivers.
        if (i < 4)
            card["truckId"] = 101 + i;
        else if (i < 7)
            card["driverId"] = drivers[std::size_t(i - 4)];
        // The inactive card is one of those without a holder, so no truck or driver depends on it.
        if (i == 11)
            card["active"] = false;
        cards.push_back(card);
    }
    s.addAll("fuel-cards", cards);
    // Truck ids here are unit numbers too, as with the cards. The last transponder is left
    // unassigned.
    s.addAll("transponders",
        nlohmann::json::array({ { { "transponderNumber", "EZ-000118" }, { "truckId", 101 } },
            { { "transponderNumber", "EZ-000119" }, { "truckId", 102 } },
            { { "transponderNumber", "EZ-000120" }, { "driverId", drivers[0] } },
            { { "transponderNumber", "EZ-000121" } } }));
    // Looked up by e-mail, so the sign-ins must have been written before this runs. The address is
    // repeated below because a log entry stores both id and e-mail.
    const std::int64_t admin = s.userId("admin@northwind.example.com");
    const std::string admins = "admin@northwind.example.com";
    // States are `key=value` pairs joined by semicolons. An insert (I) has an empty before state,
    // a delete (D) an empty after state, and an update (U) fills both. Entries run from oldest to
    // newest, and the last one must match the fuel card loop: the fifth card, 7083-0500-1005, held
    // by drivers[0].
    s.addAll("changes-logs",
        nlohmann::json::array(
            { { { "TableName", "customers" }, { "RecordID", 1 }, { "Action", "I" }, { "UserID", admin },
                  { "Email", admins }, { "CreatedAt", s.day(-3) + "T14:05:00Z" }, { "stateBefore", "" },
                  { "stateAfter",
                      "name=O'Brien Hauling;city=Chicago;state=IL;zip=60606;paymentTerms=Net30" } },
                // The notes' edit: a quote, a backslash and a Windows line end.
                { { "TableName", "drivers" }, { "RecordID", drivers[1] }, { "Action", "U" },
                    { "UserID", admin }, { "Email", admins }, { "CreatedAt", s.day(-2) + "T09:12:00Z" },
                    { "stateBefore",
                        "firstName=James;lastName=O'Connor;licenseState=IL;notes=Prefers day runs" },
                    { "stateAfter",
                        "firstName=James;lastName=O'Connor;licenseState=IL;notes=Says \"no \\ "
                        "nights\"\r\nPrefers "
                        "day runs" } },
                // A quote the customer turned down, deleted: what it held.
                { { "TableName", "orders" }, { "RecordID", 998 }, { "Action", "D" }, { "UserID", admin },
                    { "Email", admins }, { "CreatedAt", s.day(-1) + "T16:40:00Z" },
                    { "stateBefore",
                        "orderNumber=NW-0998;status=Quote;customerName=Heartland Foods;rate=2100" },
                    { "stateAfter", "" } },
                // A user whose account has no e-mail address any more gave
                // Maria Lopez her fuel card.
                { { "TableName", "fuel_cards" }, { "RecordID", 5 }, { "Action", "U" }, { "UserID", 42 },
                    { "Email", "" }, { "CreatedAt", s.day(-1) + "T17:02:00Z" },
                    { "stateBefore", "cardNumber=7083-0500-1005;driverId=;active=1" },
                    { "stateAfter",
                        "cardNumber=7083-0500-1005;driverId=" + std::to_string(drivers[0])
                            + ";active=1" } } }));
}

} // namespace

void DemoCompanySettings::writeNorthwind(DemoTenantSeeder &s, const std::vector<std::int64_t> &drivers)
{
    // Limits are stored as text. For the rules that count days left, the early limit is the larger
    // one (60 before 30); the trailer rule counts years upwards, so its early limit is the smaller
    // (8 before 10).
    s.addAll("highlights",
        nlohmann::json::array(
            { { { "name", "DriverLicenseExpirationDays" }, { "warnValue", "30" }, { "earlyWarnValue", "60" },
                  { "notification", true }, { "notifyUserTypes", "1,4" } },
                { { "name", "DriverMedicalCardExpirationDays" }, { "warnValue", "30" },
                    { "earlyWarnValue", "45" } },
                { { "name", "TruckAiDays" }, { "warnValue", "30" } },
                { { "name", "TrailerServiceDueYears" }, { "warnValue", "10" }, { "earlyWarnValue", "8" },
                    { "active", false } },
                { { "name", "CustomerBalanceExpiration" }, { "warnValue", "45" },
                    { "warnColor", "#d32f2f" } } }));
    s.addAll("widgets", widgets(true));
    // The load and order sections work as in the Retail group's pickup text. The pay sentence,
    // with its leading space, is inside its own section, so leaving out sendPayUnit ends the
    // message cleanly after the delivery city.
    s.addAll("message-templates",
        nlohmann::json::array({ { { "name", "order" },
            { "body",
                "Northwind {{#loadNumber}}load {{loadNumber}}{{/loadNumber}}{{^loadNumber}}order "
                "{{orderNumber}}{{/loadNumber}} for {{customer.name}}: pick up {{pickupDate}} in "
                "{{pickupCity}}, deliver {{deliveryDate}} in {{deliveryCity}}.{{#sendPayUnit}} Pay: "
                "{{rate}}.{{/sendPayUnit}}" } } }));
    s.addAll("table-fields",
        nlohmann::json::array(
            { { { "tableName", "trucks" }, { "fieldName", "Owner" }, { "required", true } } }));
    s.addAll("table-tabs",
        nlohmann::json::array(
            { { { "tableName", "trucks" }, { "tabName", "Inventory" }, { "hidden", true } } }));
    // A singleton takes one object where addAll takes an array of rows. Both companies store the
    // same demo key but differ in provider and routing options.
    s.setSingleton("service-providers/maps",
        { { "provider", "google" }, { "password", DemoCompanySettings::mapKey }, { "avoidTolls", true } });
    northwindPickLists(s, drivers);
}


// Takes no driver ids, since it writes no cards, transponders or log entries.
void DemoCompanySettings::writeBlueCanyon(DemoTenantSeeder &s)
{
    s.addAll("widgets", widgets(false));
    s.addAll("driver-groups", nlohmann::json::array({ { { "name", "Desert runs" } } }));
    s.addAll("truck-groups", nlohmann::json::array({ { { "name", "Flatbeds" } } }));
    s.addAll("order-groups", nlohmann::json::array({ { { "name", "Copper" }, { "color", "#b87333" } } }));
    s.setSingleton("service-providers/maps",
        { { "provider", "trimble" }, { "password", DemoCompanySettings::mapKey }, { "routingType", "Shortest" } });
}

} // namespace localserver
