#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class AccountStore;

// The chart-of-accounts export and the imports back from QuickBooks, under
// "/api/app/", with the QuickBooks right (63; 403 without it):
//   GET  quickbooks/accounts-export/<company>?ids=..  (or POST {"ids"})   one
//        row per account asked for, in that order: "id", "name",
//        "accountNumber", "accountType" (its QuickBooks type name),
//        "accountClass" (0 None, 1 Asset, 2 Equity, 3 Expense, 4 Liability,
//        5 Revenue), "subaccount", "parentListId" (the parent's link with the
//        company, "" while it has none), "active" and "qbListId"
//   POST quickbooks/<vendors|customers|accounts>-import/<company>/bulk?type=
//        New|Existing|All   a JSON array of records read from QuickBooks: a
//        row with an "id" changes that record, one without adds it (an
//        account to that company); each is checked as a save is (a
//        customer's "paymentTerms" comes as its number 0-4, an account's
//        "accountClass" as its number, its "parentListId" names the parent
//        by its link) and its "qbListId" becomes the record's link. The
//        answer is [{"errorMessages": [...]}], one text per refused row; a
//        body that is no array of objects, or another "type", gets 400.
class QuickBooksImportRoutes
{
public:
    QuickBooksImportRoutes(RecordStore &store, CompanyContext &companies, const AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    void requireRight(const Session &session) const;
    void accountRows(const RecordTarget &target, std::int64_t company, const httplib::Request &req,
        httplib::Response &res);
    void importRows(const RecordTarget &target, const std::string &kind, std::int64_t company,
        const httplib::Request &req, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    const AccountStore &m_accounts;
};

} // namespace localserver
