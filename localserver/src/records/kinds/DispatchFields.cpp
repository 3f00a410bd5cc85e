#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

void addAbsent(std::vector<RecordKind> &kinds, const std::string &path, const std::vector<FieldSpec> &fields)
{
    const auto kind
        = std::find_if(kinds.begin(), kinds.end(), [&](const RecordKind &k) { return k.path == path; });
    if (kind == kinds.end())
        return;
    for (const FieldSpec &f : fields)
        if (!kind->field(f.name) && !kind->alias(f.name))
            kind->fields.push_back(f);
}

} // namespace

void addDispatchFields(std::vector<RecordKind> &kinds)
{
    // What a dispatch records on a stop: where the truck came from (the
    // first stop) or goes on to (the last), the trailer changes, the miles
    // to the next stop; "locked" stops keep their start or end point.
    addAbsent(kinds, "stops",
        { field("locationPointId", FieldType::Integer, "Location point"),
            field("locationPointDate", FieldType::DateTime, "Location point date"),
            field("dropTrailerId", FieldType::Integer, "Dropped trailer"),
            field("pickupTrailerId", FieldType::Integer, "Picked up trailer"),
            field("newTrailerId", FieldType::Integer, "New trailer"),
            withDefault(field("dropTrailer", FieldType::Bool, "Trailer dropped"), false),
            field("milesToNextStop", FieldType::Number, "Miles to next stop"),
            withDefault(field("locked", FieldType::Bool, "Locked"), false),
            withDefault(field("ediUpdated", FieldType::Bool, "EDI updated"), false),
            withDefault(field("enableLocationUpdate", FieldType::Bool, "Location updates"), true),
            withDefault(field("sendLocationUpdate", FieldType::Bool, "Location update sent"), false) });
    // The dispatch list's choices for a stop: a new trailer, a dropped one
    // and whether the customer hears of the truck's position; the points, the
    // trailers it records and the miles are the dispatch's own.
    declareWritable(kinds, "stops", { "newTrailerId", "dropTrailer", "sendLocationUpdate" }, true);
    // The truck's fuel economy ("mpG", for the window's fuel estimate) is
    // added with the movement route fields.
}

} // namespace localserver
