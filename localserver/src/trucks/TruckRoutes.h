#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;
class TruckAssignmentRoutes;

// The truck record beyond the generic paths, under "/api/app/":
//   GET  trucks/<id>[?extraData=true]       the document: "fuelCards" and "transponders"
//                                           [{id, cardNumber, rfid | transponderNumber}],
//                                           "truckGroups" [{id, name}], "truckGroupId" and,
//                                           asked for, "extraData" {inProgressOrderId (an In
//                                           Progress order holding its trailer),
//                                           driverDispatcherId, loadBoardDatProviderId}
//   POST trucks, PUT trucks/<id>            TruckAdd, TruckEdit; the assignment rules of
//                                           TruckAssignmentRoutes; (TruckKindRules) with the company's
//                                           OrderTimeLocationContinuity on, another trailer
//                                           while an In Progress order holds the old one: 409;
//                                           "truckGroups" [{id}], "fuelCards" and
//                                           "transponders" [{id}] go to the truck (the others
//                                           it held are freed), each moved with its kind's
//                                           edit right; "dispatcherId" also becomes
//                                           the coordinator of the truck's drivers
//   DELETE trucks/<id>                      TruckDelete
//   GET  trucks/<id>/<tab>/list             the records naming the truck: fuel-card-transactions,
//                                           tolls, tickets, claims, accidents, maintenance,
//                                           vehicle-inspection
//   POST|DELETE trucks/<id>/<tab>/<r>       link and unlink fuel-card-transactions, tolls,
//                                           tickets, claims, accidents (TruckEdit and the
//                                           linked kind's edit right; another truck's record: 404)
//   GET  trucks/<id>/inspections/<r>/file   the inspection's report
//   POST trucks/<id>/recurring-charges/create-charges
//   DELETE maintenances/<r>, vehicle-inspections/<r>   MaintenanceDelete, VehicleInspectionDelete
// The writes under a truck need TruckEdit; an inspection's "type" is one of
// the truck inspection keys.
class TruckRoutes
{
public:
    TruckRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts, RecordRoutes &records,
        TruckAssignmentRoutes &assignments)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_records(records)
        , m_assignments(assignments)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    bool trucks(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool tabs(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void save(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    nlohmann::json document(const ListScope &scope, std::int64_t id, bool extraData);
    nlohmann::json truck(const ListScope &scope, std::int64_t id); // 404 when absent
    // The link roads write the linked kind's records with that kind's edit
    // right and rules, as their author (the change log names him).
    void handOver(const RecordTarget &target, const std::string &path, std::int64_t truckId,
        const nlohmann::json &listed);
    void link(const RecordTarget &target, std::int64_t truckId, const std::string &kind, const std::string &id,
        bool on, httplib::Response &res);
    void listNaming(const ListScope &trucks, std::int64_t truckId, const std::string &kind,
        const httplib::Request &req, httplib::Response &res);
    ListScope scopeOf(const ListScope &trucks, const std::string &path) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
    TruckAssignmentRoutes &m_assignments;
};

} // namespace localserver
