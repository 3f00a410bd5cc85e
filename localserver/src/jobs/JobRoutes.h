#pragma once

#include <functional>
#include <map>
#include <string>

namespace localserver {

class Api;
class JobQueue;

// "jobs/<queue>/<id>/result" (GET: the result of a finished job; 409 while it
// runs, 404 for a job this user did not start here) and "jobs/<queue>/<id>"
// (DELETE: cancel the job and free its result; 204; a scheduled job is
// withdrawn).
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
    void cancelQueueWith(const std::string &queue, Canceller cancel) { m_cancellers[queue] = std::move(cancel); }

private:
    JobQueue &m_jobs;
    std::map<std::string, Canceller> m_cancellers;
};

} // namespace localserver
