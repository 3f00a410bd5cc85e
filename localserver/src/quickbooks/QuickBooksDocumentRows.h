#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace localserver {

// The export rows of the documents a QuickBooks export sends; "qbListId" is
// added by the caller:
// - an order as an invoice, with its bill-to customer's link and terms, its
//   driver's type, its addresses and its accessorial charges;
// - a settlement as a bill: its payee (carrier, or the vendor a driver or
//   user is paid to) and their links, its amounts, its express codes and
//   charges, and the links of the accounts the company's QuickBooks
//   connection names for each kind of money, by driver type.
class QuickBooksDocumentRows
{
public:
    // The QuickBooks Id a record of an item type is linked to with the
    // export's company; empty when it is not linked.
    using LinkOf = std::function<std::string(std::int64_t itemType, std::int64_t itemId)>;

    QuickBooksDocumentRows(RecordStore &store, const ListContext &context, std::string tenant, LinkOf linkOf)
        : m_store(store)
        , m_context(context)
        , m_tenant(std::move(tenant))
        , m_linkOf(std::move(linkOf))
    { }

    nlohmann::json invoice(std::int64_t id, const nlohmann::json &order) const;
    // A shop part as an inventory item, a shop service as a service item, on
    // the accounts of the company's shop settings.
    nlohmann::json part(std::int64_t id, const nlohmann::json &part, std::int64_t company) const;
    nlohmann::json service(std::int64_t id, const nlohmann::json &service, std::int64_t company) const;
    // A stock order as a purchase order from its vendor, with its part lines.
    nlohmann::json stockOrder(std::int64_t id, const nlohmann::json &order) const;
    // A work order as an invoice to its customer: its unit, mechanic and
    // comments, and its part and service lines.
    nlohmann::json workOrder(std::int64_t id, const nlohmann::json &order) const;
    // `provider` is the company's QuickBooks provider record.
    nlohmann::json settlement(
        std::int64_t id, const nlohmann::json &settlement, const nlohmann::json &provider) const;

private:
    nlohmann::json record(const char *path, std::int64_t id) const;
    std::string place(std::int64_t locationId) const;
    nlohmann::json charges(std::int64_t orderId) const;
    std::vector<nlohmann::json> rows(const ListScope &scope, const std::vector<std::string> &fields,
        const char *settlementField, std::int64_t settlementId) const;
    std::string accountLink(const nlohmann::json &accountId) const;
    // A setting of the company, else the tenant's; empty when neither has it.
    std::string setting(const std::string &name, std::int64_t company) const;
    // The charge lines of a settlement's bill; a carried balance that names
    // no account takes the one its settlement's pay check is booked on.
    nlohmann::json chargeRows(const ListScope &scope, const char *settlementField, std::int64_t settlementId,
        const nlohmann::json &settlement, const nlohmann::json &provider) const;

    RecordStore &m_store;
    const ListContext &m_context;
    std::string m_tenant;
    LinkOf m_linkOf;
};

} // namespace localserver
