/*
 * Describes the partner lists as constant data and hands them out through one accessor,
 * partnersTables(). Each list is a Column array, and partnersTablesTables ties that array to a
 * list id, a path and a maker. A caller walks the returned span and finds what belongs to a list
 * in its Entry; nothing here builds a model itself. The arrays come before the table because its
 * initialisers name them. QT_TRANSLATE_NOOP only marks a label for extraction under the context
 * TablesFactory and leaves the source text in place, so translating it is up to the code that
 * displays it.
 */
#include "CatalogueEntry.h"
#include "ModelMakers.h"

#include <QtGlobal>

#include <array>

// Customers, carriers, vendors, invoicing companies, locations and ZIP codes.
namespace catalogue {
namespace {

using PartnersTablesT = SqlTableColumn::Type;

// clang-format off
constexpr Column customersColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, PartnersTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 180, 0x9, Left, PartnersTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Company Name"), "companyName", 200, 0x9, Left, PartnersTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Address"), "address", 180, 0x9, Left, PartnersTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "City"), "city", 130, 0x9, Left, PartnersTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 50, 0x9, Left, PartnersTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Country"), "country", 70, 0x9, Left, PartnersTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Zip"), "zip", 70, 0x9, Left, PartnersTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Phone Number"), "phoneNumber", 150, 0x9, Left, PartnersTablesT::PhoneNumber },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Balance"), "balance", 100, 0x1, Right, PartnersTablesT::Money },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Total Balance"), "totalBalance", 100, 0x1, Right, PartnersTablesT::Money },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Groups"), "groups", 200, 0x1, Left, PartnersTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Billing Active"), "billingActive", 90, 0x1, Centre, PartnersTablesT::YesNo },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "Billing Address"), "billingAddress", 180, 0x1, Left, PartnersTablesT::None },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Billing City"), "billingCity", 110, 0x1, Left, PartnersTablesT::None },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "Billing State"), "billingState", 80, 0x1, Left, PartnersTablesT::None },
    { 22, QT_TRANSLATE_NOOP("TablesFactory", "Billing Country"), "billingCountry", 90, 0x1, Left, PartnersTablesT::None },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Credit Limit"), "creditLimit", 150, 0x1, Right, PartnersTablesT::Money },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "MC Number"), "mcNumber", 150, 0x49, Left, PartnersTablesT::None },
    { 23, QT_TRANSLATE_NOOP("TablesFactory", "Billing Email"), "billingEmail", 180, 0x1, Left, PartnersTablesT::None },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 90, 0x1, Centre, PartnersTablesT::YesNo },
    { 28, QT_TRANSLATE_NOOP("TablesFactory", "DOT Number"), "dotNumber", 150, 0x1, Left, PartnersTablesT::None },
    { 29, QT_TRANSLATE_NOOP("TablesFactory", "Credit Rating"), "creditRating", 150, 0x1, Centre, PartnersTablesT::CustomerRating },
    { 30, QT_TRANSLATE_NOOP("TablesFactory", "Billing Method"), "billingMethod", 150, 0x1, Centre, PartnersTablesT::OrderBillingMethod },
    { 31, QT_TRANSLATE_NOOP("TablesFactory", "Billing Type"), "billingType", 150, 0x1, Centre, PartnersTablesT::OrderBillingType },
    { 32, QT_TRANSLATE_NOOP("TablesFactory", "Payment Terms"), "paymentTerms", 150, 0x1, Centre, PartnersTablesT::CustomerPaymentTerms },
    { 33, QT_TRANSLATE_NOOP("TablesFactory", "Mail Only"), "mailOnly", 100, 0x1, Left, PartnersTablesT::YesNo },
    { 34, QT_TRANSLATE_NOOP("TablesFactory", "Blacklisted"), "blacklisted", 100, 0x1, Left, PartnersTablesT::YesNo },
    { 35, QT_TRANSLATE_NOOP("TablesFactory", "Credit Check Date"), "creditCheckDate", 150, 0x1, Centre, PartnersTablesT::Date },
};

