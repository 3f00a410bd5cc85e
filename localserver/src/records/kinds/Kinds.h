#pragma once

#include "records/RecordKind.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace localserver {

// The described kinds of record, one function per area. A new kind is a new
// description in one of them (or a new area function listed in describedKinds()).
std::vector<RecordKind>
configurationKinds(); // table-fields, table-tabs, highlights, widgets, templates, maps, analytics
std::vector<RecordKind> fleetKinds();      // customers, drivers
std::vector<RecordKind> orderKinds();      // orders with their stops, charges, bids and history
std::vector<RecordKind> attachmentKinds(); // files and photos of records
std::vector<RecordKind> companyKinds();    // companies
std::vector<RecordKind> groupKinds();      // driver, truck, order and customer groups
std::vector<RecordKind> fuelCardKinds();   // fuel cards and transponders
std::vector<RecordKind> changeLogKinds();  // the change log
std::vector<RecordKind> staffKinds();      // staff users with their charges and settlements
std::vector<RecordKind> shopKinds();       // parts by warehouse and category
std::vector<RecordKind> workOrderKinds();  // work orders with their lines, the service catalogue
std::vector<RecordKind> tenderKinds();     // EDI tenders by state, scheduled jobs
std::vector<RecordKind> trailerTabKinds();     // trailer dimensions, inspections and engine hours
std::vector<RecordKind> fleetInventoryKinds(); // inventory of drivers and trucks, odometer readings
std::vector<RecordKind> carrierKinds(); // outside carriers with their contacts, insurance and charges
std::vector<RecordKind> truckTabKinds();       // the company's load-board accounts
std::vector<RecordKind> codeKinds();           // charges codes and wire codes
std::vector<RecordKind> safetyKinds();         // roadside inspections with violations, tickets
std::vector<RecordKind> integrationKinds();    // EDI providers and partnerships, service accounts, API keys
// Express codes and their providers, tolls, accounts, maintenances, text messages.
std::vector<RecordKind> accountingKinds();
// The read-only views over the described kinds.
std::vector<RecordKind> viewKinds(const std::vector<RecordKind> &kinds);
void completeOwnedViews(std::vector<RecordKind> &kinds);
// The names lists show beside the ids a record holds (a truck's trailer,
// company and coordinator), computed from the records they name.
void addListNames(std::vector<RecordKind> &kinds);
// What each id field of the kinds names (FieldSpec::names), where no
// relation of its kind says it.
void declareIdTargets(std::vector<RecordKind> &kinds);
// The kinds of the service; with testKinds also those of the client's tests.
std::vector<RecordKind> describedKinds(bool testKinds = false);
// The stops and movements of orders, with the fields their forms edit.
void addOrderLegFields(std::vector<RecordKind> &kinds);
// The stored routes of movements and the trucks' fuel economy.
void addMovementRouteFields(std::vector<RecordKind> &kinds);
// What dispatching an order records on its stops and trucks.
void addDispatchFields(std::vector<RecordKind> &kinds);
// What the planning screen reads of orders, trucks and companies.
void addPlanningFields(std::vector<RecordKind> &kinds);
// The trailer's own names on the kinds its tabs list (its charges,
// maintenance, claims and accidents).
void addTrailerTabFields(std::vector<RecordKind> &kinds);
// The inventory and odometer tabs of drivers and trucks.
void addFleetInventoryTabs(std::vector<RecordKind> &kinds);
// The fields of other kinds that a driver's tabs and document read.
void addDriverTabFields(std::vector<RecordKind> &kinds);
// What the driver pay runs keep on drivers, legs, items and settlements.
void addDriverPayFields(std::vector<RecordKind> &kinds);
// What carrier settlements add to the pay runs' kind.
void addCarrierFields(std::vector<RecordKind> &kinds);
// What the carrier and staff pay runs keep on carriers, users and carrier charges.
void addPayeePayFields(std::vector<RecordKind> &kinds);
void addStoredSettlementFields(std::vector<RecordKind> &kinds);
// The truck's tabs: the records they list, their counters.
void addTruckTabFields(std::vector<RecordKind> &kinds);
// The fields of the charges and recurring charges of drivers, trucks and
// trailers, and the trucks' charge tabs.
void addChargeFields(std::vector<RecordKind> &kinds);
// The vendors' profile, bank data and files.
void addVendorFields(std::vector<RecordKind> &kinds);
// Highlighting presets of truck groups, the ELD providers' clocks, drivers' ELD ids.
void addDriverPageFields(std::vector<RecordKind> &kinds);
// The name of the document type of companies' and drivers' files.
void addCompanyFields(std::vector<RecordKind> &kinds);
// What connecting a truck to an order searches by, and what the order's
// movements table reads of its order.
void addOrderStatusFields(std::vector<RecordKind> &kinds);
// Files, photos and comments of inspections, claims, parts, accidents and tickets.
void addCommentOwners(std::vector<RecordKind> &kinds);
// The type and action of scheduled jobs.
void addScheduledJobFields(std::vector<RecordKind> &kinds);
// What the charges tab of a maintenance shows of drivers' charges.
void addAccountingFields(std::vector<RecordKind> &kinds);
// The contacts of insurance claims.
void addClaimFields(std::vector<RecordKind> &kinds);

