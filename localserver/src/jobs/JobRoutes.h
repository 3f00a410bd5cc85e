#pragma once

#include "records/RecordShape.h"

#include <functional>
#include <map>
#include <string>

namespace httplib {
struct Response;
} // namespace httplib

namespace localserver {

class Api;
class JobQueue;
struct Session;

// "jobs/<queue>/<id>/result" (GET: the result of a finished job; 409 while it
// runs, 404 for a job this user did not start here) and "jobs/<queue>/<id>"
// (DELETE: cancel the job and free its result; 204; a scheduled job is
// withdrawn). A result leaves masked as the work that made it declares
// (JobResult::answers, a report's rows), by its reader's field rights.
class JobRoutes
{
public:
    explicit JobRoutes(JobQueue &jobs)
        : m_jobs(jobs)
    { }

    void registerOn(Api &api);

    // A queue whose jobs another part keeps (the scheduled jobs): DELETE
    // asks `cancel` with the company and the job's id, which answers
    // whether there was such a job to cancel.
    using Canceller = std::function<bool(const std::string &tenantId, const std::string &id)>;
    void cancelQueueWith(const std::string &queue, Canceller cancel)
    {
        m_cancellers[queue] = std::move(cancel);
    }

    // How a declared result is masked for its reader (the edge's own mask).
    using Masker = std::function<void(const Session &, const AnswerShape &, httplib::Response &)>;
    void maskResultsWith(Masker mask) { m_mask = std::move(mask); }

private:
    JobQueue &m_jobs;
    std::map<std::string, Canceller> m_cancellers;
    Masker m_mask;
};

} // namespace localserver
