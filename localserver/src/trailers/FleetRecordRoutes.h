#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;

// The small fleet records, checked before they are stored, under "/api/app/":
//   POST|PUT drivers/<id>/inventory[/<id>], trucks/<id>/inventory[/<id>]   (DriverEdit,
//       TruckEdit; DELETE too): a date, a name of up to 40 characters, a quantity
//       of 0 to 9,999,999, comments of up to 100
//   POST|PUT trucks/<id>/odometers[/<id>] (TruckEdit; DELETE too): a date-time, an
//       odometer of 0 or more, comments of up to 255
//   POST|PUT|DELETE transponders[/<id>] (TranspondersAdd, -Edit, -Delete): a number of
//       up to 16 of A-Z, 0-9, "." and "-", unique (409); a provider of the seven keys
// A refused body is 400 {"message"}; a create answers the stored record.
class FleetRecordRoutes
{
public:
    FleetRecordRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // Each throws HttpError 400 with the reason for a body it refuses.
    static void checkInventory(const nlohmann::json &body, bool creating);
    static void checkOdometer(const nlohmann::json &body, bool creating);
    static void checkTransponder(const nlohmann::json &body, bool creating);

private:
    bool ownedReading(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool transponders(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void store(const RecordTarget &target, std::int64_t id, nlohmann::json body, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
