/*
 * Builds a fixed set of demo loads as load boards would offer them, with dates that move along
 * with the given day. Places are constants, loadBoardCatalogueStop() turns a place and a time
 * window into a stop, and demoLoads() lists the offers and converts each into the JSON of a load
 * plus the few fields kept beside it. Nothing is stored between calls except the long notes text,
 * so the same day gives the same loads.
 */
#include "loadboards/LoadBoardCatalogue.h"

#include "maps/GeoMath.h"
#include "util/DateTimeText.h"

#include <cmath>

namespace localserver::loadboards {
namespace {

// Filled by position, so the order of the members matters: the coordinates are latitude first,
// then longitude. The texts are bare pointers, which holds because the places are built from
// string literals.
struct LoadBoardCataloguePlace
{
    const char *name, *street, *city, *state, *zip, *zone;
    double lat, lon;
};

// The first pickup of nine of the twelve loads, so a change here moves all of them. The miles of
// an offer are written by hand and do not follow a changed pin.
const LoadBoardCataloguePlace crossDock { "Chicago Cross-Dock", "2200 S Halsted St", "Chicago", "IL", "60608",
    "CT", 41.8525, -87.6466 };
const LoadBoardCataloguePlace loadBoardCatalogueIndianapolis { "Indianapolis Hub", "500 W Washington St",
    "Indianapolis", "IN", "46204", "ET", 39.7670, -86.1660 };
const LoadBoardCataloguePlace loadBoardCatalogueHouston { "Houston Steel Yard", "9 Foundry Way", "Houston",
    "TX", "77002", "CT", 29.7569, -95.3625 };
const LoadBoardCataloguePlace loadBoardCatalogueStLouis { "St. Louis River Dock", "1 Riverfront Pkwy",
    "St. Louis", "MO", "63101", "CT", 38.6317, -90.1850 };
const LoadBoardCataloguePlace loadBoardCataloguePeoria { "Peoria Grain Terminal", "1 Riverfront Dr", "Peoria",
    "IL", "61602", "CT", 40.6936, -89.5890 };
const LoadBoardCataloguePlace elkGrove { "Elk Grove Logistics Park", "1000 Busse Rd", "Elk Grove Village",
    "IL", "60007", "CT", 42.0086, -87.9969 };
const LoadBoardCataloguePlace loadBoardCatalogueMadison { "Capitol Foods", "22 E Mifflin St", "Madison", "WI",
    "53703", "CT", 43.0766, -89.3840 };
// The yard is known to the board by its pin only: the street comes from
// reverse geocoding.
const LoadBoardCataloguePlace westLoop { "West Loop Yard", "", "Chicago", "IL", "60607", "CT", 41.8719,
    -87.6478 };
const LoadBoardCataloguePlace addison { "Lone Star Dock", "4550 Belt Line Rd", "Addison", "TX", "75001", "CT",
    32.9601, -96.8384 };
// ACME Distribution's street as the board writes it.
const LoadBoardCataloguePlace acme { "ACME Distribution Center", "1 Main Street", "Dallas", "TX", "75201",
    "CT", 32.7876, -96.7994 };
const LoadBoardCataloguePlace phoenix { "Desert Sun Foods", "2 E Jefferson St", "Phoenix", "AZ", "85004", "M",
    33.4484, -112.0740 };

// day counts days since 1970-01-01 and hour is in UTC, whatever the zone of the place. Day 1 at
// hour 14 is (86400 + 50400) * 1000 = 136800000 ms, 14:00 UTC on 2 January 1970. The first 19
// characters reach to the seconds; the rest is cut and the "Z" put back.
std::string loadBoardCatalogueAt(std::int64_t day, int hour)
{
    return datetime::formatUtc((day * 86400 + std::int64_t(hour) * 3600) * 1000).substr(0, 19) + "Z";
}

// The weight is that of this stop, not of the load: the load with two pickups has 20000 at each,
// 40000 in all. The window is two hours on one day, so a stop cannot run past midnight by its date
// alone.
nlohmann::json loadBoardCatalogueStop(const char *type, const LoadBoardCataloguePlace &p, std::int64_t day,
    int fromHour, int toHour, const char *commodity, double weight, const char *notes = "")
{
    return { { "type", type }, { "scheduledDateFrom", loadBoardCatalogueAt(day, fromHour) },
        { "scheduledDateTo", loadBoardCatalogueAt(day, toHour) }, { "commodity", commodity },
        { "notes", notes }, { "weight", weight },
        { "location",
            { { "name", p.name }, { "timeZone", p.zone }, { "lat", p.lat }, { "lon", p.lon },
                { "address",
                    { { "street", p.street }, { "city", p.city }, { "state", p.state }, { "zip", p.zip },
                        { "country", "USA" } } } } } };
}

// One row of the table in demoLoads(), filled by position, so a new member in the middle would
// shift the values of the rows. The two flags come last with defaults so that ordinary rows can
// leave them out; a row that sets failsToBook has to give bookable as well. The temperatures are
// JSON values because they may be null.
struct Offer
{
    const char *source, *loadNumber;
    double rate, miles, weight;
    const char *equipment;
    nlohmann::json minTemperature, maxTemperature;
    const char *phone, *email, *customer, *notes;
    nlohmann::json stops;
    // The two flags are separate cases: bookable false means the offer itself says it cannot be
    // booked, while failsToBook marks one that says it can.
    bool bookable = true;
    bool failsToBook = false;
};

// Gives exactly 5000 characters. The line has 79, so the loop stops after 64 copies at 5056, and
// the resize cuts the last copy short.
std::string longNotes()
{
    std::string text;
    const std::string line = "Driver must check in at the guard shack, wear a vest and keep the seal intact. ";
    while (text.size() < 5000)
        text += line;
    text.resize(5000);
    return text;
}

} // namespace

// Takes two latitude and longitude pairs. All four are plain doubles, so a swapped pair compiles
// without complaint.
double milesBetween(double lat1, double lon1, double lat2, double lon2)
{
    return geo::miles({ lat1, lon1 }, { lat2, lon2 });
}

// today is a day number since 1970-01-01, not seconds or milliseconds, because
// loadBoardCatalogueAt() multiplies it by 86400. The stops fall on the three days after it, so
// none is dated today or earlier.
std::vector<DemoLoad> demoLoads(std::int64_t today)
{
    const std::int64_t d1 = today + 1, d2 = today + 2, d3 = today + 3;
    // A null JSON value, for loads without a temperature range; their minTemperature and
    // maxTemperature are present in the result as null.
    const nlohmann::json none;
    // An offer keeps only a pointer to its notes, so the text must live in a named object until
    // the JSON has copied it; the c_str() of a temporary would dangle. Being static, it is also
    // built just once.
    static const std::string notes5000 = longNotes();
    // A load number alone does not identify a load, as LB-5005 comes from two boards; source and
    // number together are unique in this table. The braces around the stops of a row make a JSON
    // array, even though the same notation makes an object out of name and value pairs.
    std::vector<Offer> offers = {
        // A DAT load names no customer of the company: the booking asks for one.
        { "DAT", "LB-5001", 2450, 1085, 38000, "V", none, none, "312-555-0141",
            "loads@midwestshippers.example.com", "Midwest Shippers Inc", "Call ahead for a dock door.",
            { loadBoardCatalogueStop("Pickup", crossDock, d1, 14, 18, "Paper rolls", 38000),
                loadBoardCatalogueStop(
                    "Delivery", loadBoardCatalogueHouston, d3, 13, 20, "Paper rolls", 38000) } },
        // The reefer.
        { "DAT", "LB-5002", 1200, 180, 42000, "R", 34, 38, "312-555-0142", "reefer@freshline.example.com",
            "Freshline Produce", "Pre-cool the trailer to 34F.",
            { loadBoardCatalogueStop(
                  "Pickup", crossDock, d1, 8, 10, "Lettuce", 42000, "Pulp temperature at loading"),
                loadBoardCatalogueStop(
                    "Delivery", loadBoardCatalogueIndianapolis, d2, 6, 9, "Lettuce", 42000) } },
        // Two boards with one load number.
        { "TruckStop", "LB-5005", 1150, 297, 30000, "V", none, none, "314-555-0155", "", "Gateway Paper Co",
            "",
            { loadBoardCatalogueStop("Pickup", crossDock, d1, 9, 12, "Cartons", 30000),
                loadBoardCatalogueStop(
                    "Delivery", loadBoardCatalogueStLouis, d2, 8, 12, "Cartons", 30000) } },
        { "DAT", "LB-5005", 940, 147, 26000, "V", none, none, "608-555-0156", "ship@capitolfoods.example.com",
            "Capitol Foods", "",
            { loadBoardCatalogueStop("Pickup", crossDock, d2, 7, 11, "Canned goods", 26000),
                loadBoardCatalogueStop(
                    "Delivery", loadBoardCatalogueMadison, d2, 15, 19, "Canned goods", 26000) } },
        // Billed to the account's customer; both places are saved locations.
        { "CHRobinson", "CHR-7781", 980, 184, 36000, "V", none, none, "952-555-0177", "",
            "C.H. Robinson Freight", "Appointment required at delivery.",
            { loadBoardCatalogueStop("Pickup", crossDock, d1, 10, 14, "Steel coils", 36000),
                loadBoardCatalogueStop(
                    "Delivery", loadBoardCatalogueIndianapolis, d2, 8, 12, "Steel coils", 36000) } },
        // Two pickups and two deliveries.
        { "UberFreight", "UF-3301", 2100, 420, 40000, "V", none, none, "", "", "Uber Freight Shipper", "",
            { loadBoardCatalogueStop("Pickup", crossDock, d1, 6, 9, "Mixed retail", 20000),
                loadBoardCatalogueStop("Pickup", elkGrove, d1, 11, 13, "Mixed retail", 20000),
                loadBoardCatalogueStop(
                    "Delivery", loadBoardCatalogueIndianapolis, d2, 7, 10, "Mixed retail", 20000),
                loadBoardCatalogueStop(
                    "Delivery", loadBoardCatalogueStLouis, d3, 8, 12, "Mixed retail", 20000) } },
        // A pickup with coordinates but no street.
        { "TruckStop", "TS-4410", 890, 180, 24000, "V", none, none, "312-555-0160", "", "West Loop Supply",
            "",
            { loadBoardCatalogueStop("Pickup", westLoop, d1, 12, 15, "Pallets", 24000),
                loadBoardCatalogueStop(
                    "Delivery", loadBoardCatalogueIndianapolis, d2, 9, 13, "Pallets", 24000) } },
        // Notes far longer than an order keeps, and no loaded miles.
        { "UberFreight", "UF-3302", 800, 0, 18000, "V", none, none, "", "", "Prairie Grain Co-op",
            notes5000.c_str(),
            { loadBoardCatalogueStop("Pickup", crossDock, d1, 7, 9, "Grain sacks", 18000),
                loadBoardCatalogueStop(
                    "Delivery", loadBoardCataloguePeoria, d1, 14, 17, "Grain sacks", 18000) } },
        // Offered for view only.
        { "TruckStop", "TS-4411", 1000, 500, 32000, "V", none, none, "312-555-0161", "", "Lakeside Metals",
            "",
            { loadBoardCatalogueStop("Pickup", crossDock, d2, 8, 12, "Aluminium sheet", 32000),
                loadBoardCatalogueStop(
                    "Delivery", loadBoardCatalogueHouston, d3, 16, 20, "Aluminium sheet", 32000) },
            false },
        // The board refuses to book it.
        { "CHRobinson", "CHR-7782", 1320, 297, 34000, "V", none, none, "952-555-0178", "",
            "C.H. Robinson Freight", "",
            { loadBoardCatalogueStop("Pickup", crossDock, d1, 13, 16, "Glass bottles", 34000),
                loadBoardCatalogueStop(
                    "Delivery", loadBoardCatalogueStLouis, d2, 10, 14, "Glass bottles", 34000) },
            true, true },
        // Around Dallas, for Northwind Brokerage: a delivery that nearly is ACME Distribution.
        { "DAT", "LB-6001", 350, 18, 12000, "V", none, none, "972-555-0190",
            "dispatch@lonestardock.example.com", "Lone Star Dock", "",
            { loadBoardCatalogueStop("Pickup", addison, d1, 8, 10, "Furniture", 12000),
                loadBoardCatalogueStop("Delivery", acme, d1, 13, 16, "Furniture", 12000) } },
        { "DAT", "LB-6002", 2700, 1065, 40000, "V", none, none, "972-555-0191",
            "freight@desertsun.example.com", "Desert Sun Foods", "",
            { loadBoardCatalogueStop("Pickup", addison, d2, 6, 9, "Dry groceries", 40000),
                loadBoardCatalogueStop("Delivery", phoenix, d3, 15, 19, "Dry groceries", 40000) } },
    };
    std::vector<DemoLoad> loads;
    // The result keeps the order of the table. The JSON copies the texts, so nothing in it points
    // back to the offers once the function returns.
    for (const Offer &o : offers) {
        nlohmann::json load = { { "source", o.source }, { "loadNumber", o.loadNumber }, { "rate", o.rate },
            { "loadedMiles", o.miles }, { "weight", o.weight }, { "equipmentType", o.equipment },
            { "minTemperature", o.minTemperature }, { "maxTemperature", o.maxTemperature },
            { "contact", { { "phoneNumber", o.phone }, { "email", o.email } } },
            { "customer", { { "companyName", o.customer } } }, { "notes", o.notes },
            { "isBookable", o.bookable }, { "stops", o.stops } };
        // failsToBook goes only into the DemoLoad, not into the JSON: CHR-7782 shows isBookable
        // true there, and only the flag beside it tells that booking fails. The load can be moved
        // because no other value in this line reads it.
        loads.push_back({ o.source, o.loadNumber, o.bookable, o.failsToBook, std::move(load) });
    }
    return loads;
}

} // namespace localserver::loadboards
