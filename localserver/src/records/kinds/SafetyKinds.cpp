/*
 * Builds the descriptions of roadside inspections, their violations, their ticket links and
 * traffic tickets as plain data. Each kind is filled in as a local object, then moved into the
 * vector that is returned. Id fields hold the links between records, relations give those links a
 * name, and computed expressions read the other record through that name, so the three must change
 * together. An inspection has its violations as owned children but reaches tickets through
 * separate link rows.
 */
#include "records/kinds/Kinds.h"

namespace localserver {

// The vector is built anew on each call and returned by value, so the caller can add to the kinds
// it gets without changing what a later call returns.
std::vector<RecordKind> safetyKinds()
{
    std::vector<RecordKind> kinds;

    // A roadside inspection of one of the company's drivers: the inspector's
    // report, the court outcome and the record's review in DataQ. Its five
    // enumerations are stored as the client's key names ("Open",
    // "Walkaround", "ConvincedOfOriginalCharge", "FmcaDownload",
    // "OpenInReview"). The trucks' and trailers' own inspections are another
    // kind under their owner, hence the table's name.
    RecordKind inspections;
    inspections.path = "inspections";
    // Of the four kinds built here only this one sets a table name. Its table can't be told from
    // its path, so SQL written by hand should ask the kind for it, as addScheduledJobFields does
    // with table().
    inspections.tableName = "inspections-list";
    // No field is marked required or given a default, so a partly filled report fits this
    // declaration. The enumerations are plain text fields: nothing in this list limits them to the
    // known key names.
    inspections.fields = { text("reportNumber", "Report #"), indexed(field("date", FieldType::Date, "Date")),
        text("state", "State"), text("status", "Status"), text("level", "Level"),
        text("courtResult", "Court result"), text("source", "Source"), text("dataQStatus", "DataQ status"),
        indexed(field("driverId", FieldType::Integer, "Driver")),
        indexed(field("truckId", FieldType::Integer, "Truck")),
        indexed(field("trailerId", FieldType::Integer, "Trailer")),
        field("companyId", FieldType::Integer, "Company"),
        // A vendor defending the driver in court.
        field("defenderId", FieldType::Integer, "Defender"),
        field("accidentId", FieldType::Integer, "Accident"),
        // System users of the company.
        field("receivedBy", FieldType::Integer, "Received by"),
        field("verifiedBy", FieldType::Integer, "Verified by"),
        field("courtDate", FieldType::Date, "Court date"),
        field("courtMember", FieldType::Bool, "Court member"),
        field("deductible", FieldType::Bool, "Deductible"), field("amount", FieldType::Number, "Amount"),
        field("datePosted", FieldType::Date, "Posted"), field("dateReceived", FieldType::Date, "Received"),
        field("dateVerified", FieldType::Date, "Verified"),
        field("dateSubmittedToDataQ", FieldType::Date, "Submitted to DataQ"),
        field("dataQReviewDate", FieldType::Date, "DataQ review"),
        field("replyDueDate", FieldType::Date, "Reply due") };
    // Each entry gives the relation's name, the path of the kind it leads to and the id field here
    // that selects the record. The defender is therefore looked up among vendors. The accident,
    // receivedBy and verifiedBy ids have no relation, so a computed expression can't read through
    // them.
    inspections.relations = { { "driver", "drivers", "driverId" }, { "truck", "trucks", "truckId" },
        { "trailer", "trailers", "trailerId" }, { "company", "companies", "companyId" },
        { "defender", "vendors", "defenderId" } };
    // The part before the dot must be a relation name from above. A driver with first name "Ann"
    // and last name "Lee" gives "Ann Lee". The list columns in SafetyListFields.cpp use the same
    // names, so a rename has to be made in both places.
    inspections.computed
        = { { "driverName", FieldType::Text, "{driver.firstName} || ' ' || {driver.lastName}", "Driver" },
              { "truckUnitNumber", FieldType::Text, "{truck.unitNumber}", "Truck" },
              { "trailerUnitNumber", FieldType::Text, "{trailer.unitNumber}", "Trailer" },
              { "companyName", FieldType::Text, "{company.name}", "Company" },
              { "defenderName", FieldType::Text, "{defender.name}", "Defender" } };
    // The tickets counter counts link rows by their inspectionId, not ticket records: an
    // inspection with three link rows counts 3.
    inspections.counters
        = { { "violations", "violations", "" }, { "tickets", "inspection-tickets", "inspectionId" } };
    inspections.children = { "violations" };
    // The roadside inspection's page.
    declareWritable(inspections,
        { "reportNumber", "driverId", "truckId", "trailerId", "companyId", "defenderId", "state", "date",
            "courtDate", "courtMember", "deductible", "status", "courtResult", "level", "amount",
            "accidentId", "datePosted", "dateReceived", "dateVerified", "dateSubmittedToDataQ",
            "dataQReviewDate", "replyDueDate", "receivedBy", "verifiedBy", "source", "dataQStatus" });
    // Here "||" separates the field from the direction and is not SQL concatenation. Ids 7, 9 and
    // 8 are listed as 9, 8, 7.
    inspections.defaultSort = { "id||DESC" };
    // The object is moved from here, so anything set on it after this line would not reach the
    // returned kind.
    kinds.push_back(std::move(inspections));

    // A violation found at a roadside inspection: the unit in violation
    // ("1" truck, "2" trailer, "D" driver) and the code of the violation
    // catalogue.
    RecordKind violations;
    violations.path = "violations";
    // An owned kind lives under a parent, here the inspection that names it in its children. A
    // path alone may not identify a kind, which is why addScheduledJobFields tests both path and
    // owned.
    violations.owned = true;
    // The unit is text, not a number, because "D" is one of its values; left out, it becomes "1",
    // the truck. What was discovered is the only required field.
    violations.fields = { withDefault(text("unit", "Unit"), "1"), text("violationCode", "Violation code"),
        text("violationCategory", "Category"), required(text("violationDiscovered", "Discovered")),
        text("stateCitationNumber", "State citation #"), text("stateCitationResult", "State citation result"),
        text("iep", "IEP"), field("inspectionId", FieldType::Integer, "Inspection"),
        withDefault(field("oos", FieldType::Bool, "OOS"), false),
        withDefault(field("certify", FieldType::Bool, "Certify"), false),
        withDefault(field("postCrash", FieldType::Bool, "Post crash"), false) };
    // The violation's form.
    declareWritable(violations,
        { "unit", "violationCode", "violationCategory", "violationDiscovered", "stateCitationNumber",
            "stateCitationResult", "iep", "inspectionId", "oos", "certify", "postCrash" });
    violations.defaultSort = { "id||DESC" };
    kinds.push_back(std::move(violations));

    // The tickets linked to a roadside inspection; a ticket is linked once.
    RecordKind links;
    links.path = "inspection-tickets";
    // A link means nothing without both ends, so both ids are required. Both are indexed, so rows
    // can be found from the inspection or from the ticket. The inspection's tickets counter relies
    // on the name inspectionId.
    links.fields = { indexed(required(field("inspectionId", FieldType::Integer, "Inspection"))),
        indexed(required(field("ticketId", FieldType::Integer, "Ticket"))) };
    // Linked from the inspection's tickets tab.
    declareWritable(links, { "inspectionId", "ticketId" });
    links.defaultSort = { "id||ASC" };
    kinds.push_back(std::move(links));

    // A traffic ticket; its status and court result are the client's key
    // names ("Open", "ConvincedOfDifferentCharge").
    RecordKind tickets;
    tickets.path = "tickets";
    // Labels and names differ in places: violationCode is labelled "Violation #" and comments is
    // labelled "Description".
    tickets.fields = { text("ticketNumber", "Ticket #"), text("violationCode", "Violation #"),
        text("comments", "Description"), text("memberComments", "Member comments"), text("state", "State"),
        text("status", "Status"), text("courtResult", "Court result"),
        field("orderId", FieldType::Integer, "Order"),
        indexed(field("driverId", FieldType::Integer, "Driver")),
        indexed(field("truckId", FieldType::Integer, "Truck")),
        indexed(field("trailerId", FieldType::Integer, "Trailer")),
        field("defenderId", FieldType::Integer, "Defender"),
        field("companyId", FieldType::Integer, "Company"), field("courtDate", FieldType::Date, "Court date"),
        field("issuedDate", FieldType::Date, "Issued"), field("deductible", FieldType::Bool, "Deductible"),
        field("dot", FieldType::Bool, "DOT recordable"), field("member", FieldType::Bool, "Member"),
        field("paid", FieldType::Bool, "Paid"), field("amount", FieldType::Number, "Amount") };
    // The ticket's page.
    declareWritable(tickets,
        { "ticketNumber", "violationCode", "comments", "memberComments", "state", "status", "courtResult",
            "orderId", "driverId", "truckId", "trailerId", "defenderId", "companyId", "courtDate",
            "issuedDate", "deductible", "dot", "member", "paid", "amount" });
    // The order id has no relation here, so no computed field can show anything of the order
    // beyond the id itself.
    tickets.relations = { { "driver", "drivers", "driverId" }, { "truck", "trucks", "truckId" },
        { "trailer", "trailers", "trailerId" }, { "company", "companies", "companyId" },
        { "defender", "vendors", "defenderId" } };
    // The ticket's text is stored and written as comments, while the list asks for description.
    // The last entry bridges the two; being computed, it is left out of the writable names, and an
    // edit has to go to comments.
    tickets.computed
        = { { "driverName", FieldType::Text, "{driver.firstName} || ' ' || {driver.lastName}", "Driver" },
              { "truckUnitNumber", FieldType::Text, "{truck.unitNumber}", "Truck" },
              { "trailerUnitNumber", FieldType::Text, "{trailer.unitNumber}", "Trailer" },
              { "companyName", FieldType::Text, "{company.name}", "Company" },
              { "defenderName", FieldType::Text, "{defender.name}", "Defender" },
              { "description", FieldType::Text, "{comments}", "Description" } };
    tickets.defaultSort = { "id||DESC" };
    kinds.push_back(std::move(tickets));
    return kinds;
}

} // namespace localserver
