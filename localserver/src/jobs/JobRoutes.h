#pragma once

namespace localserver {

class Api;
class JobQueue;

// "jobs/<queue>/<id>/result" (GET: the result of a finished job; 409 while it
// runs, 404 for a job this company does not have) and "jobs/<queue>/<id>"
// (DELETE: cancel the job and free its result; 204).
class JobRoutes
{
public:
    explicit JobRoutes(JobQueue &jobs)
        : m_jobs(jobs)
    { }

    void registerOn(Api &api);

private:
    JobQueue &m_jobs;
};

} // namespace localserver
