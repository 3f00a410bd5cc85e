/*
 * Turns stored orders, parts, services, stock orders, work orders and settlements into JSON rows
 * for QuickBooks, adding the list ids that m_linkOf gives for the records and accounts they name.
 * The caller hands in the main record; related records are read here by id, and lines, charges and
 * codes by a query sorted by id. Missing texts become empty and missing numbers 0, and an id of 0
 * means no record, for which no link is asked. Account links come from the provider, the charge or
 * the tenant's settings, depending on the row.
 */
#include "quickbooks/QuickBooksDocumentRows.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordId.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "settlements/SettlementBalance.h"
#include "settlements/SettlementPayTo.h"
#include "util/TimeZone.h"

#include <cmath>

namespace localserver {
namespace {

// These numbers tell m_linkOf which kind of record an id belongs to, so each has to go with ids of
// its own kind.
constexpr std::int64_t quickBooksDocumentRowsCustomerItem = 2;
constexpr std::int64_t quickBooksDocumentRowsAccountItem = 5;
constexpr std::int64_t quickBooksDocumentRowsCarrierItem = 7;
constexpr std::int64_t partItem = 8;
constexpr std::int64_t quickBooksDocumentRowsServiceItem = 9;
constexpr std::int64_t quickBooksDocumentRowsVendorItem = 13;

// The driver types by number, as the client numbers them.
int typeNumber(const std::string &key)
{
    // The match is exact, and an empty or other type gives 0. The settlement row sends the number
    // as Type and picks its accounts by 2 and 3.
    return key == "Company" ? 1 : key == "Owner" ? 2 : key == "Lease" ? 3 : 0;
}

// Numbers and booleans come out as their JSON text, so a zip stored as the number 89501 still
// gives "89501". Missing and null both give an empty text, which callers test to fall back on
// another field.
std::string quickBooksDocumentRowsText(const nlohmann::json &record, const char *key)
{
    const auto it = record.find(key);
    if (it == record.end() || it->is_null())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    return it->dump();
}

// A missing key gives 0, the same value the callers take for no record.
std::int64_t quickBooksDocumentRowsKey(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it == record.end() ? 0 : recordid::ofValue(*it);
}

// A number stored as text counts as 0 here, since nothing is converted.
double quickBooksDocumentRowsNumber(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    if (it == record.end() || !it->is_number())
        return 0;
    return it->get<double>();
}

// The company's day of the first of the keys that is set.
std::string quickBooksDocumentRowsDateOf(
    const nlohmann::json &record, std::initializer_list<const char *> keys, const std::string &zone)
{
    // The order of the keys is their rank: an order with realDeliveryDateTo never gets as far as
    // deliveredAt. The cut keeps at most ten characters, the length of a day like 2024-05-01.
    for (const char *name : keys) {
        const std::string value = quickBooksDocumentRowsText(record, name);
        if (!value.empty())
            return TimeZone::dayOf(value, zone).substr(0, 10);
    }
    return {};
}

} // namespace

// An id of 0 and a record that is not found both give an empty object, so callers can read fields
// from the result without a check and get empty texts and zeros. The difference between the two
// cases is lost.
nlohmann::json QuickBooksDocumentRows::record(const char *path, std::int64_t id) const
{
    if (!id)
        return nlohmann::json::object();
    // The empty owner and 0 mean that the record is looked up in its kind directly, not under an
    // owning record as the charges of an order are.
    const ListScope scope { m_store.kinds().find(path), m_tenant, {}, 0 };
    const auto found = m_store.read(scope, id, m_context);
    return found ? *found : nlohmann::json::object();
}

// Joins the parts that are set, with the zip after a space: "Dock 4", no address, "Reno", "NV" and
// "89501" give "Dock 4, Reno, NV 89501". An id of 0 gives an empty text.
std::string QuickBooksDocumentRows::place(std::int64_t locationId) const
{
    const nlohmann::json location = record("locations", locationId);
    std::string out;
    for (const char *part : { "name", "address", "city", "state" }) {
        const std::string value = quickBooksDocumentRowsText(location, part);
        if (!value.empty())
            out += (out.empty() ? "" : ", ") + value;
    }
    const std::string zip = quickBooksDocumentRowsText(location, "zip");
    return zip.empty() ? out : out + " " + zip;
}

nlohmann::json QuickBooksDocumentRows::charges(std::int64_t orderId) const
{
    const RecordKind *orders = m_store.kinds().find("orders");
    nlohmann::json list = nlohmann::json::array();
    if (!orders)
        return list;
    // Charges are a kind owned by orders, so the scope names the owner's path and id. The check
    // for orders must come first, as findOwned is given the kind by reference.
    const ListScope scope { m_store.kinds().findOwned(*orders, "charges"), m_tenant, "orders", orderId };
    if (!scope.kind)
        return list;
    ListRequest request;
    request.fields = { "id", "quantity", "rate", "description", "comments", "customerCharge" };
    request.skipCount = true;
    request.sort = { SortTerm { "id", false } };
    // A charge without customerCharge counts as the customer's, because the default is true; only
    // a stored false drops it.
    for (const nlohmann::json &row : queryRows(m_store, scope, request, m_context)) {
        // A charge the driver alone is paid for is no part of the invoice.
        if (row.value("customerCharge", nlohmann::json(true)) == nlohmann::json(false))
            continue;
        // Read with the helper for ids, so the quantity is a whole number here, while stock and
        // work order lines read theirs as a double.
        const std::int64_t quantity = quickBooksDocumentRowsKey(row, "quantity");
        const double rate = quickBooksDocumentRowsNumber(row, "rate");
        std::string comments = quickBooksDocumentRowsText(row, "comments");
        if (comments.empty())
            comments = quickBooksDocumentRowsText(row, "description");
        // The total is rounded to cents but the rate goes out as stored: 10.333 times 3 is 30.999,
        // sent as 31.
        list.push_back(
            { { "id", quickBooksDocumentRowsKey(row, "id") }, { "quantity", quantity }, { "rate", rate },
                { "total", std::round(rate * double(quantity) * 100) / 100 }, { "comments", comments } });
    }
    return list;
}

// The order comes from the caller and has to be the one with this id, since the charges are read
// by id and everything else from the order.
nlohmann::json QuickBooksDocumentRows::invoice(std::int64_t id, const nlohmann::json &order) const
{
    const std::int64_t customerId = quickBooksDocumentRowsKey(order, "customerId");
    const nlohmann::json customer = record("customers", customerId);
    const nlohmann::json driver = record("drivers", quickBooksDocumentRowsKey(order, "driverId"));
    std::string driverType = quickBooksDocumentRowsText(driver, "type");
    // Stands both for an order without a driver and for a driver without a type.
    if (driverType.empty())
        driverType = "None";
    // The billing places are optional and go beside the real ones, not in their stead: without one
    // its id is 0 and its address empty, while pickupAddress and deliveryAddress are filled from
    // the order's own places.
    const std::int64_t billingPickup = quickBooksDocumentRowsKey(order, "billingPickupId");
    const std::int64_t billingDelivery = quickBooksDocumentRowsKey(order, "billingDeliveryId");
    // Braces holding only pairs that begin with a text make a JSON object; a single entry of
    // another shape would turn the whole into an array.
    return { { "id", id }, { "billCustomerId", customerId },
        { "customerQbListId",
            customerId ? m_linkOf(quickBooksDocumentRowsCustomerItem, customerId) : std::string() },
        { "driverType", driverType },
        { "qBInvoiceRefNumber", quickBooksDocumentRowsText(order, "invoiceNumber") },
        { "paymentTerms", quickBooksDocumentRowsText(customer, "paymentTerms") },
        { "invoiceDate",
            quickBooksDocumentRowsDateOf(
                order, { "invoiceDate", "qBInvoiceRefDate" }, m_context.codec.zone()) },
        { "realDeliveryDateTo",
            quickBooksDocumentRowsDateOf(order,
                { "realDeliveryDateTo", "realConsigneeDateTo", "deliveredAt" }, m_context.codec.zone()) },
        { "rate", quickBooksDocumentRowsNumber(order, "rate") }, { "billingPickupId", billingPickup },
        { "pickupAddress", place(quickBooksDocumentRowsKey(order, "pickupId")) },
        { "pickupAddressBilling", billingPickup ? place(billingPickup) : std::string() },
        { "billingDeliveryId", billingDelivery },
        { "deliveryAddress", place(quickBooksDocumentRowsKey(order, "deliveryLocationId")) },
        { "deliveryAddressBilling", billingDelivery ? place(billingDelivery) : std::string() },
        { "charges", charges(id) } };
}

// Finds the rows of a kind that point to one parent. In spite of its name, settlementField may be
// any such field: the stock and work order rows pass stockOrderId, workOrderId and
// workOrderServiceId. A scope without a kind gives no rows, so callers need not check that the
// kind was found.
std::vector<nlohmann::json> QuickBooksDocumentRows::rows(const ListScope &scope,
    const std::vector<std::string> &fields, const char *settlementField, std::int64_t settlementId) const
{
    if (!scope.kind)
        return {};
    ListRequest request;
    request.fields = fields;
    request.skipCount = true;
    request.sort = { SortTerm { "id", false } };
    request.search = nlohmann::json::object();
    // Builds a search such as {"workOrderId": {"$eq": 17}}; this filter alone ties the rows to
    // their parent where the scope has no owner.
    request.search[settlementField] = { { "$eq", settlementId } };
    return queryRows(m_store, scope, request, m_context);
}

// Takes JSON because accounts arrive both as provider values, which may be null, and as texts from
// setting. Without an account the link is empty.
std::string QuickBooksDocumentRows::accountLink(const nlohmann::json &accountId) const
{
    const std::int64_t id = recordid::ofValue(accountId);
    return id ? m_linkOf(quickBooksDocumentRowsAccountItem, id) : std::string();
}

// Serves the carrier, staff and driver charges alike. The caller gives the scope and the field
// that holds the settlement's id, as its spelling differs between the kinds. The provider and
// settlement are needed only to find an account for carried balances.
nlohmann::json QuickBooksDocumentRows::chargeRows(const ListScope &scope, const char *settlementField,
    std::int64_t settlementId, const nlohmann::json &settlement, const nlohmann::json &provider) const
{
    nlohmann::json list = nlohmann::json::array();
    std::vector<std::string> fields { "id", "rate", "type", "accountId" };
    // These fields are requested only where the kind has them. One that was not requested reads as
    // 0 below, which simply skips the step that uses it.
    for (const char *optional : { "chargesCodeId", "negativeSettlementId" })
        if (scope.kind && scope.kind->field(optional))
            fields.push_back(optional);
    for (const nlohmann::json &row : rows(scope, fields, settlementField, settlementId)) {
        // The account is sought in three steps, each only if the one before gave 0: the charge's
        // own, that of its charges code, and for a carried balance the one SettlementBalance
        // names. The last is wrapped in a small object so that the same helper can turn it into an
        // id.
        std::int64_t account = quickBooksDocumentRowsKey(row, "accountId");
        if (!account)
            account = quickBooksDocumentRowsKey(
                record("charges-codes", quickBooksDocumentRowsKey(row, "chargesCodeId")), "accountId");
        // A balance carried before its company named a pay-check account
        // (booked on none, and no page edits it) goes where it is booked now.
        if (!account && quickBooksDocumentRowsKey(row, "negativeSettlementId"))
            account = quickBooksDocumentRowsKey(
                { { "accountId",
                    SettlementBalance::accountOf(provider, settlement,
                        quickBooksDocumentRowsText(
                            record("drivers", quickBooksDocumentRowsKey(settlement, "driverId")),
                            "type")) } },
                "accountId");
        // The charge and account ids go out as texts. Without an account both account fields are
        // empty rather than "0".
        list.push_back({ { "id", std::to_string(quickBooksDocumentRowsKey(row, "id")) },
            { "rate", quickBooksDocumentRowsNumber(row, "rate") },
            { "type", quickBooksDocumentRowsText(row, "type") == "Deduction" ? 1 : 0 },
            { "accountId", account ? std::to_string(account) : std::string() },
            { "accountQbListId",
                account ? m_linkOf(quickBooksDocumentRowsAccountItem, account) : std::string() } });
    }
    return list;
}

// Looks up a named value in the config list kept in the tenant's settings. An entry of the given
// company wins over the shared one, whose companyId is 0 or missing. With 40 shared and 55 for
// company 3, company 3 gets 55 and company 4 gets 40.
std::string QuickBooksDocumentRows::setting(const std::string &name, std::int64_t company) const
{
    // Declared outside the block so that the text outlives it: the statement and then the lock are
    // released at the closing brace, and the parsing below does not hold up the database.
    std::string stored;
    {
        Database &db = m_store.database();
        auto guard = db.lock();
        auto read = db.prepare("SELECT settings FROM tenants WHERE id = ?1");
        read.bindAll(m_tenant);
        if (!read.step())
            return {};
        stored = read.text(0);
    }
    // With exceptions turned off, text that is no JSON gives a discarded value; that is no object,
    // so the setting comes out empty.
    const nlohmann::json settings = nlohmann::json::parse(stored, nullptr, false);
    const nlohmann::json config
        = settings.is_object() ? settings.value("config", nlohmann::json()) : nlohmann::json();
    if (!config.is_array())
        return {};
    std::string own, shared;
    // The whole list is walked, so of two entries for the same name and company the later one
    // counts.
    for (const nlohmann::json &entry : config) {
        if (!entry.is_object() || entry.value("name", std::string()) != name)
            continue;
        const std::int64_t of = quickBooksDocumentRowsKey(entry, "companyId");
        if (of == 0)
            shared = quickBooksDocumentRowsText(entry, "value");
        else if (of == company)
            own = quickBooksDocumentRowsText(entry, "value");
    }
    // A company entry with an empty value does not hide the shared one.
    return own.empty() ? shared : own;
}

// The accounts come from settings and not from the part itself, so parts of one company share
// them. Each call of setting reads and parses the tenant's settings again, three times per part.
nlohmann::json QuickBooksDocumentRows::part(
    std::int64_t id, const nlohmann::json &part, std::int64_t company) const
{
    return { { "id", id }, { "name", quickBooksDocumentRowsText(part, "name") },
        { "incomeAccountQBListId", accountLink(setting("ShopPartsIncomeAccount", company)) },
        { "expenseAccountQBListId", accountLink(setting("ShopPartsExpenseAccount", company)) },
        { "assetAccountQBListId", accountLink(setting("ShopPartsAssetAccount", company)) } };
}

// Works as part does, but with the income account alone.
nlohmann::json QuickBooksDocumentRows::service(
    std::int64_t id, const nlohmann::json &service, std::int64_t company) const
{
    return { { "id", id }, { "name", quickBooksDocumentRowsText(service, "name") },
        { "incomeAccountQBListId", accountLink(setting("ShopServicesIncomeAccount", company)) } };
}

nlohmann::json QuickBooksDocumentRows::stockOrder(std::int64_t id, const nlohmann::json &order) const
{
    const std::int64_t vendorId = quickBooksDocumentRowsKey(order, "vendorId");
    nlohmann::json parts = nlohmann::json::array();
    // The lines are a kind of their own without an owner in the scope; the stockOrderId filter
    // picks those of this order.
    const ListScope lines { m_store.kinds().find("stock-order-parts"), m_tenant, {}, 0 };
    for (const nlohmann::json &line :
        rows(lines, { "id", "partId", "quantity", "price" }, "stockOrderId", id)) {
        const std::int64_t partId = quickBooksDocumentRowsKey(line, "partId");
        const double price = quickBooksDocumentRowsNumber(line, "price");
        const double quantity = quickBooksDocumentRowsNumber(line, "quantity");
        // The price is rounded to cents before it is multiplied, so the amount agrees with a price
        // of two decimals: 0.333 times 3 gives 0.33 * 3 = 0.99, not 1. The price field itself goes
        // out unrounded.
        parts.push_back(
            { { "partId", partId }, { "qbListId", partId ? m_linkOf(partItem, partId) : std::string() },
                { "price", price }, { "quantity", quantity },
                { "amount", std::round(std::round(price * 100) / 100 * quantity * 100) / 100 } });
    }
    return { { "id", id }, { "vendorId", vendorId },
        { "companyQbListId",
            vendorId ? m_linkOf(quickBooksDocumentRowsVendorItem, vendorId) : std::string() },
        { "parts", parts } };
}

// Puts parts and services into one list of items, all parts first, each group by id. The amounts
// are sent as stored and not worked out from price and quantity.
nlohmann::json QuickBooksDocumentRows::workOrder(std::int64_t id, const nlohmann::json &order) const
{
    const std::int64_t customerId = quickBooksDocumentRowsKey(order, "customerId");
    nlohmann::json items = nlohmann::json::array();
    const ListScope parts { m_store.kinds().find("work-order-parts"), m_tenant, {}, 0 };
    for (const nlohmann::json &line :
        rows(parts, { "id", "partId", "quantity", "salePrice", "amount" }, "workOrderId", id)) {
        const std::int64_t partId = quickBooksDocumentRowsKey(line, "partId");
        // Parts are sold taxed, the work itself untaxed.
        items.push_back({ { "itemType", "Part" }, { "itemId", partId },
            { "qbListId", partId ? m_linkOf(partItem, partId) : std::string() }, { "taxable", true },
            { "salePrice", quickBooksDocumentRowsNumber(line, "salePrice") },
            { "quantity", quickBooksDocumentRowsNumber(line, "quantity") },
            { "amount", quickBooksDocumentRowsNumber(line, "amount") },
            { "description", quickBooksDocumentRowsText(record("parts", partId), "name") } });
    }
    // Ends up as the first mechanic's name found, going through the services by id and the
    // mechanics of each by id.
    std::string technician;
    const ListScope services { m_store.kinds().find("work-order-services"), m_tenant, {}, 0 };
    const ListScope mechanics { m_store.kinds().find("work-order-service-mechanics"), m_tenant, {}, 0 };
    for (const nlohmann::json &line : rows(services,
             { "id", "serviceId", "quantity", "salePrice", "amount", "description" }, "workOrderId", id)) {
        const std::int64_t serviceId = quickBooksDocumentRowsKey(line, "serviceId");
        // The line's own description goes first; the name of the service is read only if that is
        // empty.
        std::string description = quickBooksDocumentRowsText(line, "description");
        if (description.empty())
            description = quickBooksDocumentRowsText(record("services", serviceId), "name");
        items.push_back({ { "itemType", "Service" }, { "itemId", serviceId },
            { "qbListId",
                serviceId ? m_linkOf(quickBooksDocumentRowsServiceItem, serviceId) : std::string() },
            { "taxable", false }, { "salePrice", quickBooksDocumentRowsNumber(line, "salePrice") },
            { "quantity", quickBooksDocumentRowsNumber(line, "quantity") },
            { "amount", quickBooksDocumentRowsNumber(line, "amount") }, { "description", description } });
        // Once a name is found, later services no longer query their mechanics. A mechanic whose
        // user is not found or has no name is passed over for the next.
        if (technician.empty())
            for (const nlohmann::json &mechanic : rows(mechanics, { "id", "mechanicId" },
                     "workOrderServiceId", quickBooksDocumentRowsKey(line, "id"))) {
                technician = quickBooksDocumentRowsText(
                    record("users", quickBooksDocumentRowsKey(mechanic, "mechanicId")), "name");
                if (!technician.empty())
                    break;
            }
    }
    // The order counts as taxable only if the stored value is the JSON value true; a 1 or the text
    // "true" does not equal it.
    return { { "id", id }, { "customerId", customerId },
        { "customerQbListId",
            customerId ? m_linkOf(quickBooksDocumentRowsCustomerItem, customerId) : std::string() },
        { "truckUnitNumber",
            quickBooksDocumentRowsText(
                record("trucks", quickBooksDocumentRowsKey(order, "truckId")), "unitNumber") },
        { "trailerUnitNumber",
            quickBooksDocumentRowsText(
                record("trailers", quickBooksDocumentRowsKey(order, "trailerId")), "unitNumber") },
        { "technician", technician }, { "comments", quickBooksDocumentRowsText(order, "comments") },
        { "taxable", order.value("taxable", nlohmann::json(false)) == nlohmann::json(true) },
        { "invoiceNumber", quickBooksDocumentRowsText(order, "invoiceNumber") }, { "items", items } };
}

// Gives one of three shapes, tried in this order: carrier, staff user, driver. The first two
// return early, so a settlement with a carrierId gets no vendor fields, and one with neither id is
// treated as a driver's even if driverId is 0.
nlohmann::json QuickBooksDocumentRows::settlement(
    std::int64_t id, const nlohmann::json &settlement, const nlohmann::json &provider) const
{
    const std::int64_t carrierId = quickBooksDocumentRowsKey(settlement, "carrierId");
    // Keys are compared by exact case, so this spelling has to match the stored field.
    const std::int64_t userId = quickBooksDocumentRowsKey(settlement, "UserID");
    const std::int64_t driverId = quickBooksDocumentRowsKey(settlement, "driverId");
    const nlohmann::json driver = record("drivers", driverId);
    const std::string driverType = quickBooksDocumentRowsText(driver, "type");
    const int type = typeNumber(driverType);
    // The provider's account of a kind of money, by the driver's type.
    const auto account = [&](const std::string &kind) {
        // For type 3 and the kind "tolls" this tries tollsLeaseAccountId and then tollsAccountId;
        // company drivers and those without a known type go straight to the second. Null, an empty
        // text and 0 all count as not chosen, so clearing the special account brings back the
        // common one.
        const std::string variant = type == 3 ? "Lease" : type == 2 ? "Owner" : "";
        if (!variant.empty()) {
            const nlohmann::json chosen = provider.value(kind + variant + "AccountId", nlohmann::json());
            if (!chosen.is_null() && chosen != "" && chosen != 0)
                return chosen;
        }
        return provider.value(kind + "AccountId", nlohmann::json());
    };
    // A pay run written before pay checks were kept pays its total.
    const auto stored = settlement.find("paycheck");
    // A stored pay check of 0 is a number and stays 0; only a missing one or one that is no number
    // falls back on the total.
    const double paycheck = stored != settlement.end() && stored->is_number()
        ? stored->get<double>()
        : quickBooksDocumentRowsNumber(settlement, "total");
    // These fields are common to all three shapes; the branches below add their own.
    nlohmann::json row { { "id", id },
        { "date", quickBooksDocumentRowsDateOf(settlement, { "date" }, m_context.codec.zone()) },
        { "carrierId", carrierId }, { "userId", userId }, { "paycheck", paycheck } };
    const RecordKind *drivers = m_store.kinds().find("drivers");
    if (carrierId) {
        row["carrierQbListId"] = m_linkOf(quickBooksDocumentRowsCarrierItem, carrierId);
        row["paycheckAccountQbListId"] = accountLink(provider.value("paycheckAccountId", nlohmann::json()));
        // Carrier charges have no owner in the scope and are found by settlementId alone, while
        // those of users and drivers are also bound to their owner.
        const ListScope charges { m_store.kinds().find("carrier-charges"), m_tenant, {}, 0 };
        row["carrierCharges"] = chargeRows(charges, "settlementId", id, settlement, provider);
        return row;
    }
    // The bill goes to the vendor the settlement pays, as its page and its
    // NACHA file name it.
    const std::int64_t vendorId = settlementpayto::paidVendorOf(settlement);
    // Set before the staff branch, so that staff and driver rows both carry the vendor.
    row["vendorId"] = vendorId;
    row["vendorQbListId"] = vendorId ? m_linkOf(quickBooksDocumentRowsVendorItem, vendorId) : std::string();
    if (userId) {
        // The staff account has a field of its own and does not go through the choice by driver
        // type.
        row["paycheckAccountQbListId"]
            = accountLink(provider.value("paycheckAccountIdStaff", nlohmann::json()));
        const RecordKind *users = m_store.kinds().find("users");
        // If the users kind is not there, the scope has a null kind and chargeRows gives an empty
        // list.
        const ListScope charges { users ? m_store.kinds().findOwned(*users, "charges") : nullptr, m_tenant,
            "users", userId };
        row["userCharges"] = chargeRows(charges, "settlementID", id, settlement, provider);
        return row;
    }
    // Uses "None" for a missing type as the invoice does, while Type is then 0.
    row["driverType"] = driverType.empty() ? "None" : driverType;
    row["Type"] = type;
    row["paycheckAccountQbListId"] = accountLink(account("paycheck"));
    row["fuelCards"] = quickBooksDocumentRowsNumber(settlement, "fuelCards");
    row["fuelCardsAccountQbListId"] = accountLink(account("fuelCards"));
    row["tolls"] = quickBooksDocumentRowsNumber(settlement, "tolls");
    row["tollsAccountQbListId"] = accountLink(account("tolls"));
    row["moneyCodesAccountQbListId"] = accountLink(account("moneyCodes"));
    nlohmann::json codes = nlohmann::json::array();
    const ListScope expressCodes { m_store.kinds().find("express-codes"), m_tenant, {}, 0 };
    // The rate of a code is what was used plus its fee, so 100 used with a fee of 2.5 gives 102.5.
    // Both account texts are left empty on each code; the money codes account stands once on the
    // row.
    for (const nlohmann::json &code : rows(expressCodes, { "id", "amountUsed", "fee" }, "settlementId", id))
        codes.push_back({ { "id", std::to_string(quickBooksDocumentRowsKey(code, "id")) },
            { "rate",
                quickBooksDocumentRowsNumber(code, "amountUsed")
                    + quickBooksDocumentRowsNumber(code, "fee") },
            { "accountId", "" }, { "accountQbListId", "" } });
    row["expressCodes"] = codes;
    // The field is settlementID here and for staff, but settlementId for carrier charges and
    // express codes; with the wrong one the filter would not name the field these charges hold.
    const ListScope charges { drivers ? m_store.kinds().findOwned(*drivers, "charges") : nullptr, m_tenant,
        "drivers", driverId };
    row["driverCharges"] = chargeRows(charges, "settlementID", id, settlement, provider);
    return row;
}

} // namespace localserver
