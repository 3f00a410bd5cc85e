#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;

// The carrier record and the records under it, under "/api/app/":
//   POST carriers | PUT (PATCH) carriers/<id> | DELETE carriers/<id>    CarrierEdit
//        (the values a carrier holds are its kind's rules, CarrierKindRules)
//   GET  carriers/<id>/counters[?tabs=...]  files, contacts, insurance,
//        charges, settlements, comments (the generic counters)
//   GET  carriers/<id>/{contacts|insurance|charges}/list | /<r>
//   POST carriers/<id>/{contacts|insurance|charges}, PUT | DELETE .../<r>
//        the records of "carrier-contacts", "carrier-insurance" and
//        "carrier-charges" of that carrier; "carrierId" comes from the path.
//        Contacts and insurance need CarrierEdit, charges CarrierEdit or
//        Settlements (403). What each holds is its kind's rules
//        (CarrierContactKindRules, CarrierInsuranceKindRules,
//        CarrierChargeKindRules)
//   GET  carriers/<id>/settlements/list       the carrier's settlements
//   DELETE settlements/<s>                    also frees the carrier charges
//        the settlement paid (the driver routes delete it)
// A refused body is 400 {"message"}.
class CarrierRoutes
{
public:
    static constexpr int carrierEditRight = 103;
    static constexpr int settlementsRight = 111;

    CarrierRoutes(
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

private:
    bool carrier(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool subRecord(const Session &session, const RecordTarget &target, std::int64_t carrierId,
        const httplib::Request &req, httplib::Response &res);
    void listOf(const RecordTarget &target, const std::string &kind, const std::string &key,
        std::int64_t carrierId, const httplib::Request &req, httplib::Response &res);
    bool hasRight(const Session &session, int right) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
};

} // namespace localserver
