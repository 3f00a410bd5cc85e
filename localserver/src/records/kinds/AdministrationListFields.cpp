/*
 * Describes the fields of five administrative lists, among them the change log, text messages and
 * EDI tenders, as constant tables of name, type and, for some Text fields, a set of names. Each
 * array is tied to its record path in one closing table, which administrationListFields() exposes
 * as a span.
 */
#include "records/kinds/ListFields.h"

namespace localserver {
namespace {

// clang-format off
constexpr ListField changesLogsFields[] {
    { "timeStamp", FieldType::DateTime },
    { "userName", FieldType::Text },
    { "tableName", FieldType::Text },
    { "actionId", FieldType::Text, "I,U,D" },
    { "itemId", FieldType::Text },
    { "userIP", FieldType::Text },
    { "userEmail", FieldType::Text },
    // What the change-log search filters on.
    { "userId", FieldType::Integer },
    { "stateBefore", FieldType::Text },
    { "stateAfter", FieldType::Text },
};
// The path is that of textMessagesKind(), which is built among the accounting kinds. Eight of
// these rows are stored fields there with the same types; userLogin is not, since the kind holds
// only userId and a "user" relation.
constexpr ListField textMessagesFields[] {
    { "dateUserCreated", FieldType::DateTime },
    { "dateCreated", FieldType::DateTime },
    { "dateUpdated", FieldType::DateTime },
    { "dateSent", FieldType::DateTime },
    { "userLogin", FieldType::Text },
    { "sender", FieldType::Text },
    { "receiver", FieldType::Text },
    { "status", FieldType::Text },
    { "body", FieldType::Text },
};
// "status" takes one of three names, and resultMessage is free text beside it.
constexpr ListField scheduledJobsFields[] {
    { "scheduledDate", FieldType::DateTime },
    { "status", FieldType::Text, "Scheduled,Successful,Error" },
    { "resultMessage", FieldType::Text },
    // "items" is computed from the job's records (addScheduledJobFields).
};
// Pickup and delivery are each a From and To pair of DateTime values. weight is the only Integer;
// pieces and pallets are Text and so can hold wording beside a count.
constexpr ListField ediTendersFields[] {
    { "offerDate", FieldType::DateTime },
    { "offerExpiration", FieldType::DateTime },
    { "loadNumber", FieldType::Text },
    { "rate", FieldType::Number },
    { "loadedMiles", FieldType::Number },
    { "invoicingCompanyName", FieldType::Text },
    { "customerName", FieldType::Text },
    { "shipperName", FieldType::Text },
    { "shipperCity", FieldType::Text },
    { "shipperState", FieldType::Text },
    { "shipperCountry", FieldType::Text },
    { "shipperZip", FieldType::Text },
    { "pickupDateFrom", FieldType::DateTime },
    { "pickupDateTo", FieldType::DateTime },
    { "consigneeName", FieldType::Text },
    { "consigneeCity", FieldType::Text },
    { "consigneeState", FieldType::Text },
    { "consigneeCountry", FieldType::Text },
    { "consigneeZip", FieldType::Text },
    { "deliveryDateFrom", FieldType::DateTime },
    { "deliveryDateTo", FieldType::DateTime },
    { "powerOnly", FieldType::Bool },
    { "equipmentType", FieldType::Text, "TrailerType1,TrailerType2" },
    { "weight", FieldType::Integer },
    { "pieces", FieldType::Text },
    { "pallets", FieldType::Text },
    { "seal", FieldType::Text },
    { "bolNumber", FieldType::Text },
    { "pickupNumber", FieldType::Text },
    { "deliveryNumber", FieldType::Text },
    { "comments", FieldType::Text },
};
constexpr ListField ediProvidersFields[] {
    { "active", FieldType::Bool },
    { "name", FieldType::Text },
    { "companyName", FieldType::Text },
};
// clang-format on

constexpr ListKind administrationListFieldsKinds[] {
    { "changes-logs", changesLogsFields },
    { "text-messages", textMessagesFields },
    { "scheduled-jobs", scheduledJobsFields },
    { "edi-tenders", ediTendersFields },
    { "edi-providers", ediProvidersFields },
};

} // namespace

// The view refers to static constant data, so it stays valid after the call and costs no copy of
// the rows.
std::span<const ListKind> administrationListFields()
{
    // The span's length follows the table, five rows at present.
    return administrationListFieldsKinds;
}

} // namespace localserver
