#include "records/kinds/Kinds.h"

namespace localserver {

// A ZIP or postal code with the city it belongs to, offered while the user
// types an origin or destination.
RecordKind zipsKind()
{
    RecordKind zips;
    zips.path = "zips";
    zips.fields = { indexed(required(text("zip", "ZIP"))), indexed(required(text("city", "City"))),
        indexed(text("state", "State")), text("country", "Country"),
        field("latitude", FieldType::Number, "Latitude"),
        field("longitude", FieldType::Number, "Longitude") };
    // ZIP fields ask for the country under the name their list shows.
    zips.computed = { { "nation", FieldType::Text, "{country}", "Country" } };
    zips.defaultSort = { "city||ASC", "zip||ASC" };
    return zips;
}

} // namespace localserver
