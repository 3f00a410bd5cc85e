#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

// The trailer an owned record belongs to, for the filters of the trailer's tabs.
ComputedSpec trailerOfOwner()
{
    return { "trailerId", FieldType::Integer, "CASE WHEN {ownerKind} = 'trailers' THEN {ownerId} END",
        "Trailer" };
}

bool trailerTabKindsDescribes(const RecordKind &kind, const std::string &name)
{
    return kind.field(name) || kind.computedField(name) || kind.alias(name);
}

} // namespace

std::vector<RecordKind> trailerTabKinds()
{
    std::vector<RecordKind> kinds;

    // The cargo space and equipment of one trailer.
    RecordKind dimensions;
    dimensions.path = "trailer-dimensions";
    dimensions.fields = { indexed(field("trailerId", FieldType::Integer, "Trailer")),
        withDefault(field("insideCargoLength", FieldType::Integer, "Length"), 0),
        withDefault(field("insideCargoWidth", FieldType::Integer, "Width"), 0),
        withDefault(field("insideCargoHeight", FieldType::Integer, "Height"), 0),
        withDefault(field("rearDoorWidth", FieldType::Integer, "Rear door width"), 0),
        withDefault(field("rearDoorHeight", FieldType::Integer, "Rear door height"), 0),
        withDefault(field("weightCapacity", FieldType::Integer, "Weight capacity"), 0),
        withDefault(text("rearDoorType", "Rear door type"), ""),
        withDefault(field("platedTrailer", FieldType::Bool, "Plated"), false),
        withDefault(field("airRide", FieldType::Bool, "Air ride"), false),
        withDefault(field("dockHigh", FieldType::Bool, "Dock high"), false),
        withDefault(field("liftGate", FieldType::Bool, "Lift gate"), false),
        withDefault(field("loadBars", FieldType::Bool, "Load bars"), false),
        withDefault(field("palletJacks", FieldType::Bool, "Pallet jacks"), false),
        withDefault(field("straps", FieldType::Bool, "Straps"), false) };
    // The trailer page's cargo space and equipment; the trailer it belongs to
    // is the trailer's save.
    declareWritable(dimensions,
        { "insideCargoLength", "insideCargoWidth", "insideCargoHeight", "rearDoorWidth", "rearDoorHeight",
            "weightCapacity", "rearDoorType", "platedTrailer", "airRide", "dockHigh", "liftGate", "loadBars",
            "palletJacks", "straps" });
    dimensions.defaultSort = { "id||ASC" };
    kinds.push_back(std::move(dimensions));

    // An inspection of a trailer with its report file (the bytes stay on the
    // server: "trailers/<id>/inspections/<id>/file").
    RecordKind inspections;
    inspections.path = "inspections";
    inspections.owned = true;
    inspections.fields = { indexed(field("date", FieldType::DateTime, "Date")), text("type", "Type"),
        text("fileName", "File name"), text("serviceHours", "Service hours"), text("comments", "Comments"),
        internal(text("fileContent")), internal(text("fileType")) };
    inspections.computed = { trailerOfOwner() };
    // The inspection's form; its report file's name and bytes are the
    // upload's.
    declareWritable(inspections, { "date", "type", "serviceHours", "comments" });
    inspections.defaultSort = { "id||DESC" };
    kinds.push_back(std::move(inspections));

    // The engine-hour readings of a reefer trailer's unit.
    RecordKind engineHours;
    engineHours.path = "engine-hours";
    engineHours.owned = true;
    engineHours.fields = { indexed(required(field("date", FieldType::DateTime, "Date"))),
        withDefault(field("engineHours", FieldType::Integer, "Engine hours"), 0) };
    engineHours.computed = { trailerOfOwner() };
    // The engine hours tab's form.
    declareWritable(engineHours, { "date", "engineHours" });
    engineHours.defaultSort = { "id||DESC" };
    kinds.push_back(std::move(engineHours));

    return kinds;
}

void addTrailerTabFields(std::vector<RecordKind> &kinds)
{
    for (RecordKind &kind : kinds) {
        // Charges of a trailer are owned by it; its maintenance, claims and
        // accidents name it.
        if (kind.owned && (kind.path == "charges" || kind.path == "recurring-charges")) {
            if (!trailerTabKindsDescribes(kind, "trailerId"))
                kind.computed.push_back(trailerOfOwner());
        } else if (!kind.owned
            && (kind.path == "maintenances" || kind.path == "claims" || kind.path == "accidents")) {
            if (!trailerTabKindsDescribes(kind, "trailerId"))
                kind.fields.push_back(indexed(field("trailerId", FieldType::Integer, "Trailer")));
            if (kind.path == "maintenances" && !trailerTabKindsDescribes(kind, "description"))
                kind.fields.push_back(text("description", "Description"));
        }
    }
}

} // namespace localserver
