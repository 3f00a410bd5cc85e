#include "records/kinds/Kinds.h"

namespace localserver {
namespace {

// The providers express codes are issued through: "type" None, EFS or Relay,
// with the account's login and password (a Relay account's API key, kept
// encrypted) and whether it runs in the provider's test environment.
RecordKind expressCodeProvidersKind()
{
    RecordKind kind;
    kind.path = "express-code-providers";
    kind.fields = { indexed(required(text("name", "Name"))), withDefault(text("type", "Type"), "None"),
        indexed(field("companyId", FieldType::Integer, "Company")),
        withDefault(field("notesRequired", FieldType::Bool, "Notes required"), false),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)), text("login", "Login"),
        field("password", FieldType::Secret, "Password"),
        withDefault(field("sandbox", FieldType::Bool, "Test environment"), false) };
    // The account's form in Preferences writes all of it.
    declareWritable(
        kind, { "name", "type", "companyId", "notesRequired", "active", "login", "password", "sandbox" });
    kind.relations = { { "company", "companies", "companyId" } };
    kind.computed = { { "companyName", FieldType::Text, "{company.name}", "Invoicing company" } };
    kind.defaultSort = { "name||ASC" };
    return kind;
}

// One-time funds codes issued to drivers. An EFS code gets its "code",
// "refNumber" and "fee" from the provider; a Relay code is paid at one stop
// ("stopId") of its order. A settlement that holds a code names itself in
// "settlementId".
RecordKind expressCodesKind()
{
    RecordKind kind;
    kind.path = "express-codes";
    kind.fields = { text("refNumber", "Ref"), text("code", "Code"),
        indexed(field("driverId", FieldType::Integer, "Driver")),
        field("truckId", FieldType::Integer, "Truck"), indexed(field("orderId", FieldType::Integer, "Order")),
        field("wireCodeId", FieldType::Integer, "Wire code"),
        indexed(field("providerId", FieldType::Integer, "Provider")),
        field("stopId", FieldType::Integer, "Stop"),
        field("accountId", FieldType::Integer, "Expense account"),
        field("settlementId", FieldType::Integer, "Settlement"),
        field("issuedDate", FieldType::Date, "Issued"), field("updatedAt", FieldType::DateTime, "Updated"),
        field("expiration", FieldType::DateTime, "Expiration"), text("status", "Status"),
        withDefault(field("fee", FieldType::Number, "Fee"), 0),
        withDefault(field("originalAmount", FieldType::Number, "Original amount"), 0),
        withDefault(field("amountUsed", FieldType::Number, "Amount used"), 0), text("comments", "Notes"),
        text("locationName", "Location"), withDefault(field("void", FieldType::Bool, "Void"), false),
        withDefault(field("payToOwner", FieldType::Bool, "Owner charge"), false),
        field("driverGroups", FieldType::Json, "Driver groups") };
    kind.relations = { { "driver", "drivers", "driverId" }, { "order", "orders", "orderId" },
        { "wireCode", "wire-codes", "wireCodeId" }, { "provider", "express-code-providers", "providerId" },
        { "account", "accounts", "accountId" } };
    // The code's form and the codes' import (which brings its code and
    // whether it is void, with the void right); its settlement, status,
    // location and update time are the service's.
    declareWritable(kind,
        { "refNumber", "code", "driverId", "truckId", "orderId", "wireCodeId", "providerId", "stopId",
            "accountId", "issuedDate", "expiration", "fee", "originalAmount", "amountUsed", "comments",
            "void", "payToOwner", "driverGroups" });
    // A void code stays listed, greyed and said to be void, so that its
    // amount is not read as money paid out.
    kind.hints = { { HintSpec::Kind::Color, {}, { { "void", { { "$eq", true } } } }, "#9e9e9e" },
        { HintSpec::Kind::ToolTip, {}, { { "void", { { "$eq", true } } } }, "Voided" } };
    kind.defaultSort = { "id||ASC" };
    return kind;
}

// Toll transactions; a provider's toll names it in "providerId".
RecordKind tollsKind()
{
    RecordKind kind;
    kind.path = "tolls";
    kind.fields = { field("transactionDate", FieldType::DateTime, "Transaction date"),
        field("postDate", FieldType::DateTime, "Post date"), indexed(text("transponder", "Transponder")),
        text("location", "Location"), text("plaza", "Plaza"), text("facilityAgency", "Agency"),
        withDefault(field("amount", FieldType::Number, "Amount"), 0),
        indexed(field("driverId", FieldType::Integer, "Driver")),
        field("truckId", FieldType::Integer, "Truck"), field("providerId", FieldType::Integer, "Provider"),
        withDefault(field("payToOwner", FieldType::Bool, "Owner charge"), false),
        field("driverGroups", FieldType::Json, "Driver groups"),
        field("settlementId", FieldType::Integer, "Settlement") };
    // The toll's form and the providers' imports; the provider an account's
    // sync names and the settlement that holds a toll are the service's.
    declareWritable(kind,
        { "transactionDate", "postDate", "transponder", "location", "plaza", "facilityAgency", "amount",
            "driverId", "truckId", "payToOwner", "driverGroups" });
    kind.relations = { { "driver", "drivers", "driverId" } };
    kind.defaultRelations = { "driver" };
    kind.defaultSort = { "id||ASC" };
    return kind;
}

