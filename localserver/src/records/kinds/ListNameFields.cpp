#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {
namespace {

// The name of a sign-in account of the company (who made a change).
std::string listNameFieldsUserName(const std::string &key)
{
    return "SELECT NULLIF(trim(u.first_name || ' ' || u.last_name), '') FROM users u JOIN memberships m ON "
           "m.user_id = u.id AND m.tenant_id = {tenant_id} WHERE u.id = {"
        + key + "}";
}

std::string driverName(const std::string &key)
{
    return "SELECT NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), '') FROM "
           "\"rec_drivers\" d WHERE d.id = {"
        + key + "} AND d.tenant_id = {tenant_id}";
}

// The `column` of the record of `table` whose id `key` holds.
std::string named(const std::string &table, const std::string &column, const std::string &key)
{
    return "SELECT x.\"" + column + "\" FROM \"" + table + "\" x WHERE x.id = {" + key
        + "} AND x.tenant_id = {tenant_id}";
}

// The name of the company an expense account belongs to.
std::string accountCompany(const std::string &key)
{
    return "SELECT c.\"name\" FROM \"rec_accounts\" a JOIN \"rec_companies\" c ON c.id = a.\"companyId\" AND "
           "c.tenant_id = a.tenant_id WHERE a.id = {"
        + key + "} AND a.tenant_id = {tenant_id}";
}

struct Name
{
    const char *path;
    const char *name;
    FieldType type;
    std::string expression;
    bool owned = false; // of the kind kept under other records
};

// The `column` of the order a movement is kept under.
std::string ofOrder(const std::string &column)
{
    return "SELECT o.\"" + column + "\" FROM \"rec_orders\" o WHERE o.id = {ownerId} AND o.tenant_id = {tenant_id}";
}

std::vector<Name> listNameFieldsNames()
{
    return {
        // Trucks name their trailer, company, coordinator and equipment as
        // the truck page reads them.
        { "trucks", "companyName", FieldType::Text, named("rec_companies", "name", "companyId") },
        { "trucks", "trailerUnitNumber", FieldType::Text, named("rec_trailers", "unitNumber", "trailerId") },
        { "trucks", "trailerType", FieldType::Text, named("rec_trailers", "type", "trailerId") },
        // The coordinator is one of the company's users, by its record there;
        // the e-mail is its sign-in's.
        { "trucks", "coordinatorName", FieldType::Text, named("rec_users", "name", "dispatcherId") },
        { "trucks", "coordinatorEmail", FieldType::Text,
            "SELECT a.email FROM \"rec_users\" x JOIN users a ON a.id = x.\"accountId\" WHERE x.id = "
            "{dispatcherId} AND x.tenant_id = {tenant_id}" },
        { "trucks", "lastOdometer", FieldType::Integer,
            "SELECT o.\"odometer\" FROM \"rec_odometers\" o WHERE o.tenant_id = {tenant_id} AND "
            "o.\"ownerKind\" = 'trucks' AND o.\"ownerId\" = {id} ORDER BY o.\"date\" DESC, o.id DESC LIMIT "
            "1" },
        { "trucks", "transponderNumbers", FieldType::Text,
            "SELECT group_concat(n, ', ') FROM (SELECT p.\"transponderNumber\" AS n FROM "
            "\"rec_transponders\" p "
            "WHERE p.tenant_id = {tenant_id} AND p.\"truckId\" = {id} AND COALESCE(p.\"active\", 1) = 1 "
            "ORDER BY p.id)" },
        { "trucks", "fuelCardNumbers", FieldType::Text,
            "SELECT group_concat(n, ', ') FROM (SELECT c.\"cardNumber\" AS n FROM \"rec_fuel_cards\" c "
            "WHERE c.tenant_id = {tenant_id} AND c.\"truckId\" = {id} AND COALESCE(c.\"active\", 1) = 1 "
            "ORDER BY c.id)" },
        // Express codes: the driver, the expense account with its company,
        // the wire code, the truck, and what the code came to.
        { "express-codes", "driverName", FieldType::Text, driverName("driverId") },
        { "express-codes", "expenseAccount", FieldType::Text, named("rec_accounts", "name", "accountId") },
        { "express-codes", "invoicingCompany", FieldType::Text, accountCompany("accountId") },
        // The company a code is booked to is its expense account's: the
        // settlement's picker narrows the codes by it.
        { "express-codes", "invoicingCompanyId", FieldType::Integer,
            named("rec_accounts", "companyId", "accountId") },
        { "express-codes", "wireCodeName", FieldType::Text, named("rec_wire_codes", "name", "wireCodeId") },
        { "express-codes", "truckUnitNumber", FieldType::Text, named("rec_trucks", "unitNumber", "truckId") },
        { "express-codes", "providerName", FieldType::Text,
            named("rec_express_code_providers", "name", "providerId") },
        { "express-codes", "total", FieldType::Number, "COALESCE({amountUsed}, 0) + COALESCE({fee}, 0)" },
        // The change log's entries under the names its list asks.
        { "changes-logs", "timeStamp", FieldType::DateTime, "{CreatedAt}" },
        { "changes-logs", "actionId", FieldType::Text, "{Action}" },
        { "changes-logs", "itemId", FieldType::Integer, "{RecordID}" },
        { "changes-logs", "userName", FieldType::Text, listNameFieldsUserName("UserID") },
        { "changes-logs", "userEmail", FieldType::Text, "NULLIF({Email}, '')" },
        // A movement as the settlements' and the movements' lists show it:
        // its order, the order's load number, type, status, company and rate,
        // and the leg's own rate.
        { "movements", "orderId", FieldType::Integer, "{ownerId}", true },
        { "movements", "loadNumber", FieldType::Text, ofOrder("loadNumber"), true },
        { "movements", "type", FieldType::Text, "COALESCE((" + ofOrder("type") + "), 'General')", true },
        { "movements", "filterStatus", FieldType::Text, ofOrder("status"), true },
        { "movements", "hold", FieldType::Bool, "COALESCE((" + ofOrder("hold") + "), 0)", true },
        { "movements", "realDeliveryDateTo", FieldType::DateTime,
            "COALESCE({dateTo}, (" + ofOrder("deliveryDate") + "))", true },
        { "movements", "orderRate", FieldType::Number, ofOrder("rate"), true },
        // The leg's own rate, as the settlements list it: its order's rate
        // when it moves the load, none when it runs empty (the pay runs'
        // SettlementOffer::legRate).
        { "movements", "rate", FieldType::Number,
            "CASE WHEN COALESCE({status}, 'Loaded') = 'Empty' THEN 0 ELSE (" + ofOrder("rate") + ") END", true },
        { "movements", "startDate", FieldType::DateTime, "{dateFrom}", true },
        { "movements", "endDate", FieldType::DateTime, "{dateTo}", true },
        { "movements", "invoicingCompany", FieldType::Text,
            "SELECT c.\"name\" FROM \"rec_orders\" o JOIN \"rec_companies\" c ON c.id = "
            "o.\"invoicingCompanyId\" "
            "AND c.tenant_id = o.tenant_id WHERE o.id = {ownerId} AND o.tenant_id = {tenant_id}",
            true },
        // Who a driver's charge is paid to, as the pay run names it.
        { "charges", "payTo", FieldType::Text,
            "CASE WHEN COALESCE({ownerCharge}, 0) THEN 'Owner' ELSE 'Driver' END", true },
        // Orders name their coordinator and the user who entered them by
        // their staff user records.
        { "orders", "coordinatorName", FieldType::Text, named("rec_users", "name", "planningUserId") },
        { "orders", "createdByName", FieldType::Text, named("rec_users", "name", "createdBy") },
        // A driver's coordinator, as the truck's.
        { "drivers", "coordinatorName", FieldType::Text, named("rec_users", "name", "dispatcherId") },
        // Accidents and claims name their driver and truck.
        // A multipoint inspection's work order is the first one that names
        // it, as the inspection's page reads it.
        { "multipoint-inspections", "workOrder", FieldType::Text,
            "SELECT CAST(w.id AS TEXT) FROM \"rec_work_orders\" w WHERE w.tenant_id = {tenant_id} AND "
            "CAST(w.\"multipointInspectionId\" AS INTEGER) = {id} ORDER BY w.id LIMIT 1" },
        { "accidents", "driverName", FieldType::Text, driverName("driverId") },
        { "accidents", "truckUnitNumber", FieldType::Text, named("rec_trucks", "unitNumber", "truckId") },
        { "claims", "driverName", FieldType::Text, driverName("driverId") },
        { "claims", "truckUnitNumber", FieldType::Text, named("rec_trucks", "unitNumber", "truckId") },
    };
}

// `kind` computes `name` instead of storing it.
void compute(RecordKind &kind, const Name &name)
{
    std::erase_if(kind.fields, [&](const FieldSpec &field) { return field.name == name.name; });
    if (!kind.computedField(name.name) && !kind.alias(name.name) && !kind.relation(name.name))
        kind.computed.push_back({ name.name, name.type, name.expression, {} });
}

// `kind` computes `name` by `expression`; what a write names under it is
// stored as `stored` (an alias), which the expression may fall back on.
void listNameFieldsComputeStored(RecordKind &kind, const char *name, const char *stored,
    const char *storedLabel, const char *label, const std::string &expression)
{
    for (FieldSpec &field : kind.fields)
        if (field.name == name)
            field.name = stored;
    if (!kind.field(stored))
        kind.fields.push_back(text(stored, storedLabel));
    kind.aliases.push_back({ name, stored });
    kind.computed.push_back({ name, FieldType::Text, expression, label });
}

// A name a list shows of the record an id points at, where an import may
// also have written the name as its file gave it: the service names the
// record it holds, and keeps the given text for a row that points at none
// (a driver the file names whom the company does not know).
struct HeldName
{
    const char *path;
    const char *name;
    std::string expression;
    FieldType type = FieldType::Text;
    bool givenFirst = false; // the written value, where there is one, wins
};

// The place a record stands at, on one line: "Northwind Yard, 2200 S Halsted
// St, Chicago, IL 60608".
std::string placeOf(const std::string &key)
{
    return "SELECT NULLIF(trim(COALESCE(NULLIF(l.\"name\", '') || ', ', '') || COALESCE(NULLIF(l.\"address\", '') "
           "|| ', ', '') || COALESCE(NULLIF(l.\"city\", '') || ', ', '') || COALESCE(NULLIF(l.\"state\", '') || ' ', "
           "'') || COALESCE(l.\"zip\", ''), ', '), '') FROM \"rec_locations\" l WHERE l.id = {"
        + key + "} AND l.tenant_id = {tenant_id}";
}

std::vector<HeldName> listNameFieldsHeldNames()
{
    // Trailers stand at a location of the company's; a truck where its
    // tracking last saw it, else at its location.
    std::vector<HeldName> names { { "trailers", "locationFullAddress", placeOf("locationId") },
        { "trucks", "locationFullAddress", placeOf("locationId"), FieldType::Text, true },
        // The truck a driver drives, as its driver or else as its co-driver.
        { "drivers", "truckUnitNumber",
            "COALESCE((SELECT t.\"unitNumber\" FROM \"rec_trucks\" t WHERE t.\"driverId\" = {id} AND t.tenant_id = "
            "{tenant_id} ORDER BY t.id LIMIT 1), (SELECT t.\"unitNumber\" FROM \"rec_trucks\" t WHERE "
            "t.\"coDriverId\" = {id} AND t.tenant_id = {tenant_id} ORDER BY t.id LIMIT 1))" },
        // Whom a driver is paid to, wherever it is read (the drivers list,
        // the pay run's list of drivers): the vendor his pay goes to, else
        // the owner vendor whose driver he is.
        { "drivers", "payToName",
            "COALESCE((" + named("rec_vendors", "name", "payToId") + "), ("
                + named("rec_vendors", "name", "payToOwnerId") + "))" } };
    for (const char *path : { "fuel-card-transactions", "tolls", "transponders" }) {
        names.push_back({ path, "driverName", driverName("driverId") });
        names.push_back({ path, "truckUnitNumber", named("rec_trucks", "unitNumber", "truckId") });
    }
    // A settlement is made for the invoicing company it names; the name a
    // writer stored beside it may be missing.
    names.push_back({ "settlements", "companyName", named("rec_companies", "name", "invoicingCompanyId") });
    // A settlement is paid to the vendor it names (kept as text by some writers).
    names.push_back({ "settlements", "payToName",
        "SELECT x.\"name\" FROM \"rec_vendors\" x WHERE x.id = CAST({vendorId} AS INTEGER) AND x.tenant_id = "
        "{tenant_id}" });
    // A settlement is exported to QuickBooks once a QuickBooks company holds
    // it (its link, item type 6), whoever exported it.
    names.push_back({ "settlements", "qbExport",
        "SELECT EXISTS (SELECT 1 FROM \"rec_quickbooks\" q WHERE q.tenant_id = {tenant_id} AND "
        "q.\"itemType\" = 6"
        " AND q.\"itemId\" = {id})",
        FieldType::Bool });
    // A claim shows when it was entered and last changed: as written by who
    // entered it, else as the service stamped the record.
    const std::string iso = "strftime('%Y-%m-%dT%H:%M:%fZ', {";
    names.push_back({ "claims", "createdDate", iso + "created_at})", FieldType::DateTime, true });
    names.push_back({ "claims", "modifiedDate", iso + "updated_at})", FieldType::DateTime, true });
    return names;
}

// The record an id field of a list's row points at, by the id's prefix
// ("truck" of "truckId"), and the column that names it; for "provider", by
// the kind of the row.
struct NamedBy
{
    const char *prefix;
    const char *table;
    const char *column; // null: a driver's full name
    const char *path = nullptr;
};

constexpr NamedBy listNameFieldsNamedBy[] {
    { "driver", "rec_drivers", nullptr },
    { "coDriver", "rec_drivers", nullptr },
    { "truck", "rec_trucks", "unitNumber" },
    { "trailer", "rec_trailers", "unitNumber" },
    { "company", "rec_companies", "name" },
    { "customer", "rec_customers", "name" },
    { "carrier", "rec_carriers", "name" },
    { "vendor", "rec_vendors", "name" },
    { "owner", "rec_vendors", "name" }, // trucks and trailers are owned, leased from and to vendors
    { "lessor", "rec_vendors", "name" },
    { "lessee", "rec_vendors", "name" },
    { "location", "rec_locations", "name" },
    { "warehouse", "rec_warehouses", "name" },
    { "account", "rec_accounts", "name" },
    { "towingLocation", "rec_locations", "name" },
    { "shop", "rec_vendors", "name" }, // a maintenance's repair shop
    { "payTo", "rec_vendors", "name" },
    { "payToOwner", "rec_vendors", "name" },
    { "claimant", "rec_vendors", "name" },
    { "padaCompany", "rec_vendors", "name" },
    { "towingCompany", "rec_vendors", "name" },
    { "coordinator", "rec_users", "name" }, // a staff user record of the company
    { "parent", "rec_accounts", "name", "accounts" },
    { "provider", "rec_toll_providers", "name", "tolls" },
    { "provider", "rec_fuel_card_providers", "name", "fuel-card-transactions" },
};

// The names a list shows of the records its rows point at by id, where the
// kind stores only the text its list described: "truckUnitNumber" beside
// "truckId", "companyName" beside "companyId".
std::vector<HeldName> listNameFieldsPointedAt(const RecordKind &kind)
{
    std::vector<HeldName> names;
    for (const FieldSpec &field : kind.fields) {
        if (!field.listed || field.type != FieldType::Text)
            continue;
        for (const NamedBy &by : listNameFieldsNamedBy) {
            if (by.path && kind.path != by.path)
                continue;
            const std::string prefix = by.prefix;
            const char *suffix = by.column && std::string(by.column) == "unitNumber" ? "UnitNumber" : "Name";
            if (field.name != prefix + suffix)
                continue;
            const FieldSpec *id = kind.field(prefix + "Id");
            if (!id || id->type != FieldType::Integer)
                continue;
            const std::string key = prefix + "Id";
            const std::string expression = by.column ? named(by.table, by.column, key) : driverName(key);
            names.push_back({ kind.path.c_str(), field.name.c_str(), expression });
        }
    }
    return names;
}

// What computeHeld did to a kind, for the views over its records to do the same.
struct HeldDone
{
    std::string path;
    std::string given; // the stored field's new name; empty when it had none
    ComputedSpec computed;
};

// `kind` computes the name; the text stored under it, if any, moves to
// "<name>Given" and is what the name falls back to (or starts from).
void computeHeld(RecordKind &kind, const HeldName &held, std::vector<HeldDone> &done)
{
    if (kind.computedField(held.name))
        return;
    const std::string given = std::string(held.name) + "Given";
    for (FieldSpec &field : kind.fields)
        if (field.name == held.name) {
            field.name = given;
            kind.aliases.push_back({ held.name, given });
        }
    const bool stored = kind.field(given) != nullptr;
    const std::string kept = "{" + given + "}";
    const std::string derived = "(" + held.expression + ")";
    const std::string expression = !stored ? held.expression
        : held.givenFirst                  ? "COALESCE(" + kept + ", " + derived + ")"
                                           : "COALESCE(" + derived + ", " + kept + ")";
    kind.computed.push_back({ held.name, held.type, expression, {} });
    done.push_back({ kind.path, stored ? given : std::string(), kind.computed.back() });
}

// A view reads its source's table: it names what the source names, from the
// same columns.
void mirrorHeld(RecordKind &view, const std::vector<HeldDone> &done)
{
    for (const HeldDone &held : done) {
        const std::string &name = held.computed.name;
        if (held.path != view.source || view.computedField(name))
            continue;
        for (FieldSpec &field : view.fields)
            if (field.name == name && !held.given.empty()) {
                field.name = held.given;
                view.aliases.push_back({ name, held.given });
            }
        std::erase_if(view.fields, [&](const FieldSpec &field) { return field.name == name; });
        view.computed.push_back(held.computed);
    }
}

} // namespace

