/*
 * Supplies the safety lists as static data: one Column array for each list, joined to its id, path
 * and maker in safetyTablesTables and reached from outside through safetyTables(). The accessor
 * only returns a view, and whoever walks it decides what to do with each Entry. All six entries
 * use makeList and none sets an optional member such as activeOnly, so the lists differ just in
 * id, path and columns. In each array exactly one row has 0x80 in its hexadecimal value, as 0x89
 * or 0x8d, and that is also the only row with further values after its column type.
 */
#include "CatalogueEntry.h"
#include "ModelMakers.h"

#include <QtGlobal>

#include <array>

// Inspections, accidents, claims and tickets.
namespace catalogue {
namespace {

using SafetyTablesT = SqlTableColumn::Type;

// clang-format off
constexpr Column inspectionsColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, SafetyTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Status"), "status", 100, 0x9, Left, SafetyTablesT::InspectionStatus },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Report #"), "reportNumber", 150, 0x9, Left, SafetyTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "date", 150, 0x89, Centre, SafetyTablesT::Date, 1 },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 150, 0x9, Left, SafetyTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Level"), "level", 150, 0x9, Left, SafetyTablesT::InspectionLevel },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 215, 0x9, Left, SafetyTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 100, 0x9, Left, SafetyTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Trailer"), "trailerUnitNumber", 100, 0x9, Left, SafetyTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Company"), "companyName", 100, 0x9, Left, SafetyTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Deductible"), "deductible", 100, 0x9, Centre, SafetyTablesT::YesNo },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Court Member"), "courtMember", 100, 0x9, Centre, SafetyTablesT::YesNo },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Court Date"), "courtDate", 100, 0x9, Centre, SafetyTablesT::Date },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Defender"), "defenderName", 200, 0x9, Left, SafetyTablesT::None },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Court Results"), "courtResult", 150, 0x9, Left, SafetyTablesT::InspectionCourtResult },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Amount"), "amount", 100, 0x9, Right, SafetyTablesT::Money },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Tickets"), "tickets", 200, 0x1, Left, SafetyTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Violation"), "violation", 100, 0x9, Centre, SafetyTablesT::YesNo },
};

// The column type is chosen row by row and doesn't follow from the key: date is DateTime here and
// in multipointInspectionsColumns, but plain Date in inspectionsColumns, so check the type when
// copying a row between them. Numbers skip 6 and 8, so nine rows reach up to 10, and type, number
// 9, stands between userName, 1, and date, 2. inspectionsColumns is out of order as well, with
// status, number 4, ahead of reportNumber, number 1, though it uses every number from 0 to 17.
constexpr Column vehicleInspectionsColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, SafetyTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "User"), "userName", 200, 0x9, Left, SafetyTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Type"), "type", 150, 0x9, Left, SafetyTablesT::VehicleInspectionType },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "date", 150, 0x89, Centre, SafetyTablesT::DateTime, 1 },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 200, 0x9, Left, SafetyTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 200, 0x9, Left, SafetyTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Miles"), "miles", 120, 0x9, Left, SafetyTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Next Oil Change"), "nextOilChange", 200, 0x9, Left, SafetyTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Outbound Inspection"), "outboundInspectionId", 100, 0x1, Left, SafetyTablesT::None },
};

// The miles row is Integer and right-aligned here, while vehicleInspectionsColumns gives the same
// key type None and left alignment, so a change to one doesn't carry over to the other. Numbers
// match positions, 0 to 7, which makes 8 the next free one. The date row has 0x89, which is 0x9
// with 0x80 added, and a closing 1 after its type. The two values occur together on that row, so
// treat them as a pair when the row is changed or copied.
constexpr Column multipointInspectionsColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, SafetyTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "User"), "userName", 200, 0x9, Left, SafetyTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "date", 150, 0x89, Centre, SafetyTablesT::DateTime, 1 },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Customer"), "customerName", 200, 0x9, Left, SafetyTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 200, 0x9, Left, SafetyTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Trailer"), "trailerUnitNumber", 100, 0x1, Left, SafetyTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Miles"), "miles", 120, 0x9, Right, SafetyTablesT::Integer },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Work Order"), "workOrder", 100, 0x9, Left, SafetyTablesT::None },
};

