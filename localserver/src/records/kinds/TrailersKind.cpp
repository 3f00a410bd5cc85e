#include "records/kinds/Kinds.h"

namespace localserver {

// A trailer of the fleet, known by its unit number ("5301"). Its cargo space
// and equipment are a dimension record of their own ("dimension"); the
// trailer's list shows them from there.
RecordKind trailersKind()
{
    RecordKind trailers;
    trailers.path = "trailers";
    trailers.fields = { indexed(required(text("unitNumber", "Unit"))), text("type", "Type"),
        text("make", "Make"), field("year", FieldType::Integer, "Year"), text("vin", "VIN"),
        text("plate", "Plate"), text("plateState", "Plate state"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        field("ownerId", FieldType::Integer, "Owner"), field("lessorId", FieldType::Integer, "Lessor"),
        field("lesseeId", FieldType::Integer, "Lessee"), field("weight", FieldType::Integer, "Weight"),
        field("purchaseDate", FieldType::Date, "Purchased"), text("temperatureMin", "Minimum temperature"),
        text("temperatureMax", "Maximum temperature"),
        indexed(field("expirationDate", FieldType::Date, "Plate expires")), text("comments", "Comments"),
        field("customerId", FieldType::Integer, "Customer"),
        field("locationId", FieldType::Integer, "Location"),
        field("locationDate", FieldType::DateTime, "At location since"),
        field("dimensionId", FieldType::Integer, "Dimension") };
    // The trailer page and the trailers' import; its dimension record is the
    // save's own.
    declareWritable(trailers,
        { "unitNumber", "type", "make", "year", "vin", "plate", "plateState", "active", "ownerId", "lessorId",
            "lesseeId", "weight", "purchaseDate", "temperatureMin", "temperatureMax", "expirationDate",
            "comments", "customerId", "locationId", "locationDate" });
    // The trailer page's names of the plate and VIN fields.
    trailers.aliases = { { "vinNumber", "vin" }, { "tag", "plate" }, { "state", "plateState" } };
    trailers.relations = { { "dimension", "trailer-dimensions", "dimensionId" } };
    trailers.computed = { { "length", FieldType::Integer, "{dimension.insideCargoLength}", "Length" },
        { "width", FieldType::Integer, "{dimension.insideCargoWidth}", "Width" },
        { "height", FieldType::Integer, "{dimension.insideCargoHeight}", "Height" } };
    trailers.counters
        = { { "files", "files", "" }, { "comments", "comments", "" }, { "inspections", "inspections", "" },
              { "engineHour", "engine-hours", "" }, { "accidents", "accidents", "trailerId" },
              { "claims", "claims", "trailerId" }, { "maintenance", "maintenances", "trailerId" },
              { "recurringCharges", "recurring-charges", "" }, { "charges", "charges", "" } };
    trailers.defaultSort = { "unitNumber||ASC" };
    trailers.attachments = true;
    trailers.children = { "comments", "inspections", "engine-hours", "charges", "recurring-charges" };
    return trailers;
}

} // namespace localserver