// The number that opens a row is unique within its table but isn't the row's position, so a free
// one can't be found by counting: there are 30 rows here, yet the highest number is 46, and 38 and
// 40 stand between 8 and 10. Look through the whole array before adding a row. The same number
// means something else in another table: 8 is usdot here, phoneNumber in customersColumns and
// vendorName in vendorsColumns.
constexpr Column carriersColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, PartnersTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 170, 0x9, Left, PartnersTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Address"), "address", 180, 0x9, Left, PartnersTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "City"), "city", 160, 0x9, Left, PartnersTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 40, 0x9, Left, PartnersTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Zip"), "zip", 80, 0x9, Left, PartnersTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Country"), "country", 100, 0x9, Left, PartnersTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 70, 0x9, Centre, PartnersTablesT::YesNo },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "USDOT"), "usdot", 100, 0x1, Left, PartnersTablesT::None },
    { 38, QT_TRANSLATE_NOOP("TablesFactory", "SCAC"), "scac", 100, 0x1, Left, PartnersTablesT::None },
    { 40, QT_TRANSLATE_NOOP("TablesFactory", "Tax ID"), "taxId", 80, 0x1, Left, PartnersTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "MC Number"), "mcNumber", 100, 0x49, Left, PartnersTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Days to Pay"), "daysToPay", 100, 0x1, Left, PartnersTablesT::None },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Contract Date"), "contractDate", 150, 0x1, Centre, PartnersTablesT::Date },
    { 13, QT_TRANSLATE_NOOP("TablesFactory", "Credit Approved"), "creditApproved", 90, 0x1, Centre, PartnersTablesT::YesNo },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Credit Check Date"), "creditCheckDate", 150, 0x1, Centre, PartnersTablesT::Date },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Safety Rating"), "safetyRating", 100, 0x1, Centre, PartnersTablesT::CarrierSafetyRating },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Safety Rating Date"), "safetyRatingDate", 150, 0x1, Centre, PartnersTablesT::Date },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "Legal Name"), "legalName", 180, 0x1, Left, PartnersTablesT::None },
    { 22, QT_TRANSLATE_NOOP("TablesFactory", "Phone Number"), "phoneNumber", 120, 0x1, Left, PartnersTablesT::PhoneNumber },
    { 46, QT_TRANSLATE_NOOP("TablesFactory", "Fax"), "faxNumber", 120, 0x1, Left, PartnersTablesT::PhoneNumber },
    { 27, QT_TRANSLATE_NOOP("TablesFactory", "Email"), "email", 200, 0x1, Left, PartnersTablesT::None },
    { 36, QT_TRANSLATE_NOOP("TablesFactory", "Monitor Ins."), "monitorIns", 90, 0x1, Centre, PartnersTablesT::YesNo },
    { 37, QT_TRANSLATE_NOOP("TablesFactory", "Cert. Ins. on File"), "certInsOnFile", 90, 0x1, Centre, PartnersTablesT::YesNo },
    { 39, QT_TRANSLATE_NOOP("TablesFactory", "Last Comment"), "lastComment", 170, 0x1, Left, PartnersTablesT::None },
    { 41, QT_TRANSLATE_NOOP("TablesFactory", "Website"), "website", 180, 0x1, Left, PartnersTablesT::Url },
    { 42, QT_TRANSLATE_NOOP("TablesFactory", "ELD Provider"), "eldProvider", 120, 0x1, Left, PartnersTablesT::None },
    { 43, QT_TRANSLATE_NOOP("TablesFactory", "Ferrow Provider"), "ferrowProvider", 120, 0x1, Left, PartnersTablesT::None },
    { 44, QT_TRANSLATE_NOOP("TablesFactory", "Factoring Company"), "factoringCompany", 150, 0x1, Left, PartnersTablesT::None },
    { 45, QT_TRANSLATE_NOOP("TablesFactory", "1099"), "f1099", 70, 0x1, Centre, PartnersTablesT::YesNo },
};