// Two headings are easy to mix up: File Number goes with caseNumber, while the key fileNumber
// belongs to 3rd Party File #. claimsColumns uses both keys in the same manner, with 3rd Party
// Claim as the label of fileNumber. Company goes with padaCompanyName here but with companyName in
// claimsColumns. Numbers run from 0 to 32 without 11, which makes 32 rows, and they don't follow
// the order of the rows: descriptionShort, 12, comes after towAwayAccident, 20, and lastComment,
// 21, after otherPassengers, 27.
constexpr Column accidentsColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, SafetyTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Status"), "status", 70, 0x9, Centre, SafetyTablesT::AccidentStatus },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "File Number"), "caseNumber", 150, 0x9, Left, SafetyTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Date Of Loss"), "dateOfLost", 100, 0x89, Centre, SafetyTablesT::DateTime, 1 },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Location"), "locationName", 100, 0x1, Left, SafetyTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 100, 0x1, Left, SafetyTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 100, 0x1, Left, SafetyTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Trailer"), "trailerUnitNumber", 100, 0x1, Left, SafetyTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Claimant Name"), "claimantName", 150, 0x1, Left, SafetyTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "3rd Party File #"), "fileNumber", 100, 0x1, Left, SafetyTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Towing"), "towing", 100, 0x9, Centre, SafetyTablesT::YesNo },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Towing Location"), "towingLocationName", 150, 0x1, Left, SafetyTablesT::None },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "PADA"), "pada", 100, 0x9, Centre, SafetyTablesT::YesNo },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "PADA Facility"), "padaFacility", 150, 0x1, Left, SafetyTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Injury"), "injury", 100, 0x9, Centre, SafetyTablesT::YesNo },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "Human Fatality"), "humanFatality", 120, 0x1, Centre, SafetyTablesT::YesNo },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "Bodily Injury"), "bodilyInjury", 100, 0x1, Centre, SafetyTablesT::YesNo },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Tow-Away Accident"), "towAwayAccident", 150, 0x1, Centre, SafetyTablesT::YesNo },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "descriptionShort", 250, 0x1, Left, SafetyTablesT::None },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Company"), "padaCompanyName", 150, 0x1, Left, SafetyTablesT::None },
    { 22, QT_TRANSLATE_NOOP("TablesFactory", "Loses"), "loses", 100, 0x1, Centre, SafetyTablesT::YesNo },
    { 23, QT_TRANSLATE_NOOP("TablesFactory", "Cargo Damage"), "cargoDamage", 100, 0x1, Centre, SafetyTablesT::YesNo },
    { 24, QT_TRANSLATE_NOOP("TablesFactory", "Police Called"), "policeCalled", 100, 0x1, Centre, SafetyTablesT::YesNo },
    { 25, QT_TRANSLATE_NOOP("TablesFactory", "Citation"), "citation", 100, 0x1, Centre, SafetyTablesT::YesNo },
    { 26, QT_TRANSLATE_NOOP("TablesFactory", "Witnesses"), "witnesses", 100, 0x1, Centre, SafetyTablesT::YesNo },
    { 27, QT_TRANSLATE_NOOP("TablesFactory", "Other Passengers"), "otherPassengers", 100, 0x1, Centre, SafetyTablesT::YesNo },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "Last Comment"), "lastComment", 170, 0x1, Left, SafetyTablesT::None },
    { 28, QT_TRANSLATE_NOOP("TablesFactory", "Order ID"), "orderId", 100, 0x1, Left, SafetyTablesT::None },
    { 29, QT_TRANSLATE_NOOP("TablesFactory", "Damages Cost"), "damagesCost", 160, 0x1, Right, SafetyTablesT::Money },
    { 30, QT_TRANSLATE_NOOP("TablesFactory", "Insurance Reported"), "insuranceReportedDate", 180, 0x1, Centre, SafetyTablesT::DateTime },
    { 31, QT_TRANSLATE_NOOP("TablesFactory", "DOT Recordable"), "dotRecordable", 100, 0x1, Centre, SafetyTablesT::YesNo },
    { 32, QT_TRANSLATE_NOOP("TablesFactory", "Location Description"), "locationDescription", 150, 0x1, Left, SafetyTablesT::None },
};

