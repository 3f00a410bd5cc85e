#include "records/kinds/Kinds.h"

namespace localserver {

// A saved place of the company: shipper, receiver, yard, terminal.
RecordKind locationsKind()
{
    RecordKind locations;
    locations.path = "locations";
    locations.fields = { indexed(required(text("name", "Name"))), text("address", "Address"),
        text("city", "City"), indexed(text("state", "State")), text("zip", "ZIP"), text("country", "Country"),
        // Both null for a place the geocoder has not found.
        field("latitude", FieldType::Number, "Latitude"), field("longitude", FieldType::Number, "Longitude"),
        field("timeZone", FieldType::Integer, "Time zone"), text("contact", "Contact"),
        text("phoneNumber", "Phone"), text("comments", "Comments"),
        withDefault(field("terminal", FieldType::Bool, "Terminal"), false),
        withDefault(field("warehouse", FieldType::Bool, "Warehouse"), false),
        withDefault(field("dropAndHook", FieldType::Bool, "Drop and hook"), false) };
    // The location's page, the order's stop forms that save a place and the
    // locations' import; its time zone is the service's.
    declareWritable(locations,
        { "name", "address", "city", "state", "zip", "country", "latitude", "longitude", "contact",
            "phoneNumber", "comments", "terminal", "warehouse", "dropAndHook" });
    locations.aliases = { { "phone", "phoneNumber" } };
    // The address on one line: "2200 S Halsted St, Chicago, IL 60608".
    locations.computed = { { "fullAddress", FieldType::Text,
        "NULLIF(trim(COALESCE(NULLIF({address}, '') || ', ', '') || COALESCE(NULLIF({city}, '') || ', ', '') "
        "|| COALESCE(NULLIF({state}, '') || ' ', '') || COALESCE({zip}, ''), ', '), '')",
        "Full address" } };
    // The weekly opening hours, one record a day the place is open.
    locations.relations = { { "openHours", "location-open-hours", "locationId", true } };
    locations.defaultSort = { "name||ASC" };
    return locations;
}

// One day a location is open: {"weekDay": "Monday", "openTime": "07:00",
// "closeTime": "17:00"}, saved only with its location.
RecordKind locationOpenHoursKind()
{
    RecordKind days;
    days.path = "location-open-hours";
    days.fields = { indexed(required(field("locationId", FieldType::Integer, "Location"))),
        required(text("weekDay", "Day")), text("openTime", "Opens"), text("closeTime", "Closes") };
    // Saved with its location's page.
    declareWritable(days, { "locationId", "weekDay", "openTime", "closeTime" });
    days.defaultSort = { "id||ASC" };
    return days;
}

} // namespace localserver
