#include "records/kinds/Kinds.h"

namespace localserver {

// A power unit of the fleet, known by its unit number ("101").
RecordKind trucksKind()
{
    RecordKind trucks;
    trucks.path = "trucks";
    trucks.fields = { indexed(required(text("unitNumber", "Unit"))), text("make", "Make"),
        text("model", "Model"), field("year", FieldType::Integer, "Year"), text("vin", "VIN"),
        text("plate", "Plate"), text("plateState", "Plate state"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        // Indexed: a driver's record finds the truck it drives by them.
        indexed(field("driverId", FieldType::Integer, "Driver")),
        indexed(field("coDriverId", FieldType::Integer, "Co-driver")),
        field("trailerId", FieldType::Integer, "Trailer"),
        field("locationId", FieldType::Integer, "Location"),
        field("locationDate", FieldType::DateTime, "At location since"), text("eldId", "ELD id"),
        // The truck groups the truck belongs to (ids) and the one it defaults to.
        field("groupIds", FieldType::Json, "Groups"),
        field("defaultGroupId", FieldType::Integer, "Default group"),
        // The truck record's own details.
        text("fuelType", "Fuel type"), field("mpG", FieldType::Number, "MPG"),
        field("dispatcherId", FieldType::Integer, "Coordinator"),
        field("companyId", FieldType::Integer, "Company"),
        field("customerId", FieldType::Integer, "Customer"), field("ownerId", FieldType::Integer, "Owner"),
        field("lessorId", FieldType::Integer, "Lessor"), field("lesseeId", FieldType::Integer, "Lessee"),
        text("comments", "Comments"), field("assignedDate", FieldType::Date, "Driver assigned"),
        field("expirationDate", FieldType::Date, "Plate expires"),
        field("purchaseDate", FieldType::Date, "Purchased"),
        field("liabilityOnDate", FieldType::Date, "Liability from"),
        field("liabilityOffDate", FieldType::Date, "Liability until"),
        field("tax2290DueDate", FieldType::Date, "2290 due"),
        // The truck's load-board postings: [{"provider", "postingId"}].
        field("postingData", FieldType::Json, "Postings") };
    // The truck page (its groups as the route takes them), the trucks' import
    // and the planning board's notes (with their right); its ELD ids, load-
    // board postings and the lists' columns are the service's.
    declareWritable(trucks,
        { "unitNumber", "make", "model", "year", "vin", "plate", "plateState", "active", "driverId",
            "coDriverId", "trailerId", "locationId", "locationDate", "groupIds", "defaultGroupId", "fuelType",
            "mpG", "dispatcherId", "companyId", "customerId", "ownerId", "lessorId", "lesseeId", "comments",
            "assignedDate", "expirationDate", "purchaseDate", "liabilityOnDate", "liabilityOffDate",
            "tax2290DueDate", "planningNotes" });
    // The truck record names its main group so; the truck page names the
    // plate and VIN fields as the trailer page does.
    trucks.aliases = { { "truckGroupId", "defaultGroupId" }, { "vinNumber", "vin" }, { "tag", "plate" },
        { "state", "plateState" } };
    trucks.relations = { { "fuelCards", "fuel-cards", "truckId", true },
        { "transponders", "transponders", "truckId", true }, { "driver", "drivers", "driverId" },
        { "coDriver", "drivers", "coDriverId" } };
    // The page's groups.
    trucks.readEmbeds = { { "truckGroups", "groupIds" } };
    // The lists and the planning week name the truck's crew.
    trucks.computed = { { "driverName", FieldType::Text, "{driver.firstName} || ' ' || {driver.lastName}", "Driver" },
        { "coDriverName", FieldType::Text, "{coDriver.firstName} || ' ' || {coDriver.lastName}", "Co-driver" } };
    trucks.counters = { { "orders", "orders", "truckId" }, { "files", "files", "" } };
    trucks.defaultSort = { "unitNumber||ASC" };
    trucks.attachments = true;
    trucks.children = { "comments" };
    return trucks;
}

} // namespace localserver