// Kinds described one to a file.
RecordKind trucksKind();
RecordKind customersKind(); // listed by fleetKinds()
RecordKind factoringProvidersKind(); // an invoicing company's factoring or billing provider
RecordKind customerContactsKind(); // under customers
RecordKind driversKind(); // listed by fleetKinds()
RecordKind driverPtoKind(); // under drivers
RecordKind eldProvidersKind(); // the company's ELD provider accounts
RecordKind tollProvidersKind(); // the tenant's toll pass accounts
RecordKind quickBooksKind();   // records exported to QuickBooks
RecordKind quickBooksProvidersKind(); // how each invoicing company reaches QuickBooks
RecordKind trailersKind();
RecordKind locationsKind();
RecordKind locationOpenHoursKind(); // the days a location is open
RecordKind trailerDropsKind(); // where trailers were left: the trailer pools
RecordKind zipsKind();     // ZIP and postal codes with their city
RecordKind commentsKind();  // under every kind with attachments
RecordKind vehicleInspectionsKind();
RecordKind multipointInspectionsKind(); // the shop's multipoint inspections
RecordKind movementsKind(); // under orders
RecordKind driverDocumentTypesKind();
RecordKind companyDocumentTypesKind();
RecordKind testGridKind(); // one field of every column type, for table tests
RecordKind notificationsKind(); // the users' in-app notifications

// Shorthands for descriptions.
inline FieldSpec text(std::string name, std::string label = {})
{
    return { std::move(name), FieldType::Text, std::move(label) };
}
inline FieldSpec field(std::string name, FieldType type, std::string label = {})
{
    return { std::move(name), type, std::move(label) };
}
inline FieldSpec required(FieldSpec f)
{
    f.required = true;
    return f;
}
inline FieldSpec indexed(FieldSpec f)
{
    f.indexed = true;
    return f;
}
inline FieldSpec credential(FieldSpec f)
{
    f.credential = true;
    return f;
}
inline FieldSpec guarded(FieldSpec f)
{
    f.guarded = true;
    return f;
}
inline FieldSpec internal(FieldSpec f)
{
    f.internal = true;
    return f;
}
inline FieldSpec sentBack(FieldSpec f)
{
    f.sentBack = true;
    return f;
}
inline FieldSpec withDefault(FieldSpec f, nlohmann::json value)
{
    f.defaultValue = std::move(value);
    return f;
}

// Declares fields of the kind a client's write may set (RecordKind::
// writable): what its pages, forms, tables and imports write, each named as
// the kind describes it (or by an alias). A field declared by a description
// that adds it to another kind is declared there, beside it.
inline void declareWritable(RecordKind &kind, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        kind.writable.emplace_back(name);
}
// The same for the kind at `path` among `kinds` (an owned kind when `owned`).
void declareWritable(std::vector<RecordKind> &kinds, const std::string &path,
    std::initializer_list<const char *> names, bool owned = false);
// Marks the fields each kind declares writable (FieldSpec::writable); throws
// std::logic_error for a declared name that is none of its kind's fields, or
// a view that declares any, so that a wrong declaration stops the service
// at start.
void markWritable(std::vector<RecordKind> &kinds);
// Gives every field of the kinds the values a user's write may give it
// (FieldSpec::domain): a text's and a secret's cap, the ids a text or a
// JSON list holds, a JSON value's shape, the range of the numbers a user
// writes. Runs once the fields are writable and know what their ids name.
void declareDomains(std::vector<RecordKind> &kinds);

// A computed field's expression: the full name of the sign-in account whose id is in
// `field`, null for none.
inline std::string userNameOf(const std::string &field)
{
    return "SELECT NULLIF(trim(u.first_name || ' ' || u.last_name), '') FROM users u WHERE u.id = {" + field
        + "}";
}

// The name of the company's staff user record that `field` holds: what a
// field that picks one of the company's users stores.
inline std::string staffUserNameOf(const std::string &field)
{
    return "SELECT x.\"name\" FROM \"rec_users\" x WHERE x.id = {" + field + "} AND x.tenant_id = {tenant_id}";
}

// A catalogue of named document types that records file their documents
// under (files carry the type's id in "documentTypeId"); a hidden type is
// kept but not offered.
inline RecordKind documentTypesKind(std::string path)
{
    RecordKind kind;
    kind.path = std::move(path);
    kind.fields = { indexed(required(text("name", "Name"))),
        withDefault(field("hidden", FieldType::Bool, "Hidden"), false) };
    // The files tab's type list names them; hiding one is its action's.
    declareWritable(kind, { "name" });
    kind.defaultSort = { "id||ASC" };
    return kind;
}

} // namespace localserver
