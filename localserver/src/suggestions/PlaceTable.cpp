/*
 * Searches a fixed table of places by case-insensitive substring and returns the matches as JSON
 * rows. search() lowers the text once, holds() lowers each field it compares, and
 * placeTableNumber() turns an unknown coordinate into null.
 */
#include "suggestions/PlaceTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace localserver {
namespace {

// Unknown text is an empty string and never null, because holds() builds a std::string from the
// searched fields.
struct PlaceTablePlace
{
    const char *id;
    const char *name;
    const char *address;
    const char *city;
    const char *state;
    const char *zip;
    const char *country;
    double latitude; // NaN: the provider gives no coordinate
    double longitude;
};

// The order here is the order of the answer, and with a limit the earlier entries win.
const PlaceTablePlace places[] = {
    { "plc-1001", "Sky Harbor Freight Center", "3400 E Sky Harbor Blvd", "Phoenix", "AZ", "85034", "US",
        33.4352, -112.0101 },
    { "plc-1002", "Tucson Produce Terminal", "1200 S Park Ave", "Tucson", "AZ", "85713", "US", 32.2079,
        -110.9554 },
    // A place the provider knows only by its address.
    { "plc-1003", "", "455 N 3rd St", "Phoenix", "AZ", "85004", "US", 33.4528, -112.0705 },
    // One without a street.
    { "plc-1004", "Flagstaff Rail Yard", "", "Flagstaff", "AZ", "86001", "US", 35.1983, -111.6513 },
    { "plc-1005", "Mesa Distribution Park", "2100 E Main St", "Mesa", "AZ", "85213", "US", 33.4152,
        -111.7810 },
    // A landmark with a coordinate and no address at all.
    { "plc-1006", "Painted Desert Overlook", "", "", "", "", "", 35.0650, -109.7820 },
    { "plc-1007", "Albuquerque Sunport Cargo", "2200 Sunport Blvd SE", "Albuquerque", "NM", "87106", "US",
        35.0402, -106.6092 },
    { "plc-1008", "El Paso Border Crossing", "", "El Paso", "TX", "79901", "US", NAN, NAN },
    // Known by its town only: no name, no street.
    { "plc-1009", "", "", "Winslow", "AZ", "86047", "US", 35.0242, -110.6974 },
};

// The unsigned char keeps tolower() defined for bytes above 127.
std::string placeTableLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The second argument must already be lowered. Empty text is found in every value, even an empty
// one.
bool holds(const char *value, const std::string &lowerText)
{
    return placeTableLower(value).find(lowerText) != std::string::npos;
}

// JSON has no NaN, so an unknown coordinate is given as null explicitly.
nlohmann::json placeTableNumber(double value)
{
    return std::isnan(value) ? nlohmann::json() : nlohmann::json(value);
}

} // namespace

nlohmann::json PlaceTable::search(const std::string &text, bool byName, bool byAddress, int limit)
{
    nlohmann::json rows = nlohmann::json::array();
    const std::string needle = placeTableLower(text);
    for (const PlaceTablePlace &p : places) {
        // Tested before matching, so a limit of 0 or less gives an empty array.
        if (int(rows.size()) >= limit)
            break;
        // With neither flag set nothing matches. "phoenix" by address with limit 1 stops after
        // plc-1001, though plc-1003 matches too.
        const bool matched = (byName && holds(p.name, needle))
            || (byAddress
                && (holds(p.address, needle) || holds(p.city, needle) || holds(p.state, needle)
                    || holds(p.zip, needle)));
        if (!matched)
            continue;
        rows.push_back({ { "id", p.id }, { "source", "places" }, { "name", p.name }, { "address", p.address },
            { "city", p.city }, { "state", p.state }, { "zip", p.zip }, { "country", p.country },
            { "latitude", placeTableNumber(p.latitude) }, { "longitude", placeTableNumber(p.longitude) } });
    }
    return rows;
}

} // namespace localserver
