#include "quickbooks/QuickBooksDocumentRows.h"

#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

#include <cmath>

namespace localserver {
namespace {

constexpr std::int64_t customerItem = 2;

std::string text(const nlohmann::json &record, const char *key)
{
    const auto it = record.find(key);
    if (it == record.end() || it->is_null())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    return it->dump();
}

std::int64_t key(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    if (it == record.end())
        return 0;
    if (it->is_number_integer())
        return it->get<std::int64_t>();
    if (it->is_string())
        return RecordRoutes::parseId(it->get<std::string>());
    return 0;
}

double number(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    if (it == record.end() || !it->is_number())
        return 0;
    return it->get<double>();
}

// The date part of the first of the keys that is set.
std::string dateOf(const nlohmann::json &record, std::initializer_list<const char *> keys)
{
    for (const char *name : keys) {
        const std::string value = text(record, name);
        if (!value.empty())
            return value.substr(0, 10);
    }
    return {};
}

} // namespace

nlohmann::json QuickBooksDocumentRows::record(const char *path, std::int64_t id) const
{
    if (!id)
        return nlohmann::json::object();
    const ListScope scope { m_store.kinds().find(path), m_tenant, {}, 0 };
    const auto found = m_store.read(scope, id, m_context);
    return found ? *found : nlohmann::json::object();
}

std::string QuickBooksDocumentRows::place(std::int64_t locationId) const
{
    const nlohmann::json location = record("locations", locationId);
    std::string out;
    for (const char *part : { "name", "address", "city", "state" }) {
        const std::string value = text(location, part);
        if (!value.empty())
            out += (out.empty() ? "" : ", ") + value;
    }
    const std::string zip = text(location, "zip");
    return zip.empty() ? out : out + " " + zip;
}

nlohmann::json QuickBooksDocumentRows::charges(std::int64_t orderId) const
{
    const RecordKind *orders = m_store.kinds().find("orders");
    nlohmann::json list = nlohmann::json::array();
    if (!orders)
        return list;
    const ListScope scope { m_store.kinds().findOwned(*orders, "charges"), m_tenant, "orders", orderId };
    if (!scope.kind)
        return list;
    ListRequest request;
    request.fields = { "id", "quantity", "rate", "description", "comments", "customerCharge" };
    request.skipCount = true;
    request.sort = { SortTerm { "id", false } };
    for (const nlohmann::json &row : queryRows(m_store, scope, request, m_context)) {
        // A charge the driver alone is paid for is no part of the invoice.
        if (row.value("customerCharge", nlohmann::json(true)) == nlohmann::json(false))
            continue;
        const std::int64_t quantity = key(row, "quantity");
        const double rate = number(row, "rate");
        std::string comments = text(row, "comments");
        if (comments.empty())
            comments = text(row, "description");
        list.push_back({ { "id", key(row, "id") }, { "quantity", quantity }, { "rate", rate },
            { "total", std::round(rate * double(quantity) * 100) / 100 }, { "comments", comments } });
    }
    return list;
}

nlohmann::json QuickBooksDocumentRows::invoice(std::int64_t id, const nlohmann::json &order) const
{
    const std::int64_t customerId = key(order, "customerId");
    const nlohmann::json customer = record("customers", customerId);
    const nlohmann::json driver = record("drivers", key(order, "driverId"));
    std::string driverType = text(driver, "type");
    if (driverType.empty())
        driverType = "None";
    const std::int64_t billingPickup = key(order, "billingPickupId");
    const std::int64_t billingDelivery = key(order, "billingDeliveryId");
    return { { "id", id }, { "billCustomerId", customerId },
        { "customerQbListId", customerId ? m_linkOf(customerItem, customerId) : std::string() },
        { "driverType", driverType }, { "qBInvoiceRefNumber", text(order, "invoiceNumber") },
        { "paymentTerms", text(customer, "paymentTerms") },
        { "invoiceDate", dateOf(order, { "invoiceDate", "qBInvoiceRefDate" }) },
        { "realDeliveryDateTo", dateOf(order, { "realDeliveryDateTo", "realConsigneeDateTo", "deliveredAt" }) },
        { "rate", number(order, "rate") }, { "billingPickupId", billingPickup },
        { "pickupAddress", place(key(order, "pickupId")) },
        { "pickupAddressBilling", billingPickup ? place(billingPickup) : std::string() },
        { "billingDeliveryId", billingDelivery },
        { "deliveryAddress", place(key(order, "deliveryLocationId")) },
        { "deliveryAddressBilling", billingDelivery ? place(billingDelivery) : std::string() },
        { "charges", charges(id) } };
}

} // namespace localserver
