#pragma once

#include "records/RecordRoutes.h"
#include "shapes/BodyReading.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;

// The saved places of a company beyond the generic paths, under "/api/app/":
//   POST maps/geocode {address, city, state, zip, country}
//        one row echoing the five texts as sent, with "coordinate" {lat, lng}
//        of the zip in the company's ZIP list; without "coordinate" for a
//        zip the list does not know or knows no place of
//   POST locations | PUT (PATCH) locations/<id>   LocationAdd, LocationEdit;
//        "openHours" [{weekDay, openTime, closeTime}] replaces the stored
//        week (400 for another than a list of objects); "phone" is another
//        name of "phoneNumber". What a location, a day of its week and a
//        warehouse hold is the kinds' rules (LocationKindRules,
//        LocationOpenHoursKindRules, WarehouseKindRules)
// Every refusal answers {"message"} and stores nothing.
class LocationRoutes
{
public:
    static constexpr int addRight = 26;
    static constexpr int editRight = 27;

    LocationRoutes(
        RecordStore &store, CompanyContext &companies, AccountStore &accounts, RecordRoutes &records)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_records(records)
    { }

    void registerOn(Api &api);
    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    // Throws HttpError 400 unless `days` is a list of days (null: none).
    static void checkOpenHours(const nlohmann::json &days);

private:
    nlohmann::json geocode(const std::string &tenantId, const BodyReading &body);
    void saveLocation(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    bool hasRight(const Session &session, int right) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
};

} // namespace localserver
