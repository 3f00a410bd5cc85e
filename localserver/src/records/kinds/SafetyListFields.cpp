/*
 * Holds constant tables that give, for six safety lists, the name and type of each list field,
 * with a comma-separated set of values for some text fields. One last table pairs each kind's path
 * with its field table, and a single function hands that table out as a read-only view. The field
 * tables are private to this file, so a new one is reachable only once it has an entry in the last
 * table. Names are matched as text, so they have to be spelled as the records spell them.
 */
#include "records/kinds/ListFields.h"

namespace localserver {
namespace {

// clang-format off
constexpr ListField inspectionsFields[] {
    { "status", FieldType::Text, "Open,Close" },
    { "reportNumber", FieldType::Text },
    { "date", FieldType::Date },
    { "state", FieldType::Text },
    { "level", FieldType::Text, "Walkaround,Full" },
    { "driverName", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "trailerUnitNumber", FieldType::Text },
    { "companyName", FieldType::Text },
    { "deductible", FieldType::Bool },
    { "courtMember", FieldType::Bool },
    { "courtDate", FieldType::Date },
    { "defenderName", FieldType::Text },
    { "courtResult", FieldType::Text, "Empty,NotGuiltyOrDismissed" },
    { "amount", FieldType::Number },
    { "tickets", FieldType::Text },
    { "violation", FieldType::Bool },
};
// Types are set per list, not per name: miles is text here but an integer for multipoint
// inspections, and date carries a time here while a roadside inspection's date does not. Check
// each table before copying an entry from one to another.
constexpr ListField vehicleInspectionsFields[] {
    { "userName", FieldType::Text },
    { "type", FieldType::Text, "VehicleInspectionType1,VehicleInspectionType2" },
    { "date", FieldType::DateTime },
    { "driverName", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "miles", FieldType::Text },
    { "nextOilChange", FieldType::Text },
    { "outboundInspectionId", FieldType::Text },
};
// The customer, truck and trailer appear by name or unit number only; unlike the claims table,
// this one has no id fields for them.
constexpr ListField multipointInspectionsFields[] {
    { "userName", FieldType::Text },
    { "date", FieldType::DateTime },
    { "customerName", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "trailerUnitNumber", FieldType::Text },
    { "miles", FieldType::Integer },
    { "workOrder", FieldType::Text },
};
// Spellings such as "dateOfLost" and "loses" are keys, not labels. Correcting one here alone would
// break the match with whatever supplies or asks for that field; "dateOfLost" is also used by the
// claims table below.
constexpr ListField accidentsFields[] {
    { "status", FieldType::Text, "AccidentStatus1,AccidentStatus2" },
    { "caseNumber", FieldType::Text },
    { "dateOfLost", FieldType::DateTime },
    { "locationName", FieldType::Text },
    { "driverName", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "trailerUnitNumber", FieldType::Text },
    { "claimantName", FieldType::Text },
    { "fileNumber", FieldType::Text },
    { "towing", FieldType::Bool },
    { "towingLocationName", FieldType::Text },
    { "pada", FieldType::Bool },
    { "padaFacility", FieldType::Text },
    { "injury", FieldType::Bool },
    { "humanFatality", FieldType::Bool },
    { "bodilyInjury", FieldType::Bool },
    { "towAwayAccident", FieldType::Bool },
    { "descriptionShort", FieldType::Text },
    { "padaCompanyName", FieldType::Text },
    { "loses", FieldType::Bool },
    { "cargoDamage", FieldType::Bool },
    { "policeCalled", FieldType::Bool },
    { "citation", FieldType::Bool },
    { "witnesses", FieldType::Bool },
    { "otherPassengers", FieldType::Bool },
    { "lastComment", FieldType::Text },
    { "orderId", FieldType::Text },
    { "damagesCost", FieldType::Number },
    { "insuranceReportedDate", FieldType::DateTime },
    { "dotRecordable", FieldType::Bool },
    { "locationDescription", FieldType::Text },
};
// The driver, truck, trailer, claimant, location and company each appear twice: as readable text
// for display, and as an integer id near the end for the search. A filter by id still works when
// two records share a name. The order has only a text orderId.
constexpr ListField claimsFields[] {
    { "orderId", FieldType::Text },
    { "createdDate", FieldType::DateTime },
    { "modifiedDate", FieldType::DateTime },
    { "status", FieldType::Text, "ClaimStatus1,ClaimStatus2" },
    { "type", FieldType::Text, "ClaimType1,ClaimType2" },
    { "amount", FieldType::Number },
    { "amountClaimed", FieldType::Number },
    { "amountPaidByOo", FieldType::Number },
    { "amountPaidByIc", FieldType::Number },
    { "amountPaidByAp", FieldType::Number },
    { "amountDeclined", FieldType::Number },
    { "amountSalvaged", FieldType::Number },
    { "amountSubrogated", FieldType::Number },
    { "checkNumber", FieldType::Text },
    { "caseNumber", FieldType::Text },
    { "dateOfLost", FieldType::DateTime },
    { "locationName", FieldType::Text },
    { "driverName", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "trailerUnitNumber", FieldType::Text },
    { "claimantName", FieldType::Text },
    { "fileNumber", FieldType::Text },
    { "preventable", FieldType::Bool },
    { "companyName", FieldType::Text },
    { "towingCompanyName", FieldType::Text },
    { "towingLocationName", FieldType::Text },
    { "lastComment", FieldType::Text },
    { "coordinatorName", FieldType::Text },
    { "invoiceNumber", FieldType::Text },
    { "brokerName", FieldType::Text },
    // What the claims search filters on.
    { "truckId", FieldType::Integer },
    { "trailerId", FieldType::Integer },
    { "driverId", FieldType::Integer },
    { "claimantId", FieldType::Integer },
    { "locationId", FieldType::Integer },
    { "companyId", FieldType::Integer },
    { "description", FieldType::Text },
};
// A type here can differ from the stored one: orderId is text in this table but an integer field
// in safetyKinds(). The description is computed there from the ticket's comments. The fields
// lastComment and driverInspections are not declared in safetyKinds(), so look elsewhere for their
// source. The values given for courtResult need not be all that a record may hold.
constexpr ListField ticketsFields[] {
    { "ticketNumber", FieldType::Text },
    { "status", FieldType::Text, "Open,Close" },
    { "dot", FieldType::Bool },
    { "state", FieldType::Text },
    { "violationCode", FieldType::Text },
    { "amount", FieldType::Number },
    { "companyName", FieldType::Text },
    { "orderId", FieldType::Text },
    { "driverName", FieldType::Text },
    { "truckUnitNumber", FieldType::Text },
    { "trailerUnitNumber", FieldType::Text },
    { "description", FieldType::Text },
    { "courtDate", FieldType::Date },
    { "courtResult", FieldType::Text, "Empty,ConvincedOfDifferentCharge" },
    { "defenderName", FieldType::Text },
    { "member", FieldType::Bool },
    { "memberComments", FieldType::Text },
    { "paid", FieldType::Bool },
    { "lastComment", FieldType::Text },
    { "issuedDate", FieldType::Date },
    { "driverInspections", FieldType::Text },
};
// clang-format on

constexpr ListKind safetyListFieldsKinds[] {
    { "inspections", inspectionsFields },
    { "vehicle-inspections", vehicleInspectionsFields },
    { "multipoint-inspections", multipointInspectionsFields },
    { "accidents", accidentsFields },
    { "claims", claimsFields },
    { "tickets", ticketsFields },
};

} // namespace

// The view points at a constant array that lives as long as the program, so callers may keep it
// and nothing has to be freed.
std::span<const ListKind> safetyListFields()
{
    // The span takes its length from the array itself, so adding a kind to the table needs no
    // count to be updated.
    return safetyListFieldsKinds;
}

} // namespace localserver
