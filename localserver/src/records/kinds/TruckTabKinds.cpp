#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

// The truck an owned record belongs to, for the filters of the truck's tabs.
ComputedSpec truckOfOwner()
{
    return { "truckId", FieldType::Integer, "CASE WHEN {ownerKind} = 'trucks' THEN {ownerId} END", "Truck" };
}

bool truckTabKindsDescribes(const RecordKind &kind, const std::string &name)
{
    return kind.field(name) || kind.computedField(name) || kind.alias(name) || kind.relation(name);
}

RecordKind *truckTabKindsFind(std::vector<RecordKind> &kinds, const std::string &path, bool owned)
{
    const auto it = std::find_if(kinds.begin(), kinds.end(),
        [&](const RecordKind &kind) { return kind.path == path && kind.owned == owned && !kind.isView(); });
    return it == kinds.end() ? nullptr : &*it;
}

} // namespace

std::vector<RecordKind> truckTabKinds()
{
    // The company's load-board accounts ("DAT", "UberFreight", ...): a truck
    // is posted through the company's DAT account when it has one. The
    // credentials are the provider's own (for DAT a service account);
    // "additionalData" holds the C.H. Robinson carrier code and the Truckstop
    // integration id; "loggedIn" is the service's Uber Freight connection.
    RecordKind loadBoards;
    loadBoards.path = "load-board-providers";
    loadBoards.fields = { indexed(required(text("provider", "Provider"))), text("name", "Name"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        field("companyId", FieldType::Integer, "Invoicing company"),
        field("customerId", FieldType::Integer, "Bill-to customer"), text("clientId", "Client ID"),
        field("clientSecret", FieldType::Secret, "Client secret"),
        field("additionalData", FieldType::Json, "Settings"),
        withDefault(field("loggedIn", FieldType::Bool, "Connected"), false) };
    // The account's form in Preferences (its carrier code and integration id
    // as the route keeps them in "additionalData"); the Uber Freight
    // connection is the service's.
    declareWritable(loadBoards,
        { "provider", "name", "active", "companyId", "customerId", "clientId", "clientSecret",
            "additionalData" });
    loadBoards.relations = { { "company", "companies", "companyId" }, { "customer", "customers", "customerId" } };
    loadBoards.computed = { { "companyName", FieldType::Text, "{company.name}", "Invoicing company" },
        { "customerName", FieldType::Text, "{customer.name}", "Bill-to customer" } };
    loadBoards.defaultSort = { "id||ASC" };
    return { std::move(loadBoards) };
}

void addTruckTabFields(std::vector<RecordKind> &kinds)
{
    // The records a truck's tabs list name it by "truckId"; its tab counters
    // count them by it.
    for (const char *path : { "fuel-card-transactions", "tolls", "tickets", "claims", "accidents",
             "maintenances", "vehicle-inspections" })
        if (RecordKind *kind = truckTabKindsFind(kinds, path, false)) {
            if (!truckTabKindsDescribes(*kind, "truckId"))
                kind->fields.push_back(indexed(field("truckId", FieldType::Integer, "Truck")));
            for (FieldSpec &spec : kind->fields)
                if (spec.name == "truckId")
                    spec.indexed = true;
            if (kind->path == "maintenances" && !truckTabKindsDescribes(*kind, "odometer"))
                kind->fields.push_back(field("odometer", FieldType::Integer, "Odometer"));
        }
    // Inspections, inventory, odometer readings and charges of a truck are
    // kept under it; a truck's inspection notes the odometer.
    for (const char *path : { "inspections", "inventory", "odometers", "charges", "recurring-charges" })
        if (RecordKind *kind = truckTabKindsFind(kinds, path, true)) {
            if (!truckTabKindsDescribes(*kind, "truckId"))
                kind->computed.push_back(truckOfOwner());
            if (kind->path == "inspections" && !truckTabKindsDescribes(*kind, "odometer")) {
                kind->fields.push_back(field("odometer", FieldType::Integer, "Odometer"));
                // The truck's inspection form reads it.
                declareWritable(*kind, { "odometer" });
            }
        }
    RecordKind *trucks = truckTabKindsFind(kinds, "trucks", false);
    if (!trucks)
        return;
    for (const char *child : { "inspections", "charges", "recurring-charges" })
        if (std::find(trucks->children.begin(), trucks->children.end(), child) == trucks->children.end())
            trucks->children.push_back(child);
    const CounterSpec counters[] = { { "inspections", "inspections", "" }, { "files", "files", "" },
        { "comments", "comments", "" }, { "fuelCardTransactions", "fuel-card-transactions", "truckId" },
        { "odometer", "odometers", "" }, { "maintenance", "maintenances", "truckId" },
        { "tollTransactions", "tolls", "truckId" }, { "tickets", "tickets", "truckId" },
        { "claims", "claims", "truckId" }, { "accidents", "accidents", "truckId" },
        { "vehicleInspection", "vehicle-inspections", "truckId" }, { "inventory", "inventory", "" },
        { "recurringCharges", "recurring-charges", "" }, { "charges", "charges", "" } };
    for (const CounterSpec &counter : counters)
        if (!trucks->counter(counter.tab))
            trucks->counters.push_back(counter);
}

} // namespace localserver