// The modifiedDate row ends in 0, nullptr and Desc, where the 0x80 rows of the other arrays in
// this file end in a bare 1. Values in a row are positional, so the 0 and nullptr have to be
// written for Desc to land in its own place. The label Amount Paid goes with the plain key amount,
// and the other amounts have keys of their own. Their numbers jump from 23 to 36 and back to 29,
// and the 31 rows reach up to 39. checkNumber is right-aligned like the money rows above it but
// has type None.
constexpr Column claimsColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, SafetyTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Order ID"), "orderId", 100, 0x9, Left, SafetyTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Created Date"), "createdDate", 130, 0x9, Centre, SafetyTablesT::DateTime },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Modified Date"), "modifiedDate", 130, 0x89, Centre, SafetyTablesT::DateTime, 0, nullptr, Desc },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Status"), "status", 70, 0x9, Centre, SafetyTablesT::ClaimStatus },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Type of Loss"), "type", 200, 0x9, Centre, SafetyTablesT::ClaimType },
    { 23, QT_TRANSLATE_NOOP("TablesFactory", "Amount Paid"), "amount", 200, 0x1, Right, SafetyTablesT::Money },
    { 36, QT_TRANSLATE_NOOP("TablesFactory", "Amount Claimed"), "amountClaimed", 200, 0x1, Right, SafetyTablesT::Money },
    { 29, QT_TRANSLATE_NOOP("TablesFactory", "Amount Paid by O/O"), "amountPaidByOo", 200, 0x1, Right, SafetyTablesT::Money },
    { 30, QT_TRANSLATE_NOOP("TablesFactory", "Amount Paid by IC"), "amountPaidByIc", 200, 0x1, Right, SafetyTablesT::Money },
    { 31, QT_TRANSLATE_NOOP("TablesFactory", "Amount Paid by AP"), "amountPaidByAp", 200, 0x1, Right, SafetyTablesT::Money },
    { 32, QT_TRANSLATE_NOOP("TablesFactory", "Amount Declined"), "amountDeclined", 200, 0x1, Right, SafetyTablesT::Money },
    { 33, QT_TRANSLATE_NOOP("TablesFactory", "Amount Salvaged"), "amountSalvaged", 200, 0x1, Right, SafetyTablesT::Money },
    { 34, QT_TRANSLATE_NOOP("TablesFactory", "Amount Subrogated"), "amountSubrogated", 200, 0x1, Right, SafetyTablesT::Money },
    { 35, QT_TRANSLATE_NOOP("TablesFactory", "Check Number"), "checkNumber", 200, 0x1, Right, SafetyTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "File Number"), "caseNumber", 100, 0x1, Left, SafetyTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Date Of Loss"), "dateOfLost", 100, 0x1, Centre, SafetyTablesT::DateTime },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Location of Loss"), "locationName", 100, 0x1, Left, SafetyTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 100, 0x1, Left, SafetyTablesT::None },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 100, 0x1, Left, SafetyTablesT::None },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Trailer"), "trailerUnitNumber", 100, 0x1, Left, SafetyTablesT::None },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Claimant Name"), "claimantName", 100, 0x1, Left, SafetyTablesT::None },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "3rd Party Claim"), "fileNumber", 100, 0x1, Left, SafetyTablesT::None },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Preventable"), "preventable", 100, 0x1, Centre, SafetyTablesT::YesNo },
    { 25, QT_TRANSLATE_NOOP("TablesFactory", "Company"), "companyName", 150, 0x1, Left, SafetyTablesT::None },
    { 26, QT_TRANSLATE_NOOP("TablesFactory", "Towing Company"), "towingCompanyName", 150, 0x1, Left, SafetyTablesT::None },
    { 27, QT_TRANSLATE_NOOP("TablesFactory", "Towing Location"), "towingLocationName", 150, 0x1, Left, SafetyTablesT::None },
    { 28, QT_TRANSLATE_NOOP("TablesFactory", "Last Comment"), "lastComment", 170, 0x1, Left, SafetyTablesT::None },
    { 37, QT_TRANSLATE_NOOP("TablesFactory", "Coordinator"), "coordinatorName", 100, 0x1, Left, SafetyTablesT::None },
    { 38, QT_TRANSLATE_NOOP("TablesFactory", "Invoice #"), "invoiceNumber", 100, 0x1, Left, SafetyTablesT::None },
    { 39, QT_TRANSLATE_NOOP("TablesFactory", "Broker"), "brokerName", 100, 0x1, Left, SafetyTablesT::None },
};

