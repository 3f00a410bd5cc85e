#include "records/kinds/Kinds.h"

namespace localserver {
namespace {

// A value of the signed-in account behind a staff user, read from the
// accounts store so that the login, type and rights exist once: the
// membership of the user's account in the record's own company.
std::string membershipValue(const std::string &column)
{
    return "SELECT " + column + " FROM memberships WHERE user_id = {accountId} AND tenant_id = {tenant_id}";
}

RecordKind usersKind()
{
    RecordKind users;
    users.path = "users";
    users.fields = { indexed(required(text("name", "Name"))), text("extention", "Extension"),
        text("phoneNumber", "Phone"), text("cellPhoneNumber", "Cell phone"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        withDefault(field("smsEnabled", FieldType::Bool, "SMS"), true),
        withDefault(field("emailEnabled", FieldType::Bool, "E-mail enabled"), true),
        text("comments", "Comments"), text("title", "Title"), guarded(text("ssn", "SSN")),
        field("birthDate", FieldType::Date, "Birth date"),
        field("terminationDate", FieldType::Date, "Termination date"),
        field("reviewDate", FieldType::Date, "Review date"), field("hireDate", FieldType::Date, "Hire date"),
        withDefault(field("flatPayment", FieldType::Number, "Flat payment"), 0),
        text("personalEmail", "Personal e-mail"),
        field("invoicingCompanyId", FieldType::Integer, "Invoicing company"), text("address", "Address"),
        text("city", "City"), text("state", "State"), text("country", "Country"), text("zip", "ZIP"),
        indexed(withDefault(field("systemUser", FieldType::Bool, "System user"), false)),
        withDefault(field("expressCodesLimit", FieldType::Number, "Express codes limit"), 1000),
        withDefault(text("gender", "Gender"), "Male"), withDefault(text("taxForm", "Tax form"), "None"),
        withDefault(text("paymentMethod", "Payment method"), "None"),
        withDefault(field("paymentValue", FieldType::Number, "Payment value"), 0),
        field("payToId", FieldType::Integer, "Pay to"),
        // The sign-in account of a system user (kept when it stops being one).
        internal(field("accountId", FieldType::Integer)) };
    // The staff member's page; the pay run's approval is the service's.
    declareWritable(users,
        { "name", "extention", "phoneNumber", "cellPhoneNumber", "active", "smsEnabled", "emailEnabled",
            "comments", "title", "ssn", "birthDate", "terminationDate", "reviewDate", "hireDate",
            "flatPayment", "personalEmail", "invoicingCompanyId", "address", "city", "state", "country",
            "zip", "systemUser", "expressCodesLimit", "gender", "taxForm", "paymentMethod", "paymentValue",
            "payToId" });
    users.computed = {
        { "email", FieldType::Text, "SELECT email FROM users WHERE id = {accountId}", "E-mail" },
        // The user id a system user signs in with (what chat members are);
        // null for a staff user without a sign-in.
        { "userId", FieldType::Integer, "SELECT id FROM users WHERE id = {accountId}", "User id" },
        { "type", FieldType::Text,
            "SELECT CASE COALESCE((" + membershipValue("user_type")
                + "), 0) WHEN 1 THEN 'Dispatcher' WHEN 2 THEN 'Safety' WHEN 3 THEN 'Accounting' "
                  "WHEN 4 THEN 'Administrator' WHEN 5 THEN 'Trial' WHEN 6 THEN 'ShopUser' "
                  "WHEN 7 THEN 'Manager' WHEN 8 THEN 'DataEntry' ELSE 'None' END",
            "Type" },
        { "rights", FieldType::Text, "COALESCE((" + membershipValue("rights") + "), '')", "Rights" },
        { "connectDate", FieldType::Text, membershipValue("connect_date"), "Last connection" },
        { "clientVersion", FieldType::Text, membershipValue("client_version"), "Client version" },
        { "ipAddress", FieldType::Text, membershipValue("ip_address"), "IP address" },
        // The names the users list shows for its two relations.
        { "invoicingCompanyName", FieldType::Text, "{invoicingCompany.name}", "Invoicing company" },
        { "payToName", FieldType::Text, "{payTo.name}", "Pay to" },
    };
    users.relations
        = { { "invoicingCompany", "companies", "invoicingCompanyId" }, { "payTo", "vendors", "payToId" } };
    users.counters = { { "charges", "charges", "" }, { "recurringCharges", "recurring-charges", "" },
        { "settlements", "settlements", "UserID" } };
    users.children = { "charges", "recurring-charges" };
    users.defaultSort = { "name||ASC" };
    return users;
}

RecordKind chargesKind()
{
    RecordKind charges;
    charges.path = "charges";
    charges.owned = true;
    charges.fields = { withDefault(text("type", "Type"), "Deduction"),
        indexed(field("recurringChargeId", FieldType::Integer, "Recurring charge")),
        field("orderId", FieldType::Integer, "Order"),
        indexed(required(field("date", FieldType::Date, "Date"))),
        withDefault(field("rate", FieldType::Number, "Rate"), 0),
        text("invoicingCompanyName", "Invoicing company"), text("expenseAccountName", "Expense account"),
        text("description", "Description"),
        // An order's accessorial charges share the kind: billed to the
        // customer, paid to or deducted from its drivers.
        field("quantity", FieldType::Integer, "Quantity"),
        field("customerCharge", FieldType::Bool, "Charge to customer"),
        field("driverEarnings", FieldType::Number, "Pay to driver"),
        field("driverDeduction", FieldType::Number, "Deduct from driver"),
        field("coDriverEarnings", FieldType::Number, "Pay to co-driver"),
        field("coDriverDeduction", FieldType::Number, "Deduct from co-driver"), text("comments", "Notes"),
        // The drivers' parts of an order's charge (records of "driver-charges").
        field("driverChargeId", FieldType::Integer), field("coDriverChargeId", FieldType::Integer) };
    // The charge forms of drivers, trucks, trailers, staff members and
    // orders. The recurring charge that booked a charge, the drivers' parts
    // of an order's charge, the settlement that paid it (or carries its
    // negative rest), the pay run's marks, who entered it and the names lists
    // show are the service's.
    declareWritable(charges,
        { "type", "orderId", "date", "rate", "description", "quantity", "customerCharge", "driverEarnings",
            "driverDeduction", "coDriverEarnings", "coDriverDeduction", "comments", "mileage", "accountId",
            "chargesCodeId", "subtype", "driverId", "truckId", "claimId", "maintenanceId", "companyId",
            "vendorId", "ownerCharge", "driverGroups" });
    charges.computed
        = { { "total", FieldType::Number, "COALESCE({rate}, 0) * COALESCE({quantity}, 1)", "Total" } };
    charges.defaultSort = { "date||DESC" };
    return charges;
}

RecordKind recurringChargesKind()
{
    RecordKind recurring;
    recurring.path = "recurring-charges";
    recurring.owned = true;
    recurring.fields = { withDefault(text("type", "Type"), "Deduction"),
        required(field("dateFrom", FieldType::Date, "Start date")),
        field("dateTo", FieldType::Date, "End date"),
        withDefault(field("rate", FieldType::Number, "Rate"), 0),
        text("invoicingCompanyName", "Invoicing company"), text("expenseAccountName", "Expense account"),
        withDefault(text("recurring", "Frequency"), "Weekly"),
        withDefault(text("deductionDay", "Charge day"), "Monday"), text("description", "Description") };
    // The recurring charge forms; its balances, who entered it and the names
    // lists show are the service's.
    declareWritable(recurring,
        { "type", "dateFrom", "dateTo", "rate", "recurring", "deductionDay", "description", "date",
            "collectDataFrom", "subtype", "recurringChargeDay", "driverId", "truckId", "reeferTrailerId",
            "accountId", "companyId", "chargesCodeId", "vendorId", "countLimit", "rateLimit", "fixedCharge",
            "ratePerMile", "ownerCharge", "showBalanceInSettlement", "pauseDuringPto" });
    recurring.defaultSort = { "dateFrom||DESC" };
    return recurring;
}

// Pay runs; "UserID" names the staff user paid.
RecordKind settlementsKind()
{
    RecordKind settlements;
    settlements.path = "settlements";
    settlements.fields = { indexed(field("UserID", FieldType::Integer, "User")),
        indexed(required(field("date", FieldType::Date, "Date"))),
        field("cutoffDate", FieldType::Date, "Cutoff date"),
        field("emailSentDate", FieldType::DateTime, "E-mail sent"),
        withDefault(field("total", FieldType::Number, "Total"), 0), text("companyName", "Company"),
        field("invoicingCompanyId", FieldType::Integer, "Invoicing company"),
        field("pairedSettlementId", FieldType::Integer, "Paired settlement"),
        field("payValueOwner", FieldType::Number, "Owner pay value") };
    // The settlement page changes its date, its driver groups and whom it
    // pays ("payToId", which names a vendor), and a staff member's paycheck
    // with the total that follows it (the settlement's rules refuse both on
    // any other settlement): every other figure, the run it came from, its
    // payee and what it holds are the pay run's, which posts it from the
    // items of an approved run, and its sent date, job and QuickBooks link
    // are the service's.
    declareWritable(settlements, { "date", "driverGroups", "vendorId", "paycheck", "total" });
    // The page names the vendor as "payToId": the same field, with its rights
    // on every door, read as the vendor's id.
    settlements.aliases = { { "payToId", "vendorId" } };
    // The page reads the staff user paid as "userId" too: sent back as read,
    // the same user is no change.
    settlements.aliases.push_back({ "userId", "UserID" });
    settlements.computed = { { "payToId", FieldType::Integer, "CAST({vendorId} AS INTEGER)", "Pay to" } };
    settlements.serviceWrites = "its items are corrected on the settlement's page";
    settlements.defaultSort = { "id||DESC" };
    return settlements;
}

// The movements a driver's or owner's settlement pays, as the settlement
// page lists them.
RecordKind settlementMovementsKind()
{
    RecordKind movements;
    movements.path = "settlement-movements";
    movements.fields = { indexed(required(field("settlementId", FieldType::Integer, "Settlement"))),
        field("driverId", FieldType::Integer, "Driver"), field("orderId", FieldType::Integer, "Order"),
        text("loadNumber", "Load number"), text("status", "Status"),
        text("invoicingCompany", "Invoicing company"), text("truck", "Truck"), text("type", "Type"),
        text("location", "Origin"), text("locationEnd", "Destination"),
        field("startDate", FieldType::Date, "Start date"), field("endDate", FieldType::Date, "End date"),
        field("rate", FieldType::Number, "Rate"), field("distance", FieldType::Number, "Distance"),
        field("payUnit", FieldType::Number, "Gross pay"), text("payMethodName", "Pay method"),
        field("paycheck", FieldType::Number, "Paycheck"),
        withDefault(field("secondDriver", FieldType::Bool, "Co-driver movement"), false) };
    // No page writes them: a settlement's post books them and the removal
    // of an item from the settlement takes them away.
    movements.serviceWrites = "a settlement's post and the correction of its items write them";
    movements.defaultSort = { "endDate||DESC", "id||DESC" };
    return movements;
}

// Whom the pay of a 1099 staff member goes to.
RecordKind vendorsKind()
{
    RecordKind vendors;
    vendors.path = "vendors";
    vendors.fields = { indexed(required(text("name", "Name"))),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)) };
    // The vendor's page (the rest with its profile, addVendorFields()).
    declareWritable(vendors, { "name", "active" });
    vendors.defaultSort = { "name||ASC" };
    return vendors;
}

} // namespace

std::vector<RecordKind> staffKinds()
{
    std::vector<RecordKind> kinds;
    kinds.push_back(usersKind());
    kinds.push_back(chargesKind());
    kinds.push_back(recurringChargesKind());
    kinds.push_back(settlementsKind());
    kinds.push_back(settlementMovementsKind());
    kinds.push_back(vendorsKind());
    return kinds;
}

} // namespace localserver
