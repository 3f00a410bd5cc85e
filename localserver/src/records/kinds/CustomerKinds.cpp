#include "records/kinds/Kinds.h"

namespace localserver {
namespace {

// The statuses of an order whose invoice is still open: billed and not yet
// paid in full (a Completed or Paid order is paid, a Void one billed to nobody).
constexpr const char *customerOpenOrders = "'Invoiced', 'PartiallyPaid'";

} // namespace

// A bill-to customer: profile, billing data (mirroring the profile while
// "billingActive" is off), billing method, type and payment terms by key
// name, credit data and flags. "salesUserIds" keeps the sales
// representatives (ids of staff users) and "groupIds" the customer groups;
// the document answers them as "users" and "customerGroups" [{id, name}],
// and "groups" holds the group names for the list. "balance" and
// "totalBalance" are counted from the customer's open orders (customerOpenOrders).
RecordKind customersKind()
{
    RecordKind customers;
    customers.path = "customers";
    customers.fields = { indexed(required(text("name", "Name"))), text("companyName", "Company name"),
        text("code", "Code"), text("address", "Address"), text("city", "City"),
        indexed(text("state", "State")), text("zip", "ZIP"), text("country", "Country"),
        text("mcNumber", "MC number"), text("dotNumber", "DOT number"), text("phoneNumber", "Phone"),
        text("faxNumber", "Fax"), text("email", "E-mail"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        withDefault(field("billingActive", FieldType::Bool, "Own billing information"), false),
        text("billingAddress", "Billing address"), text("billingCity", "Billing city"),
        text("billingState", "Billing state"), text("billingZip", "Billing ZIP"),
        text("billingCountry", "Billing country"), text("billingEmail", "Billing e-mail"),
        text("billingPhoneNumber", "Billing phone"), text("billingFaxNumber", "Billing fax"),
        withDefault(text("billingMethod", "Billing method"), "None"),
        withDefault(text("billingType", "Billing type"), "Factoring"),
        withDefault(text("paymentTerms", "Payment terms"), "None"),
        text("wexCapitalRefNo", "WEX Capital ref #"), withDefault(text("creditRating", "Credit rating"), ""),
        field("creditCheckDate", FieldType::Date, "Credit check"),
        withDefault(field("creditLimit", FieldType::Number, "Credit limit"), 0), text("comments", "Comments"),
        withDefault(field("blacklisted", FieldType::Bool, "Blacklisted"), false),
        withDefault(field("mailOnly", FieldType::Bool, "Mail only"), false),
        withDefault(field("fourkitesUpdates", FieldType::Bool, "FourKites updates"), false),
        field("salesUserIds", FieldType::Json, "Sales users"), field("groupIds", FieldType::Json, "Groups"),
        text("groups", "Groups") };
    // What the customer owes on its open orders: the orders billed to it
    // that are invoiced and not yet paid in full. The balance counts their
    // rates, the total balance their totals (rate and accessorials).
    const auto openOrders = [](const char *sum) {
        return std::string("SELECT COALESCE(ROUND(SUM(") + sum
            + "), 2), 0) FROM \"rec_orders\" o WHERE o.tenant_id = {tenant_id} AND o.\"customerId\" = {id} "
              "AND o.\"status\" IN ("
            + customerOpenOrders + ")";
    };
    customers.computed = { { "balance", FieldType::Number, openOrders("COALESCE(o.\"rate\", 0)"), "Balance" },
        { "totalBalance", FieldType::Number, openOrders("COALESCE(o.\"orderTotal\", o.\"rate\", 0)"),
            "Total balance" } };
    // Demo records and older clients write the phone number as "phone".
    customers.aliases = { { "phone", "phoneNumber" } };
    // The customer's page (its sales users and groups as the route takes
    // them), the customers' import and QuickBooks' import; the balances and
    // the groups' names are the service's.
    declareWritable(customers,
        { "name", "companyName", "code", "address", "city", "state", "zip", "country", "mcNumber",
            "dotNumber", "phoneNumber", "faxNumber", "email", "active", "billingActive", "billingAddress",
            "billingCity", "billingState", "billingZip", "billingCountry", "billingEmail",
            "billingPhoneNumber", "billingFaxNumber", "billingMethod", "billingType", "paymentTerms",
            "wexCapitalRefNo", "creditRating", "creditCheckDate", "creditLimit", "comments", "blacklisted",
            "mailOnly", "fourkitesUpdates", "salesUserIds", "groupIds" });
    customers.relations = { { "orders", "orders", "customerId", true } };
    // The page's lists of its sales users and groups.
    customers.readEmbeds = { { "users", "salesUserIds" }, { "customerGroups", "groupIds" } };
    customers.counters
        = { { "orders", "orders", "customerId" }, { "files", "files", "" }, { "contacts", "contacts", "" } };
    customers.hints = { { HintSpec::Kind::Color, {}, { { "active", { { "$eq", false } } } }, "#9e9e9e" },
        { HintSpec::Kind::ToolTip, {}, { { "active", { { "$eq", false } } } }, "Inactive customer" } };
    customers.defaultSort = { "name||ASC" };
    customers.attachments = true;
    customers.children = { "contacts" };
    return customers;
}

// A contact person of a customer, under "customers/<id>/contacts".
RecordKind customerContactsKind()
{
    RecordKind contacts;
    contacts.path = "contacts";
    contacts.owned = true;
    contacts.fields = { required(text("name", "Name")), text("title", "Title"), text("phone", "Phone"),
        text("fax", "Fax"), text("email", "E-mail"), text("comments", "Notes"),
        withDefault(field("billing", FieldType::Bool, "Billing contact"), false),
        field("customerId", FieldType::Integer, "Customer") };
    // The contact's form, which names its customer (the kind's rules hold it
    // to the path's).
    declareWritable(
        contacts, { "name", "title", "phone", "fax", "email", "comments", "billing", "customerId" });
    contacts.defaultSort = { "id||DESC" };
    return contacts;
}

} // namespace localserver
