#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;
class Clock;

// Express codes, tolls, accounts, maintenances and text messages beyond
// their generic paths, under "/api/app/":
//   GET  express-codes/providers[?invoicingCompanyId=<id>]  the active
//        providers (of that company) as a plain array
//   GET  express-codes/order-stops?orderId=<id>             [{id, name}]
//   POST express-codes  an EFS provider issues "code", "refNumber" and a
//        "fee"; a Relay code needs a "stopId" of its order (else 400)
//   GET  express-codes/<id>  "driver" with "extraData.hasOwner", "order"
//        with its status number; "driverGroups" as stored
//   POST express-codes/<id>/void    EFS codes, right 181 (else 403); a void
//        or settled code 409
//   POST express-codes/<id>/update  EFS: fills a missing code, "updatedAt"
//   POST|PUT tolls  (what a toll holds is its kind's rules, TollKindRules)
//   GET  tolls/<id>  "driver" with "deductTolls" and "extraData.hasOwner"
//   POST|PUT accounts  (what an account holds is its kind's rules, AccountKindRules)
//   GET  accounts/<id>?extraData=true  "extraData.qbListId" of its QuickBooks link
//   GET  maintenances/<id>  "driver.extraData.hasOwner", "extraData.countCharges"
//   GET  maintenances/<id>/driver-charges/list, maintenances/<id>/counters
//        (tabs "files" and "charges")
// (A driver's charge naming another driver's maintenance is refused by the
// charges' rules, DriverChargeKindRules.)
class AccountingRoutes
{
public:
    AccountingRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts,
        RecordRoutes &records, const Clock &clock)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_records(records)
        , m_clock(clock)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    bool expressCodes(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool tolls(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    bool accounts(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    bool maintenances(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void createExpressCode(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void providers(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void orderStops(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);

    std::optional<nlohmann::json> read(const std::string &path, const std::string &tenantId, std::int64_t id);
    // The record with the named relations the store knows (others dropped).
    nlohmann::json readWith(const RecordTarget &target, std::int64_t id, const httplib::Request &req);
    void addOwnerFlag(nlohmann::json &record, const std::string &tenantId);
    bool holds(const Session &session, int right) const;
    std::string now() const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
    const Clock &m_clock;
};

} // namespace localserver
