#include "records/kinds/Kinds.h"

namespace localserver {

// A saved place of the company: shipper, receiver, yard.
RecordKind locationsKind()
{
    RecordKind locations;
    locations.path = "locations";
    locations.fields = { indexed(required(text("name", "Name"))), text("address", "Address"),
        text("city", "City"), indexed(text("state", "State")), text("zip", "ZIP"), text("country", "Country"),
        field("latitude", FieldType::Number, "Latitude"),
        field("longitude", FieldType::Number, "Longitude"), field("timeZone", FieldType::Integer, "Time zone"),
        text("phone", "Phone"), text("comments", "Comments"),
        withDefault(field("dropAndHook", FieldType::Bool, "Drop and hook"), false),
        // The weekly opening hours: [{"weekDay": "Monday", "openTime": "07:00", "closeTime": "17:00"}].
        field("openHours", FieldType::Json, "Open hours") };
    locations.defaultSort = { "name||ASC" };
    return locations;
}

} // namespace localserver
