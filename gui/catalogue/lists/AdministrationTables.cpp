/*
 * Describes six list tables as constant data and returns them as one span, for the catalogue to
 * find a table by its id. Each Entry joins an id, a service path and a Column array to the maker
 * that builds the model; four use makeList, while scheduled jobs and EDI tenders name makers of
 * their own. Flags that a table needs beyond this, such as activeOnly, fixedPath or integerIds,
 * are set by name in its entry, and a flag left out keeps its default. Paths are not always
 * derived from ids: "sms_history" is served from "text-messages" and "changes_log" from
 * "changes-logs".
 */
#include "CatalogueEntry.h"
#include "ModelMakers.h"

#include <QtGlobal>

#include <array>

// Staff users, the change log, text messages, scheduled jobs and EDI.
namespace catalogue {
namespace {

using AdministrationTablesT = SqlTableColumn::Type;

// clang-format off
constexpr Column usersColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, AdministrationTablesT::None, 1 },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Email"), "email", 180, 0x9, Left, AdministrationTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 60, 0x9, Centre, AdministrationTablesT::YesNo },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Full Name"), "name", 220, 0x9, Left, AdministrationTablesT::None },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Title"), "title", 220, 0x1, Left, AdministrationTablesT::None },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Invoicing Company"), "invoicingCompanyName", 220, 0x1, Left, AdministrationTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Address"), "address", 180, 0x1, Left, AdministrationTablesT::None },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "City"), "city", 110, 0x1, Left, AdministrationTablesT::None },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 50, 0x1, Left, AdministrationTablesT::None },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Country"), "country", 70, 0x1, Left, AdministrationTablesT::None },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "Zip"), "zip", 70, 0x1, Left, AdministrationTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Phone Number"), "phoneNumber", 130, 0x1, Left, AdministrationTablesT::PhoneNumber },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Extension"), "extention", 150, 0x1, Left, AdministrationTablesT::None },
    { 25, QT_TRANSLATE_NOOP("TablesFactory", "Personal Email"), "personalEmail", 180, 0x1, Left, AdministrationTablesT::None },
    { 22, QT_TRANSLATE_NOOP("TablesFactory", "Gender"), "gender", 70, 0x1, Centre, AdministrationTablesT::Gender },
    { 23, QT_TRANSLATE_NOOP("TablesFactory", "Birth Date"), "birthDate", 100, 0x1, Centre, AdministrationTablesT::Date },
    { 24, QT_TRANSLATE_NOOP("TablesFactory", "System User"), "systemUser", 100, 0x1, Centre, AdministrationTablesT::YesNo },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Type"), "type", 100, 0x9, Left, AdministrationTablesT::UserType },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Sms Enabled"), "smsEnabled", 100, 0x1, Centre, AdministrationTablesT::YesNo },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Email Enabled"), "emailEnabled", 100, 0x1, Centre, AdministrationTablesT::YesNo },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Pay to"), "payToName", 200, 0x1, Left, AdministrationTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Last Connection Date"), "connectDate", 180, 0x1, Centre, AdministrationTablesT::DateTime },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Client Version"), "clientVersion", 130, 0x1, Left, AdministrationTablesT::None },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "IP Address"), "ipAddress", 150, 0x1, Left, AdministrationTablesT::None },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Express Codes Amount Limit"), "expressCodesLimit", 100, 0x1, Right, AdministrationTablesT::Money },
    { 26, QT_TRANSLATE_NOOP("TablesFactory", "SSN"), "ssn", 80, 0x1, Left, AdministrationTablesT::None },
    { 27, QT_TRANSLATE_NOOP("TablesFactory", "Hire Date"), "hireDate", 150, 0x1, Centre, AdministrationTablesT::Date },
    { 28, QT_TRANSLATE_NOOP("TablesFactory", "Review Date"), "reviewDate", 150, 0x1, Centre, AdministrationTablesT::Date },
    { 29, QT_TRANSLATE_NOOP("TablesFactory", "Termination Date"), "terminationDate", 150, 0x1, Centre, AdministrationTablesT::Date },
    { 30, QT_TRANSLATE_NOOP("TablesFactory", "Tax Form"), "taxForm", 100, 0x1, Left, AdministrationTablesT::TaxForm },
};

