#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;

// The safety records beyond the generic paths, under "/api/app/":
//   POST inspections, PUT inspections/<id>     InspectionsAdd (167), InspectionsEdit (168)
//   POST|PUT inspections/<id>/violations[/<v>] InspectionsEdit
//   GET  inspections/<id>/tickets/list         the tickets linked to the inspection
//   POST|DELETE inspections/<id>/tickets/<t>   link (once) and unlink a ticket (InspectionsEdit;
//                                              a ticket the company lacks: 404)
//   POST tickets, PUT tickets/<id>             TicketsAdd (159), TicketsEdit (160)
// (what an inspection, a violation and a ticket hold is their kinds' rules:
// InspectionKindRules, ViolationKindRules, TicketKindRules)
//   POST|PUT trucks|trailers/<id>/inspections[/<r>] as multipart form data: the fields as form
//                                              parts, an optional part "file" as the report
//                                              ("fileName" answered; over 25 MB 413); trailer
//                                              types None, AI, PMI, QI, RUPMS (a reefer, type
//                                              "R", only), OnTheRoad; TruckEdit, TrailerEdit
class SafetyRoutes
{
public:
    SafetyRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

    static constexpr std::size_t maximumReportBytes = 26214400; // 25 MiB

private:
    bool inspections(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool violations(const Session &session, const httplib::Request &req);
    bool tickets(const Session &session, const RecordTarget &target, const httplib::Request &req);
    bool fleetInspection(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void linkTicket(const RecordTarget &target, std::int64_t inspection, const std::string &ticket, bool on,
        httplib::Response &res);
    void listTickets(const RecordTarget &target, std::int64_t inspection, const httplib::Request &req,
        httplib::Response &res);
    // 400 unless `value` is null or the id of a record of `path` in the tenant
    // (and, for users, a system user).
    ListScope scopeOf(const std::string &tenantId, const std::string &path) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