void addListNames(std::vector<RecordKind> &kinds)
{
    // A settlement's type is its payee's, as the settlement reads it: a
    // driver's (or the owner's of a paired one), a carrier's or a staff
    // user's. What a write names as the type is kept as "payeeType".
    // Its name is its payee's as the payee's record names it now (an
    // owner's settlement: its driver's); what a write names is kept as
    // "payeeName", for a settlement whose payee is gone.
    for (RecordKind &kind : kinds) {
        if (kind.owned || kind.isView() || kind.path != "settlements" || kind.computedField("type"))
            continue;
        listNameFieldsComputeStored(kind, "type", "payeeType", "Payee type", "Type",
            "CASE WHEN COALESCE(CAST({driverId} AS INTEGER), 0) <> 0 THEN (CASE WHEN {payeeType} = 'Owner' "
            "THEN "
            "'Owner' ELSE 'Driver' END) WHEN COALESCE(CAST({carrierId} AS INTEGER), 0) <> 0 THEN 'Carrier' "
            "WHEN COALESCE(CAST({UserID} AS INTEGER), 0) <> 0 THEN 'Staff' ELSE {payeeType} END");
        listNameFieldsComputeStored(kind, "name", "payeeName", "Payee name", "Name",
            "COALESCE((SELECT NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", "
            "'')), '') FROM \"rec_drivers\" d WHERE d.id = CAST({driverId} AS INTEGER) AND d.tenant_id = "
            "{tenant_id}), (SELECT NULLIF(c.\"name\", '') FROM \"rec_carriers\" c WHERE c.id = "
            "CAST({carrierId} AS INTEGER) AND c.tenant_id = {tenant_id}), ("
                + named("rec_users", "name", "UserID") + "), NULLIF({payeeName}, ''))");
    }
    std::vector<HeldDone> done;
    for (const HeldName &held : listNameFieldsHeldNames())
        for (RecordKind &kind : kinds)
            if (!kind.owned && !kind.isView() && kind.path == held.path)
                computeHeld(kind, held, done);
    for (RecordKind &kind : kinds) {
        if (kind.owned || kind.isView())
            continue;
        // Copies: computeHeld renames the fields the names point into.
        std::vector<std::pair<std::string, HeldName>> found;
        for (const HeldName &held : listNameFieldsPointedAt(kind))
            found.push_back({ held.name, held });
        for (auto &[name, held] : found) {
            held.name = name.c_str();
            computeHeld(kind, held, done);
        }
    }
    for (RecordKind &kind : kinds)
        if (kind.isView())
            mirrorHeld(kind, done);
    for (const Name &name : listNameFieldsNames())
        for (RecordKind &kind : kinds)
            if (name.owned ? kind.owned && kind.path == name.path
                           : !kind.owned && (kind.isView() ? kind.source == name.path : kind.path == name.path))
                compute(kind, name);
}

} // namespace localserver
