#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;

// The customer record beyond the generic paths, under "/api/app/":
//   GET  customers/users | customers/groups   the active staff users and the
//        customer groups, [{id, name}] by name (the sales representatives and
//        groups a customer may have)
//   GET  customers/<id>[?extraData=true]      the document with "users" and
//        "customerGroups" [{id, name}] and, asked for, "extraData"
//        {cBalance, totalBalance}
//   POST customers | PUT (PATCH) customers/<id>   CustomerAdd, CustomerEdit;
//        a blank "name", a billing method, billing type or payment terms that
//        is no key name, or a credit rating other than A B C D N F I or empty
//        is 400 {"message"} (a value sent back unchanged is not checked
//        again); "users" and "customerGroups" [{id}] must name the company's
//        staff users and customer groups (400); "blacklisted" needs
//        CustomerBlacklist and "creditLimit" CustomerEditCreditLimit (403,
//        nothing stored); "balance" and "totalBalance" are the service's own
//        and ignored; keys left out keep their values. The checks of the
//        record are its rules' (CustomerKindRules), on every road.
//   POST customers/<id>/contacts | PUT, DELETE .../contacts/<c>   CustomerEdit;
//        a name is required; "customerId" is the path's (another one 400);
//        the "id" of a created contact's body is ignored
class CustomerRoutes
{
public:
    static constexpr int addRight = 22;
    static constexpr int editRight = 23;
    static constexpr int creditLimitRight = 190;
    static constexpr int blacklistRight = 216;
    // What a user without the right to a customer's field is told.
    static constexpr const char *refusedMessage = "You do not have permission to perform the action";

    CustomerRoutes(
        RecordStore &store, CompanyContext &companies, AccountStore &accounts, RecordRoutes &records)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_records(records)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // Throws HttpError 400 for a body the customer may not take; `stored`
    // is the record before the write ({} for a create).
    static void check(const nlohmann::json &body, const nlohmann::json &stored);

private:
    bool customers(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool contacts(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool hasRight(const Session &session, int right) const;
    void require(const Session &session, int right) const;

    nlohmann::json choices(const ListScope &scope, bool activeOnly);
    nlohmann::json document(const RecordTarget &target, std::int64_t id, const httplib::Request &req);
    // The record with its reps, groups and, asked for, its balances.
    nlohmann::json withChoices(const ListScope &scope, nlohmann::json document, bool extraData);
    void save(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    // The ids of a [{id}] list, each checked against the kind; 400 otherwise.
    nlohmann::json idsOf(const ListScope &scope, const nlohmann::json &listed, const std::string &member);
    ListScope scopeOf(const std::string &tenantId, const std::string &path) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
};

} // namespace localserver