// Label and key are separate values and can differ: Legal Name goes with name, Phone with
// phoneNumber and Vendor Type with type. In carriersColumns the label Legal Name goes with
// legalName instead, so follow a column by its key and not by its heading. The keys are plain
// strings, so the compiler accepts a misspelt one without complaint. Numbers run from 0 to 23
// without 13, which makes 23 rows, and active is number 19 although it stands ahead of email,
// number 12.
constexpr Column vendorsColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, PartnersTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Legal Name"), "name", 300, 0x9, Left, PartnersTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Phone"), "phoneNumber", 150, 0x9, Left, PartnersTablesT::PhoneNumber },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Address"), "address", 180, 0x9, Left, PartnersTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "City"), "city", 110, 0x9, Left, PartnersTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 50, 0x9, Left, PartnersTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Country"), "country", 70, 0x9, Left, PartnersTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Zip"), "zip", 70, 0x9, Left, PartnersTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Vendor Name"), "vendorName", 250, 0x1, Left, PartnersTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "First Name"), "firstName", 200, 0x1, Left, PartnersTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Last Name"), "lastName", 200, 0x1, Left, PartnersTablesT::None },
    { 11, QT_TRANSLATE_NOOP("TablesFactory", "Vendor Type"), "type", 130, 0x1, Left, PartnersTablesT::VendorType },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 90, 0x9, Centre, PartnersTablesT::YesNo },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Email"), "email", 200, 0x1, Left, PartnersTablesT::None },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Tax ID"), "taxId", 80, 0x1, Left, PartnersTablesT::None },
    { 18, QT_TRANSLATE_NOOP("TablesFactory", "MC Number"), "mcNumber", 150, 0x1, Left, PartnersTablesT::None },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Bank Name"), "bankName", 200, 0x1, Left, PartnersTablesT::None },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Account Number"), "accountNumber", 200, 0x1, Left, PartnersTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Routing"), "routing", 80, 0x1, Left, PartnersTablesT::None },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Associated Driver(s)"), "associatedDrivers", 150, 0x1, Left, PartnersTablesT::None },
    { 21, QT_TRANSLATE_NOOP("TablesFactory", "1099"), "f1099", 70, 0x1, Centre, PartnersTablesT::YesNo },
    { 22, QT_TRANSLATE_NOOP("TablesFactory", "USDOT"), "usdot", 150, 0x1, Left, PartnersTablesT::None },
    { 23, QT_TRANSLATE_NOOP("TablesFactory", "Business Type"), "businessType", 130, 0x1, Left, PartnersTablesT::BusinessType },
};

// The first eight rows are identical to those of vendorsColumns, then the two tables part: number
// 8 is companyName instead of vendorName, and usdot is 24 instead of 22. Number 19 is mcNumber
// here but active there, and active is 20 here, so a row copied across needs its number checked
// against this array. The arrays are independent, so a change to the common opening rows in one
// doesn't reach the other. The 21 rows go up to number 26.
constexpr Column companiesColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, PartnersTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Legal Name"), "name", 300, 0x9, Left, PartnersTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Phone"), "phoneNumber", 150, 0x9, Left, PartnersTablesT::PhoneNumber },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Address"), "address", 180, 0x9, Left, PartnersTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "City"), "city", 110, 0x9, Left, PartnersTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 50, 0x9, Left, PartnersTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Country"), "country", 70, 0x9, Left, PartnersTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Zip"), "zip", 70, 0x9, Left, PartnersTablesT::None },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Company Name"), "companyName", 250, 0x1, Left, PartnersTablesT::None },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "First Name"), "firstName", 200, 0x1, Left, PartnersTablesT::None },
    { 10, QT_TRANSLATE_NOOP("TablesFactory", "Last Name"), "lastName", 200, 0x1, Left, PartnersTablesT::None },
    { 20, QT_TRANSLATE_NOOP("TablesFactory", "Active"), "active", 90, 0x9, Centre, PartnersTablesT::YesNo },
    { 12, QT_TRANSLATE_NOOP("TablesFactory", "Email"), "email", 200, 0x1, Left, PartnersTablesT::None },
    { 14, QT_TRANSLATE_NOOP("TablesFactory", "Tax ID"), "taxId", 80, 0x1, Left, PartnersTablesT::None },
    { 19, QT_TRANSLATE_NOOP("TablesFactory", "MC Number"), "mcNumber", 150, 0x1, Left, PartnersTablesT::None },
    { 15, QT_TRANSLATE_NOOP("TablesFactory", "Bank Name"), "bankName", 200, 0x1, Left, PartnersTablesT::None },
    { 16, QT_TRANSLATE_NOOP("TablesFactory", "Account Number"), "accountNumber", 200, 0x1, Left, PartnersTablesT::None },
    { 17, QT_TRANSLATE_NOOP("TablesFactory", "Routing"), "routing", 80, 0x1, Left, PartnersTablesT::None },
    { 24, QT_TRANSLATE_NOOP("TablesFactory", "USDOT"), "usdot", 150, 0x1, Left, PartnersTablesT::None },
    { 25, QT_TRANSLATE_NOOP("TablesFactory", "USDOT PIN"), "usdotPin", 150, 0x1, Left, PartnersTablesT::None },
    { 26, QT_TRANSLATE_NOOP("TablesFactory", "Business Type"), "businessType", 130, 0x1, Left, PartnersTablesT::BusinessType },
};

