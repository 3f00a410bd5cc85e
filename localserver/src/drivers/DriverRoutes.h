#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

class AccountStore;

// The driver document and the paths of a driver's page:
//   GET    drivers/<id>[?relations=...&extraData=true]  the document with
//          "truck" {id, unitNumber, dispatcherId, trailer {id, unitNumber}},
//          "coordinator" {id, name}, "driverGroups" [{id, name}] and, asked
//          for, "extraData" {hasOwner, and the dates found in the driver's
//          files: cdlDateExpFromDocs, medicalCardExpDateFromDocs (latest
//          expiration), annual and pre-employment MVR, CQ and drug test dates
//          (latest issue date)}; without DriverFinancialDataView no "ssn" and
//          no "taxForm"
//   POST   drivers | PUT (PATCH) drivers/<id>       DriverAdd, DriverEdit;
//          enumerations by key name and licence codes are checked (400), a
//          free "id" of the body is taken (409 when used), financial keys
//          need DriverFinancialDataView and DriverFinancialDataEdit (403,
//          nothing stored); "fuelCards" and "transponders" [{id}] go to the
//          driver and the others of the driver are freed; "dispatcherId"
//          also becomes the coordinator of the driver's truck
//   DELETE drivers/<id>                              DriverDelete
//   GET    drivers/<id>/charges/totals               {totalEscrow, totalAdvance}
//   GET    drivers/<id>/active-recurring-charges-count  {count}
//   POST   drivers/<id>/recurring-charges/deactivate    ends them today
//   GET    drivers/<id>/<tab>/list                   the driver's records of
//          money-codes, fuel-card-transactions, tolls, tickets, claims,
//          accidents, inspections, settlements; for pto, charges and
//          recurring-charges, kept under the driver, a condition on
//          "DriverID" is taken by the path
//   POST | DELETE drivers/<id>/<tab>/<r>             links and unlinks one of
//          tolls, tickets, claims, accidents, inspections,
//          fuel-card-transactions (DriverEdit; another driver's record: 404)
//   DELETE fuel-card-transactions/<t>/driver         unlinks the transaction
//   DELETE settlements/<s>                           SettlementDelete; the
//          charges it paid are freed
class DriverRoutes
{
public:
    DriverRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts, RecordRoutes &records)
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
    bool handle(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool handleTab(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    bool hasRight(const Session &session, int right) const;
    void require(const Session &session, int right) const;

    nlohmann::json document(
        const Session &session, const RecordTarget &target, std::int64_t id, const httplib::Request &req);
    void addExtraData(const RecordTarget &target, std::int64_t id, nlohmann::json &record);
    void save(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    void assign(const RecordTarget &target, const std::string &path, std::int64_t driverId,
        const nlohmann::json &listed);
    void sendTotals(const RecordTarget &target, std::int64_t id, httplib::Response &res);
    void removeSettlement(
        const Session &session, const RecordTarget &target, std::int64_t id, httplib::Response &res);
    std::vector<nlohmann::json> activeRecurringCharges(const RecordTarget &target, std::int64_t id);
    void link(const RecordTarget &target, const std::string &kind, std::int64_t id, std::int64_t recordId,
        bool on, httplib::Response &res);

    ListScope scopeOf(const RecordTarget &target, const std::string &path) const;
    ListScope ownedScope(const RecordTarget &target, const std::string &path, std::int64_t id) const;
    void checkDriver(const RecordTarget &target, std::int64_t id);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
};

} // namespace localserver