// User Email is the one row that fills the last field, with userIdZero. Column rows are
// positional, so the 2, the nullptr and Asc before it have to be written out even where a default
// would do; dropping one would shift userIdZero into the wrong field. The Desc mark is on ID and
// not on Date. Date instead has the flags 0x109, which is the common 0x9 plus 0x100, so it should
// not be levelled with its neighbours by mistake.
constexpr Column changesLogColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, AdministrationTablesT::None, 0, nullptr, Desc },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Date"), "timeStamp", 100, 0x109, Centre, AdministrationTablesT::DateTime },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "User"), "userName", 150, 0x9, Left, AdministrationTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Table"), "tableName", 150, 0x9, Left, AdministrationTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Action"), "actionId", 120, 0x9, Centre, AdministrationTablesT::ChangeLogAction },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Item ID"), "itemId", 120, 0x9, Left, AdministrationTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "IP Address"), "userIP", 100, 0x1, Left, AdministrationTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "User Email"), "userEmail", 150, 0x9, Left, AdministrationTablesT::None, 2, nullptr, Asc, userIdZero },
};

// Four dates stand together near the front, numbered 1, 7, 8 and 9, ahead of 2 to 6. Only the
// first, "dateUserCreated", is marked Desc; "dateCreated" is a different key, so the two must not
// be confused. From and To read "sender" and "receiver" and are typed as phone numbers, and Text
// reads "body". The entry is the only one in this file that sets integerIds to false, so code
// working with these rows should not count on numeric ids.
constexpr Column smsHistoryColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, AdministrationTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "User Creation Date"), "dateUserCreated", 150, 0x89, Centre, AdministrationTablesT::DateTime, 0, nullptr, Desc },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Date Created"), "dateCreated", 120, 0x9, Centre, AdministrationTablesT::DateTime },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Date Updated"), "dateUpdated", 120, 0x9, Centre, AdministrationTablesT::DateTime },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Date Sent"), "dateSent", 120, 0x9, Centre, AdministrationTablesT::DateTime },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "User"), "userLogin", 135, 0x9, Left, AdministrationTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "From"), "sender", 150, 0x9, Left, AdministrationTablesT::PhoneNumber },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "To"), "receiver", 150, 0x9, Left, AdministrationTablesT::PhoneNumber },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Status"), "status", 100, 0x9, Left, AdministrationTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Text"), "body", 550, 0x9, Left, AdministrationTablesT::None },
};

// Items differs from the other rows in its flags: 0x108 is 0x100 plus 0x8 and lacks the lowest
// bit, 0x1, which all the other rows in this file have. Its value type is UrlList. Copying the
// flags of a neighbour, such as 0x9, would therefore change two bits at once. Notes reads the key
// "resultMessage", and Status has a type of its own, whereas the status of a text message above is
// typed None.
constexpr Column scheduledJobsColumns[] {
    { 0, QT_TRANSLATE_NOOP("TablesFactory", "ID"), "id", 100, 0xd, Left, AdministrationTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Scheduled For"), "scheduledDate", 100, 0x89, Centre, AdministrationTablesT::DateTime, 1 },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Status"), "status", 100, 0x9, Centre, AdministrationTablesT::ScheduledJobStatus },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Notes"), "resultMessage", 200, 0x9, Left, AdministrationTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Items"), "items", 300, 0x108, Right, AdministrationTablesT::UrlList },
};

