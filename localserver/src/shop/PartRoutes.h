#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;

// The rights of the part catalogue before the generic record routes store a
// part, under "/api/app/" (rights PartView 137 to read a part, PartAdd 134,
// PartEdit 135, PartDelete 136; administrators hold them all, others get
// 403 {"message"}; the lists stay open to the order pages' part search):
//   POST parts | PUT (PATCH) parts/<id> | DELETE parts/<id>
//        the part's values are checked by its rules (PartRules) on every
//        road that writes one
//   GET    parts/<id>/cross-reference-parts[/list]   the linked parts {partId, partMake, partName,
//          partNumber, partBarcode, quantity}
//   POST   parts/<id>/cross-reference-parts {id, partId}   links the part "id" (400 for an unknown
//          part or the part itself, 409 when linked already); both parts list the link
//   DELETE parts/<id>/cross-reference-parts/<other>      404 unless linked
//   GET    warehouses/<part>/parts[/list]   the part's units per warehouse and serial number
//          {warehouseId, warehouseName, quantity, serialNumber}, as the stock sums count them
class PartRoutes
{
public:
    PartRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();
    void registerOn(Api &api); // before the record paths

private:
    void requireRight(const Session &session, int right, const char *what) const;
    // Who writes: a user's write runs the kinds' rules and is logged.
    ChangeAuthor author(const Session &session) const;
    ListScope scope(const Session &session, const char *path) const;
    nlohmann::json links(const Session &session, std::int64_t partId);
    nlohmann::json stock(const Session &session, std::int64_t partId);
    void requirePart(const Session &session, std::int64_t id);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