// Numbers and positions agree here, from 0 to 9, unlike customersColumns, where country is 7 and
// stands ahead of zip, number 6. There is no active key in this array, and the locations entry
// leaves activeOnly out. The four entries that do set it, customers, carriers, vendors and
// companies, each have an active row of type YesNo, so the setting and the column go together in
// this file.
constexpr Column locationsColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, PartnersTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 180, 0x9, Left, PartnersTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "Address"), "address", 180, 0x9, Left, PartnersTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "City"), "city", 110, 0x9, Left, PartnersTablesT::None },
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 50, 0x9, Left, PartnersTablesT::None },
    { 5, QT_TRANSLATE_NOOP("TablesFactory", "Country"), "country", 70, 0x9, Left, PartnersTablesT::None },
    { 6, QT_TRANSLATE_NOOP("TablesFactory", "Zip"), "zip", 70, 0x9, Left, PartnersTablesT::None },
    { 7, QT_TRANSLATE_NOOP("TablesFactory", "Terminal"), "terminal", 90, 0x1, Centre, PartnersTablesT::YesNo },
    { 8, QT_TRANSLATE_NOOP("TablesFactory", "Warehouse"), "warehouse", 90, 0x1, Centre, PartnersTablesT::YesNo },
    { 9, QT_TRANSLATE_NOOP("TablesFactory", "Drop and Hook"), "dropAndHook", 130, 0x1, Centre, PartnersTablesT::YesNo },
};

// The ID label goes through raw() and not through QT_TRANSLATE_NOOP, so Qt's extraction tool
// doesn't collect it for translators, while Name is collected. Because the array is constexpr,
// raw() has to be usable in a constant expression; if it stopped being so, this array would no
// longer compile. The list's id is customer_groups with an underscore and its path is
// customer-groups with a hyphen. They are two separate strings, so renaming one leaves the other
// as it was.
constexpr Column customerGroupsColumns[] {
    { 0, raw("ID"), "id", 100, 0x8d, Left, PartnersTablesT::None, 1 },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "Name"), "name", 215, 0x9, Left, PartnersTablesT::None },
};

// The one table in this file without an id row: zip stands first, with number 4, and 0 isn't used.
// The zips entry sets idName to the same text as that row's key, so a change to the key has to be
// made in both places. The label Country goes with the key nation, where the other address tables
// in this file use country. This is also the only list here that sets localExport; the other
// entries leave it at the default that Entry gives.
constexpr Column zipsColumns[] {
    { 4, QT_TRANSLATE_NOOP("TablesFactory", "Zip"), "zip", 100, 0xd, Left, PartnersTablesT::None },
    { 1, QT_TRANSLATE_NOOP("TablesFactory", "City"), "city", 100, 0x9, Left, PartnersTablesT::None },
    { 2, QT_TRANSLATE_NOOP("TablesFactory", "State"), "state", 100, 0x9, Left, PartnersTablesT::None },
    { 3, QT_TRANSLATE_NOOP("TablesFactory", "Country"), "nation", 100, 0x9, Left, PartnersTablesT::None },
};

// clang-format on

const std::array<Entry, 7> partnersTablesTables { {
    { .id = "customers",
        .maker = makeList,
        .path = "customers",
        .columns = customersColumns,
        .activeOnly = true },
    { .id = "carriers",
        .maker = makeList,
        .path = "carriers",
        .columns = carriersColumns,
        .activeOnly = true },
    { .id = "vendors", .maker = makeList, .path = "vendors", .columns = vendorsColumns, .activeOnly = true },
    { .id = "companies",
        .maker = makeList,
        .path = "companies",
        .columns = companiesColumns,
        .activeOnly = true },
    { .id = "locations", .maker = makeList, .path = "locations", .columns = locationsColumns },
    { .id = "customer_groups",
        .maker = makeList,
        .path = "customer-groups",
        .columns = customerGroupsColumns },
    { .id = "zips",
        .maker = makeList,
        .path = "zips",
        .columns = zipsColumns,
        .idName = "zip",
        .localExport = true },
} };

} // namespace

// Gives callers a read-only view of the entries instead of a copy, in the order they are written,
// customers first and zips last. The table has static storage duration, so the span stays valid
// while the program runs and the caller has nothing to free. If the table needs initialising at
// run time, C++ doesn't fix its order relative to other source files, so don't call this from a
// static initialiser elsewhere.
std::span<const Entry> partnersTables()
{
    // The std::array converts to a span whose length comes from the array type, 7. That 7 is
    // written by hand: an eighth entry without raising it fails to compile, but raising it without
    // adding an entry can compile and leave a default entry at the end, which callers would then
    // meet. Designated initialisers must follow the order in which Entry declares its members, so
    // activeOnly, idName and localExport can't be moved ahead of columns.
    return partnersTablesTables;
}

} // namespace catalogue