// Shipper and consignee are described by two matching runs of seven rows, with the same widths,
// flags and types. Each consignee number is the shipper number plus 7: Shipper City is 8 and
// Consignee City 15, Pickup Date To is 13 and Delivery Date To 20. A change to one side usually
// needs its twin changed as well. Numbers 4 and 32 are not used, so the 32 rows reach up to 33,
// and 34 is the first number past the end. No row is marked Desc.
constexpr Column ediTendersColumns[] {
    { 0, raw("ID"), "id", 100, 0xd, Left, AdministrationTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Offer Date"), "offerDate", 150, 0x1, Centre, AdministrationTablesT::DateTime },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Offer Expiration"), "offerExpiration", 150, 0x9, Centre, AdministrationTablesT::DateTime },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Load Number"), "loadNumber", 150, 0xd, Left, AdministrationTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Rate"), "rate", 100, 0x9, Right, AdministrationTablesT::Money },
    { 27, QT_TRANSLATE_NOOP("TablesFactory", "Loaded Miles"), "loadedMiles", 150, 0x9, Right, AdministrationTablesT::Double, 3 },
    { 22, QT_TRANSLATE_NOOP("TablesFactory", "Invoicing"), "invoicingCompanyName", 200, 0x1, Left, AdministrationTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Customer"), "customerName", 150, 0x9, Left, AdministrationTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Shipper"), "shipperName", 200, 0x9, Left, AdministrationTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Shipper City"), "shipperCity", 150, 0x9, Left, AdministrationTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Shipper State"), "shipperState", 40, 0x9, Left, AdministrationTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Shipper Country"), "shipperCountry", 100, 0x1, Left, AdministrationTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Shipper Zip"), "shipperZip", 70, 0x9, Left, AdministrationTablesT::None },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Pickup Date From"), "pickupDateFrom", 150, 0x1, Centre, AdministrationTablesT::DateTime },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Pickup Date To"), "pickupDateTo", 150, 0x9, Centre, AdministrationTablesT::DateTime },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Consignee"), "consigneeName", 200, 0x9, Left, AdministrationTablesT::None },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Consignee City"), "consigneeCity", 150, 0x9, Left, AdministrationTablesT::None },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Consignee State"), "consigneeState", 40, 0x9, Left, AdministrationTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Consignee Country"), "consigneeCountry", 100, 0x1, Left, AdministrationTablesT::None },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "Consignee Zip"), "consigneeZip", 70, 0x9, Left, AdministrationTablesT::None },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "Delivery Date From"), "deliveryDateFrom", 150, 0x1, Centre, AdministrationTablesT::DateTime },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Delivery Date To"), "deliveryDateTo", 150, 0x9, Centre, AdministrationTablesT::DateTime },
    { 33, QT_TRANSLATE_NOOP("TablesFactory", "Power Only"), "powerOnly", 60, 0x1, Centre, AdministrationTablesT::YesNo },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "Equipment Type"), "equipmentType", 100, 0x1, Centre, AdministrationTablesT::TrailerType },
    { 23, QT_TRANSLATE_NOOP("TablesFactory", "Weight"), "weight", 100, 0x1, Right, AdministrationTablesT::Integer },
    { 24, QT_TRANSLATE_NOOP("TablesFactory", "Pieces"), "pieces", 100, 0x1, Left, AdministrationTablesT::None },
    { 25, QT_TRANSLATE_NOOP("TablesFactory", "Pallets"), "pallets", 100, 0x1, Left, AdministrationTablesT::None },
    { 26, QT_TRANSLATE_NOOP("TablesFactory", "Seal"), "seal", 150, 0x1, Left, AdministrationTablesT::None },
    { 29, QT_TRANSLATE_NOOP("TablesFactory", "BOL Number"), "bolNumber", 100, 0x1, Left, AdministrationTablesT::None },
    { 30, QT_TRANSLATE_NOOP("TablesFactory", "Pickup Number"), "pickupNumber", 100, 0x1, Left, AdministrationTablesT::None },
    { 31, QT_TRANSLATE_NOOP("TablesFactory", "Delivery Number"), "deliveryNumber", 100, 0x1, Left, AdministrationTablesT::None },
    { 28, QT_TRANSLATE_NOOP("TablesFactory", "Comments"), "comments", 200, 0x1, Left, AdministrationTablesT::None },
};

// ID is marked Desc here, while the users table gives the same 0x8d flags a trailing 1 and no
// direction. Its title is marked for translation, unlike the raw("ID") of the users, change log,
// text message and tender tables. The entry sets activeOnly, and the "active" key is also present
// as a column, so the state can be shown as well as switched on.
constexpr Column ediProvidersColumns[] {
    { 0, QT_TRANSLATE_NOOP("TablesFactory", "ID"), "id", 100, 0x8d, Left, AdministrationTablesT::None, 0, nullptr, Desc },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 215, 0x9, Left, AdministrationTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 60, 0x1, Centre, AdministrationTablesT::YesNo },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Invoicing Company"), "companyName", 150, 0x9, Left, AdministrationTablesT::None },
};

// clang-format on

const std::array<Entry, 6> administrationTablesTables { {
    { .id = "users", .maker = makeList, .path = "users", .columns = usersColumns, .activeOnly = true },
    { .id = "changes_log",
        .maker = makeList,
        .path = "changes-logs",
        .columns = changesLogColumns,
        .fixedPath = true },
    { .id = "sms_history",
        .maker = makeList,
        .path = "text-messages",
        .columns = smsHistoryColumns,
        .fixedPath = true,
        .integerIds = false },
    { .id = "scheduled_jobs",
        .maker = makeScheduledJobs,
        .path = "scheduled-jobs",
        .columns = scheduledJobsColumns },
    { .id = "edi_tenders", .maker = makeTenders, .path = "edi-tenders", .columns = ediTendersColumns },
    { .id = "edi_providers",
        .maker = makeList,
        .path = "edi-providers",
        .columns = ediProvidersColumns,
        .activeOnly = true },
} };

} // namespace

// Exposes the six entries, which are otherwise private to this source file through the unnamed
// namespace. A new table needs three things together: a Column array, an Entry that points to it,
// and a larger array size. Without the Entry the column array is never reached, because the span
// covers entries only. The order of the span is the order of the list, from users to EDI
// providers.
std::span<const Entry> administrationTables()
{
    // Returns a view and not a copy. The array has static storage, so the span, and pointers to
    // its entries, stay valid after the call, and repeated calls yield the same addresses. The
    // elements are const, so a caller cannot adjust an entry for one model and thereby change it
    // for the next.
    return administrationTablesTables;
}

} // namespace catalogue
