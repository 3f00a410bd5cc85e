#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class AccountStore;

// The trailer record beyond the generic paths, under "/api/app/":
//   GET  trailers/<id>                      the record with "dimension", "truck" (the
//                                           truck pulling it) and "extraData.driver"
//   POST trailers, PUT trailers/<id>         the trailer with its "dimension" object
//                                           (TrailerAdd, TrailerEdit); 400 for a dimension
//                                           id that is not the trailer's (the values are the
//                                           kinds' rules, TrailerKindRules and
//                                           TrailerDimensionKindRules)
//   DELETE trailers/<id>                    TrailerDelete
//   GET  trailers/<id>/maintenance|claims|accidents/list   the records naming the trailer
//   POST|DELETE trailers/<id>/claims/<id>, .../accidents/<id>   link and unlink (404 for
//                                           another trailer's)
//   POST trailers/<id>/engine-hours         reefers ("R") only, else 409
//   GET  trailers/<id>/inspections/<id>/file   the inspection's report
// The tab writes need TrailerEdit; the charges and recurring charges (their
// booking included) are the charge routes' (ChargeRoutes), as a truck's are.
class TrailerRoutes
{
public:
    TrailerRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    bool trailers(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool tabs(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void write(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    nlohmann::json document(const ListScope &scope, std::int64_t id);
    nlohmann::json trailer(const ListScope &scope, std::int64_t id); // 404 when absent
    // Writes the linked record with its kind's edit right and rules, as its author.
    void link(const RecordTarget &target, std::int64_t trailerId, const std::string &kind,
        const std::string &id, bool on, httplib::Response &res);
    void listNaming(const ListScope &trailers, std::int64_t trailerId, const std::string &kind,
        const httplib::Request &req, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