// The chart of accounts of the invoicing companies: "accountClass" and
// "accountType" are key names, a subaccount names its "parentId".
RecordKind accountsKind()
{
    RecordKind kind;
    kind.path = "accounts";
    kind.fields = { indexed(required(text("name", "Name"))), text("accountNumber", "Number"),
        text("accountClass", "Class"), text("accountType", "Type"),
        indexed(field("companyId", FieldType::Integer, "Company")),
        field("parentId", FieldType::Integer, "Parent"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)) };
    // The account's form and QuickBooks' import of the chart of accounts.
    declareWritable(
        kind, { "name", "accountNumber", "accountClass", "accountType", "companyId", "parentId", "active" });
    kind.defaultSort = { "id||ASC" };
    return kind;
}

// Repairs of trucks and trailers at a shop (a vendor); driver charges made
// from one name it in "maintenanceId".
RecordKind maintenancesKind()
{
    RecordKind kind;
    kind.path = "maintenances";
    kind.fields = { field("dateFrom", FieldType::DateTime, "From"),
        field("dateTo", FieldType::DateTime, "To"), text("invoiceNumber", "Invoice"),
        text("description", "Description"), indexed(field("truckId", FieldType::Integer, "Truck")),
        indexed(field("trailerId", FieldType::Integer, "Trailer")),
        field("driverId", FieldType::Integer, "Driver"), field("shopId", FieldType::Integer, "Shop"),
        field("accountId", FieldType::Integer, "Expense account"),
        field("odometer", FieldType::Integer, "Odometer"),
        withDefault(field("amount", FieldType::Number, "Amount"), 0) };
    // The maintenance's form (and the work order that books one).
    declareWritable(kind,
        { "dateFrom", "dateTo", "invoiceNumber", "description", "truckId", "trailerId", "driverId", "shopId",
            "accountId", "odometer", "amount" });
    kind.relations = { { "account", "accounts", "accountId" }, { "driver", "drivers", "driverId" },
        { "shop", "vendors", "shopId" } };
    // The company the expense account belongs to, as the truck's and the
    // trailer's Maintenance tabs list it.
    kind.computed = { { "invoicingCompany", FieldType::Text,
        "SELECT c.\"name\" FROM \"rec_accounts\" a JOIN \"rec_companies\" c ON c.id = a.\"companyId\" "
        "WHERE a.id = {accountId}",
        "Invoicing company" } };
    kind.attachments = true;
    kind.defaultSort = { "id||ASC" };
    return kind;
}

// The text messages sent through the company's SMS provider.
RecordKind textMessagesKind()
{
    RecordKind kind;
    kind.path = "text-messages";
    kind.fields = { text("apiVersion", "API version"), text("direction", "Direction"),
        text("errorCode", "Error code"), text("errorMessage", "Error"), text("sender", "From"),
        text("receiver", "To"), text("price", "Price"), text("priceUnit", "Currency"),
        indexed(field("userId", FieldType::Integer, "User")), text("status", "Status"), text("body", "Body"),
        field("dateCreated", FieldType::DateTime, "Created"), field("dateSent", FieldType::DateTime, "Sent"),
        field("dateUpdated", FieldType::DateTime, "Updated"),
        field("dateUserCreated", FieldType::DateTime, "User created"),
        // The driver texted or texting, and whether an inbound text was read.
        indexed(field("driverId", FieldType::Integer, "Driver")),
        withDefault(field("read", FieldType::Bool, "Read"), false) };
    kind.relations = { { "user", "users", "userId" }, { "driver", "drivers", "driverId" } };
    kind.defaultSort = { "id||ASC" };
    return kind;
}

} // namespace

std::vector<RecordKind> accountingKinds()
{
    return { expressCodeProvidersKind(), expressCodesKind(), tollsKind(), accountsKind(), maintenancesKind(),
        textMessagesKind() };
}

void addAccountingFields(std::vector<RecordKind> &kinds)
{
    // What the charges tab of a maintenance shows of a driver's charge.
    for (RecordKind &kind : kinds) {
        if (!kind.owned || kind.path != "charges")
            continue;
        if (!kind.field("driverName") && !kind.computedField("driverName"))
            kind.computed.push_back({ "driverName", FieldType::Text,
                "SELECT NULLIF(trim(COALESCE(d.\"firstName\", '') || ' ' || COALESCE(d.\"lastName\", '')), "
                "'')"
                " FROM \"rec_drivers\" d WHERE {ownerKind} = 'drivers' AND d.id = {ownerId}"
                " AND d.tenant_id = {tenant_id}",
                "Driver" });
        if (!kind.field("chargesName") && !kind.computedField("chargesName"))
            kind.computed.push_back({ "chargesName", FieldType::Text,
                "SELECT c.\"name\" FROM \"rec_charges_codes\" c WHERE c.id = {chargesCodeId}"
                " AND c.tenant_id = {tenant_id}",
                "Charges code" });
    }
}

} // namespace localserver
