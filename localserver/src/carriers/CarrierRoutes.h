#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;

// The carrier record and the records under it, under "/api/app/":
//   POST carriers | PUT (PATCH) carriers/<id> | DELETE carriers/<id>    CarrierEdit;
//        a blank "name", a "safetyRating" that is none of None,
//        Satisfactory, Conditional and Unsatisfactory, or a "daysToPay"
//        that is no whole number of 0 or more is refused (400)
//   GET  carriers/<id>/counters[?tabs=...]  files, contacts, insurance,
//        charges, settlements, comments (the generic counters)
//   GET  carriers/<id>/{contacts|insurance|charges}/list | /<r>
//   POST carriers/<id>/{contacts|insurance|charges}, PUT | DELETE .../<r>
//        the records of "carrier-contacts", "carrier-insurance" and
//        "carrier-charges" of that carrier; "carrierId" comes from the path.
//        Contacts and insurance need CarrierEdit, charges CarrierEdit or
//        Settlements (403). A contact needs a name; a primary contact makes
//        the carrier's other contacts not primary. A policy's "type" is
//        Cargo, Liability or CompanyWorkers. A charge's "type" is a key
//        (None, Deduction, Reimbursement, Earnings) or its number, answered
//        as the key; its account must belong to its "companyId" (400); a
//        charge in a settlement or a negative settlement is neither changed
//        nor deleted (409)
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

    // Each throws HttpError 400 with the reason for a body it refuses.
    static void checkCarrier(const nlohmann::json &body, bool creating);
    static void checkContact(const nlohmann::json &body, bool creating);
    static void checkInsurance(const nlohmann::json &body, bool creating);
    // Turns a charge's "type" number into its key.
    static void normaliseChargeType(nlohmann::json &body);

private:
    bool carrier(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool subRecord(const Session &session, const RecordTarget &target, std::int64_t carrierId,
        const httplib::Request &req, httplib::Response &res);
    void listOf(const RecordTarget &target, const std::string &kind, const std::string &key,
        std::int64_t carrierId, const httplib::Request &req, httplib::Response &res);
    void checkAccount(const RecordTarget &target, const nlohmann::json &charge);
    bool hasRight(const Session &session, int right) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
};

} // namespace localserver
