#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace localserver {

// The export rows of the documents a QuickBooks export sends: an order as an
// invoice, with its bill-to customer's link and terms, its driver's type, its
// addresses and its accessorial charges. "qbListId" is added by the caller.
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

private:
    nlohmann::json record(const char *path, std::int64_t id) const;
    std::string place(std::int64_t locationId) const;
    nlohmann::json charges(std::int64_t orderId) const;

    RecordStore &m_store;
    const ListContext &m_context;
    std::string m_tenant;
    LinkOf m_linkOf;
};

} // namespace localserver