// The only array in this file whose id row has 0x8d and the closing 1; in the others a date row
// has the extra values. Some keys match inspectionsColumns but have other types: courtResult is
// TicketCourtResultType here and InspectionCourtResult there, and status is TicketStatus against
// InspectionStatus, so those rows can't be swapped. DOT Recordable goes with dot, not with
// dotRecordable as in accidentsColumns. Violation # passes through raw() like ID and so isn't
// offered for translation, while Ticket # is. Number 4 is skipped, so the 22 rows end at 22.
constexpr Column ticketsColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, SafetyTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Ticket #"), "ticketNumber", 150, 0x9, Left, SafetyTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Status"), "status", 150, 0x9, Left, SafetyTablesT::TicketStatus },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "DOT Recordable"), "dot", 60, 0x1, Centre, SafetyTablesT::YesNo },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 70, 0x9, Left, SafetyTablesT::None },
    { 6, raw("Violation #"), "violationCode", 150, 0x9, Left, SafetyTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Amount"), "amount", 200, 0x1, Right, SafetyTablesT::Money },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Company Name"), "companyName", 150, 0x1, Left, SafetyTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Order ID"), "orderId", 100, 0x1, Left, SafetyTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Driver"), "driverName", 135, 0x1, Left, SafetyTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Truck"), "truckUnitNumber", 100, 0x1, Left, SafetyTablesT::None },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Trailer"), "trailerUnitNumber", 100, 0x1, Left, SafetyTablesT::None },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Description"), "description", 150, 0x1, Left, SafetyTablesT::None },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Court Date"), "courtDate", 130, 0x1, Centre, SafetyTablesT::Date },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Court Results"), "courtResult", 150, 0x1, Left, SafetyTablesT::TicketCourtResultType },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Defender"), "defenderName", 135, 0x1, Left, SafetyTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Member"), "member", 70, 0x1, Centre, SafetyTablesT::YesNo },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "Member Comments"), "memberComments", 150, 0x1, Left, SafetyTablesT::None },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "Paid"), "paid", 70, 0x1, Centre, SafetyTablesT::YesNo },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Last Comment"), "lastComment", 170, 0x1, Left, SafetyTablesT::None },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "Issued Date"), "issuedDate", 100, 0x1, Centre, SafetyTablesT::Date },
    { 22, QT_TRANSLATE_NOOP("TablesFactory", "Driver Inspections"), "driverInspections", 200, 0x1, Left, SafetyTablesT::None },
};

// clang-format on

const std::array<Entry, 6> safetyTablesTables { {
    { .id = "inspections", .maker = makeList, .path = "inspections", .columns = inspectionsColumns },
    { .id = "vehicle_inspections",
        .maker = makeList,
        .path = "vehicle-inspections",
        .columns = vehicleInspectionsColumns },
    { .id = "multipoint_inspections",
        .maker = makeList,
        .path = "multipoint-inspections",
        .columns = multipointInspectionsColumns },
    { .id = "accidents", .maker = makeList, .path = "accidents", .columns = accidentsColumns },
    { .id = "claims", .maker = makeList, .path = "claims", .columns = claimsColumns },
    { .id = "tickets", .maker = makeList, .path = "tickets", .columns = ticketsColumns },
} };

} // namespace

// Returns the entries in source order, inspections first and tickets last, without copying them.
// The elements are const, so a caller can't alter a list through the span. Both the entry table
// and the Column arrays it names have static storage duration, so a caller may keep the span while
// the program runs and owns nothing. This function stands outside the unnamed namespace, which
// makes it the one name defined here that other source files can link to; the arrays and the table
// can be renamed without touching them.
std::span<const Entry> safetyTables()
{
    // The span takes its length, 6, from the type of the std::array. Adding a list therefore takes
    // three steps: a Column array above the table, an entry that names it, and the size raised
    // from 6 to 7. Leaving out the last step is a compile error. Raising the size without adding
    // the entry can compile and give a seventh element with default members, which a loop over the
    // span would reach like the others. A Column array that no entry names is never handed out,
    // and the compiler gives a warning at most.
    return safetyTablesTables;
}

} // namespace catalogue
