#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The comments marked "alert" that pop up when a record is opened:
//   GET <drivers|trucks|trailers>/<id>/comments-allert-popup
//       [{"Comments"}] of the record's alert comments, oldest first; 404 for
//       a record the company does not have
//   GET orders/comments-allert-popup?driverId&coDriverId&truckId&trailerId
//       {"driver", "coDriver", "truck", "trailer"}: each such an array, []
//       for 0, a missing id or a record the company does not have; 400 for
//       an id that is not a number
class CommentAlertRoutes
{
public:
    static constexpr const char *segment = "comments-allert-popup";

    CommentAlertRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    nlohmann::json alerts(const std::string &tenantId, const std::string &path, std::int64_t id);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
