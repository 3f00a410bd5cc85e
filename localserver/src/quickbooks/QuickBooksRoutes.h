#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

class AccountStore;
class QboStandIn;

// The service's QuickBooks paths, under "/api/app/"; all of them need the
// QuickBooks right (63; 403 without it):
//   GET  quickbooks-providers/<id>/token[?refresh=true]   {"token", "realmId"}
//        of the provider's QuickBooks Online company: the stored token, even
//        an expired one, or with refresh a new one that voids the old; 409
//        while the provider is not signed in
//   POST quickbooks {"itemType", "itemId", "companyId", "qbListId"}   links a
//        record: one link per type, item and company, a second replaces the
//        first
//   POST quickbooks/remove-item {"itemType", "itemId", "companyId"}   removes
//        that link (404 without one)
//   GET  quickbooks/<kind>-export/<company>?ids=..  (or POST {"ids"})   the
//        export rows of customers, vendors, carriers, drivers and staff, in
//        the order asked, each with the company's "qbListId" ("" unlinked);
//        "invoices" gives one row per order (QuickBooksDocumentRows)
//   GET  quickbooks/<kind>/<company>   the records the QuickBooks page offers
//        (QuickBooksItemLists)
//   POST quickbooks/update-history/<order>   writes the order's history
//        entry "QB"
//   POST quickbooks/work-order-update-invoice-number/<id> {"invoiceNumber"}
//        stores the number QuickBooks gave the work order's invoice
// "itemType" is the key name of the item type ("CUSTOMER") or its number.
class QuickBooksRoutes
{
public:
    static constexpr int quickBooksRight = 63;

    QuickBooksRoutes(
        RecordStore &store, CompanyContext &companies, const AccountStore &accounts, QboStandIn &qbo)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_qbo(qbo)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // The item type a key name or number names; nullopt for neither.
    static std::optional<std::int64_t> itemTypeOf(const nlohmann::json &value);
    // The realm id of a provider record: its own, else one made from its id.
    static std::string realmOf(const nlohmann::json &provider, std::int64_t id);

private:
    void requireRight(const Session &session) const;
    void token(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    void storeLink(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void removeLink(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void updateWorkOrderNumber(const RecordTarget &target, std::int64_t workOrderId,
        const httplib::Request &req, httplib::Response &res);
    void updateHistory(
        const Session &session, const RecordTarget &target, std::int64_t orderId, httplib::Response &res);
    void exportRows(const RecordTarget &target, const std::string &kind, std::int64_t company,
        const httplib::Request &req, httplib::Response &res);
    // The link record of a type, item and company: its id and "qbListId".
    std::optional<std::pair<std::int64_t, std::string>> link(
        const ListScope &links, std::int64_t type, std::int64_t item, std::int64_t company);

    RecordStore &m_store;
    CompanyContext &m_companies;
    const AccountStore &m_accounts;
    QboStandIn &m_qbo;
};

} // namespace localserver
