#include "records/kinds/Kinds.h"

#include "records/KindRegistry.h"

#include <algorithm>

namespace localserver {
namespace {

RecordKind *driverKindsFind(std::vector<RecordKind> &kinds, const std::string &path, bool owned)
{
    const auto it = std::find_if(kinds.begin(), kinds.end(),
        [&](const RecordKind &kind) { return kind.path == path && kind.owned == owned && !kind.isView(); });
    return it == kinds.end() ? nullptr : &*it;
}

void driverKindsAddMissing(RecordKind &kind, FieldSpec spec)
{
    if (!kind.field(spec.name) && !kind.computedField(spec.name) && !kind.alias(spec.name)
        && !kind.relation(spec.name))
        kind.fields.push_back(std::move(spec));
}

} // namespace

// A driver: profile, licence, pay settings and deductions. Enumerations are
// stored as their key names. "groupIds" keeps the driver groups (ids) and
// "defaultGroupId" the main one; the document answers them as
// "driverGroups" [{id, name}] and "driverGroupId".
RecordKind driversKind()
{
    RecordKind drivers;
    drivers.path = "drivers";
    drivers.fields = { required(text("firstName", "First name")),
        indexed(required(text("lastName", "Last name"))), text("phone", "Phone"), text("email", "E-mail"),
        text("licenseNumber", "License"), text("licenseState", "License state"),
        indexed(field("licenseExpiration", FieldType::Date, "License expires")),
        field("hireDate", FieldType::Date, "Hired"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        field("payRate", FieldType::Number, "Pay rate"),
        withDefault(field("sendPayUnit", FieldType::Bool, "Send pay unit"), false),
        // The driver groups the driver belongs to (ids) and the one they default to.
        field("groupIds", FieldType::Json, "Groups"),
        field("defaultGroupId", FieldType::Integer, "Default group"),
        // Profile.
        text("address", "Address"), text("city", "City"), text("state", "State"), text("zip", "ZIP"),
        text("country", "Country"), text("comments", "Comments"), guarded(text("ssn", "SSN")),
        text("emergencyContact", "Emergency contact"), text("emergencyPhoneNumber", "Emergency phone"),
        withDefault(text("type", "Type"), "None"), withDefault(text("gender", "Gender"), "Male"),
        field("birthDate", FieldType::Date, "Birth date"),
        field("preemploymentVerificationDate", FieldType::Date, "Pre-employment verification"),
        field("reviewDate", FieldType::Date, "Review date"),
        field("firstCdlIssuanceDate", FieldType::Date, "First CDL issuance"),
        indexed(field("terminationDate", FieldType::Date, "Termination date")),
        withDefault(field("eligibleForRehire", FieldType::Bool, "Eligible for rehire"), true),
        // Licence and compliance.
        field("cdlClassifications", FieldType::Json, "CDL classifications"),
        field("licenseTypes", FieldType::Json, "Endorsements"),
        field("licenseRestrictions", FieldType::Json, "Restrictions"),
        field("medicalCardExpiration", FieldType::Date, "Medical card expires"),
        field("lastCQDate", FieldType::Date, "Last clearinghouse query"),
        field("lastDrugTestDate", FieldType::Date, "Last drug test"),
        field("lastMVRDate", FieldType::Date, "Last MVR"),
        // Pay and deductions.
        withDefault(text("payMethod", "Pay method"), "None"),
        withDefault(field("payValue", FieldType::Number, "Pay value"), 0),
        withDefault(field("payValue2", FieldType::Number, "Second pay value"), 0),
        withDefault(field("payValueOwner", FieldType::Number, "Owner percent"), 0),
        field("payToId", FieldType::Integer, "Pay to"),
        field("payToOwnerId", FieldType::Integer, "Pay to owner"),
        withDefault(text("fuelCardDeducted", "Fuel cards deducted"), "None"),
        withDefault(text("deductTolls", "Tolls deducted"), "None"),
        withDefault(field("freezePayable", FieldType::Bool, "Payable frozen"), false),
        withDefault(field("showSettlementsInApp", FieldType::Bool, "Settlements in the app"), true),
        withDefault(field("advance", FieldType::Bool, "Allow checks"), true),
        withDefault(text("taxForm", "Tax form"), "None"),
        withDefault(field("stopFeeRate", FieldType::Number, "Stop fee"), 0),
        field("stopFeeTypes", FieldType::Json, "Stop fee types"),
        withDefault(text("fuelDiscountType", "Fuel discount type"), "Empty"),
        withDefault(field("fuelDiscount", FieldType::Number, "Fuel discount"), 0),
        field("companyId", FieldType::Integer, "Company"),
        indexed(field("dispatcherId", FieldType::Integer, "Coordinator")) };
    drivers.aliases = { { "phoneNumber", "phone" }, { "licenseExpirationDate", "licenseExpiration" },
        { "driverGroupId", "defaultGroupId" } };
    // The driver's page (its groups as the route takes them) and the drivers'
    // import; the pay run's approval, the ELD link and the lists' columns are
    // the service's.
    declareWritable(drivers,
        { "firstName", "lastName", "phone", "email", "licenseNumber", "licenseState", "licenseExpiration",
            "hireDate", "active", "sendPayUnit", "groupIds", "defaultGroupId", "address", "city", "state",
            "zip", "country", "comments", "ssn", "emergencyContact", "emergencyPhoneNumber", "type", "gender",
            "birthDate", "preemploymentVerificationDate", "reviewDate", "firstCdlIssuanceDate",
            "terminationDate", "eligibleForRehire", "cdlClassifications", "licenseTypes",
            "licenseRestrictions", "medicalCardExpiration", "lastCQDate", "lastDrugTestDate", "lastMVRDate",
            "payMethod", "payValue", "payValue2", "payValueOwner", "payToId", "payToOwnerId",
            "fuelCardDeducted", "deductTolls", "freezePayable", "showSettlementsInApp", "advance", "taxForm",
            "stopFeeRate", "stopFeeTypes", "fuelDiscountType", "fuelDiscount", "companyId", "dispatcherId" });
    drivers.relations = { { "fuelCards", "fuel-cards", "driverId", true },
        { "transponders", "transponders", "driverId", true }, { "company", "companies", "companyId" },
        { "payTo", "vendors", "payToId" }, { "payToOwner", "vendors", "payToOwnerId" } };
    // The page's groups, coordinator and truck.
    drivers.readEmbeds
        = { { "driverGroups", "groupIds" }, { "coordinator", "dispatcherId" }, { "truck", "truckId" } };
    // Search fields that pick a driver show "driverFullName".
    drivers.computed = { { "fullName", FieldType::Text, "{firstName} || ' ' || {lastName}", "Name" },
        { "driverFullName", FieldType::Text, "{firstName} || ' ' || {lastName}", "Driver" },
        // The truck the driver drives, as its driver or else as its
        // co-driver, for the fields that suggest it.
        { "truckId", FieldType::Integer,
            "COALESCE((SELECT t.id FROM \"rec_trucks\" t WHERE t.\"driverId\" = {id} AND t.tenant_id = {tenant_id} "
            "ORDER BY t.id LIMIT 1), (SELECT t.id FROM \"rec_trucks\" t WHERE t.\"coDriverId\" = {id} "
            "AND t.tenant_id = {tenant_id} ORDER BY t.id LIMIT 1))",
            "Truck" },
        // Charges may go to the owner the driver is paid through.
        { "ownerChargeEnabled", FieldType::Bool, "COALESCE({payToOwnerId}, 0) <> 0", "Owner charge" },
        // The driver's groups as "1,4" (in the order of their ids), for the
        // express code page to tick.
        { "currentDriverGroupIds", FieldType::Text,
            "SELECT group_concat(v, ',') FROM (SELECT g.value AS v "
            "FROM json_each(COALESCE({groupIds}, '[]')) g ORDER BY g.value)",
            "Driver groups" } };
    drivers.counters = { { "orders", "orders", "driverId" }, { "files", "files", "" }, { "pto", "pto", "" },
        { "charges", "charges", "" }, { "recurringCharges", "recurring-charges", "" },
        { "expressCodes", "express-codes", "driverId" },
        { "fuelCardTransactions", "fuel-card-transactions", "driverId" },
        { "tollTransactions", "tolls", "driverId" }, { "settlements", "settlements", "driverId" },
        { "tickets", "tickets", "driverId" }, { "claims", "claims", "driverId" },
        { "accidents", "accidents", "driverId" }, { "inspections", "inspections", "driverId" } };
    drivers.hints = { { HintSpec::Kind::Color, "licenseExpiration",
                          { { "licenseExpiration", { { "$ltSD", "now()" } } } }, "#eb5858" },
        { HintSpec::Kind::ToolTip, "licenseExpiration", { { "licenseExpiration", { { "$ltSD", "now()" } } } },
            "License expired" } };
    drivers.defaultSort = { "lastName||ASC", "firstName||ASC" };
    drivers.attachments = true;
    drivers.children = { "comments", "charges", "recurring-charges", "pto" };
    return drivers;
}

// A driver's paid time off, under "drivers/<id>/pto".
RecordKind driverPtoKind()
{
    RecordKind pto;
    pto.path = "pto";
    pto.owned = true;
    pto.fields = { required(field("dateFrom", FieldType::Date, "From")),
        required(field("dateTo", FieldType::Date, "To")), field("userId", FieldType::Integer, "User"),
        text("userName", "User"), text("userType", "User type"), text("comments", "Comment") };
    // The time off's form; who entered it is the service's.
    declareWritable(pto, { "dateFrom", "dateTo", "comments" });
    pto.defaultSort = { "id||DESC" };
    return pto;
}

void addDriverTabFields(std::vector<RecordKind> &kinds)
{
    // The lists a driver's tabs show hold the driver's records by "driverId".
    // The tab counters count them by it: it is indexed, also where a list
    // described it before.
    for (const char *path : { "express-codes", "fuel-card-transactions", "tolls", "tickets", "claims",
             "accidents", "inspections", "settlements" })
        if (RecordKind *kind = driverKindsFind(kinds, path, false)) {
            driverKindsAddMissing(*kind, indexed(field("driverId", FieldType::Integer, "Driver")));
            for (FieldSpec &spec : kind->fields)
                if (spec.name == "driverId")
                    spec.indexed = true;
        }
    // A driver's charges carry their subtype (escrow, advance) and the
    // settlement that paid them; recurring charges also their equipment.
    for (const char *path : { "charges", "recurring-charges" })
        if (RecordKind *kind = driverKindsFind(kinds, path, true)) {
            driverKindsAddMissing(*kind, text("subtype", "Subtype"));
            driverKindsAddMissing(*kind, text("userName", "Created by"));
        }
    if (RecordKind *charges = driverKindsFind(kinds, "charges", true))
        driverKindsAddMissing(*charges, field("settlementID", FieldType::Integer, "Settlement"));
    // What a driver's charge page reads beside the charge: its driver (with
    // his owner), its expense account (with its company) and, for a
    // one-time charge, its order (with its status).
    for (const char *path : { "charges", "recurring-charges" })
        if (RecordKind *kind = driverKindsFind(kinds, path, true)) {
            kind->readEmbeds.push_back({ "driver", KindRegistry::ownerIdField, "drivers" });
            kind->readEmbeds.push_back({ "account", "accountId", "drivers" });
            if (kind->path == "charges")
                kind->readEmbeds.push_back({ "order", "orderId", "drivers" });
        }
    // The tables name a charge's equipment, invoicing company and expense
    // account as its page reads them: the truck and trailer it counts, the
    // expense account and that account's company. A charge booked from a
    // recurring charge carries the same keys, so it reads the same names.
    const auto named = [](RecordKind &kind, const std::pair<const char *, const char *> &name) {
        std::erase_if(kind.fields, [&](const FieldSpec &spec) { return spec.name == name.first; });
        if (!kind.computedField(name.first))
            kind.computed.push_back({ name.first, FieldType::Text, name.second, "" });
    };
    const std::pair<const char *, const char *> invoicingNames[] = {
        { "invoicingCompany",
            "SELECT c.\"name\" FROM \"rec_companies\" c WHERE c.tenant_id = {tenant_id} AND c.id = COALESCE("
            "(SELECT a.\"companyId\" FROM \"rec_accounts\" a WHERE a.id = {accountId} AND a.tenant_id = "
            "{tenant_id}), "
            "{companyId})" },
        { "expenseAccount",
            "SELECT a.\"name\" FROM \"rec_accounts\" a WHERE a.id = {accountId} AND a.tenant_id = "
            "{tenant_id}" },
    };
    if (RecordKind *charges = driverKindsFind(kinds, "charges", true)) {
        for (const auto &name : invoicingNames)
            named(*charges, name);
        // The invoicing company's id as the column names it: what a stored
        // settlement's charges picker narrows by.
        if (!charges->computedField("invoicingCompanyId"))
            charges->computed.push_back({ "invoicingCompanyId", FieldType::Integer,
                "COALESCE((SELECT a.\"companyId\" FROM \"rec_accounts\" a WHERE a.id = {accountId} AND "
                "a.tenant_id = {tenant_id}), {companyId})",
                "" });
    }
    if (RecordKind *recurring = driverKindsFind(kinds, "recurring-charges", true)) {
        driverKindsAddMissing(*recurring, field("date", FieldType::Date, "Created"));
        // The day the charge was entered, unless its writer names one.
        for (FieldSpec &spec : recurring->fields)
            if (spec.name == "date")
                spec.defaultValue = todayDefault;
        driverKindsAddMissing(*recurring, field("collectDataFrom", FieldType::Date, "Collect data from"));
        const std::pair<const char *, const char *> equipmentNames[] = {
            { "truckName",
                "SELECT t.\"unitNumber\" FROM \"rec_trucks\" t WHERE t.id = {truckId} AND t.tenant_id = "
                "{tenant_id}" },
            { "trailerName",
                "SELECT t.\"unitNumber\" FROM \"rec_trailers\" t WHERE t.id = (CASE WHEN {ownerKind} = "
                "'trailers' "
                "THEN {ownerId} ELSE {reeferTrailerId} END) AND t.tenant_id = {tenant_id}" },
        };
        for (const auto &name : equipmentNames)
            named(*recurring, name);
        for (const auto &name : invoicingNames)
            named(*recurring, name);
    }
    // A settlement e-mail goes to the vendor paid.
    if (RecordKind *vendors = driverKindsFind(kinds, "vendors", false))
        driverKindsAddMissing(*vendors, text("email", "E-mail"));
    // A driver's coordinator is also the coordinator of the driver's truck.
    if (RecordKind *trucks = driverKindsFind(kinds, "trucks", false))
        driverKindsAddMissing(*trucks, field("dispatcherId", FieldType::Integer, "Coordinator"));
}

} // namespace localserver
