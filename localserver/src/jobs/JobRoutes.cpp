/*
 * Serves the result of a job and its cancellation over HTTP. The GET route turns the state found
 * in m_jobs into a status, and for a finished job fills the response and then masks it if the
 * result declares its shape. The DELETE route asks the canceller registered for the queue, or else
 * m_jobs. Both take the company from the session, never from the request.
 */
#include "jobs/JobRoutes.h"

#include "api/Api.h"
#include "files/FileNames.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "jobs/JobQueue.h"

#include <httplib.h>

namespace localserver {

void JobRoutes::registerOn(Api &api)
{
    api.get("jobs/([^/]+)/([^/]+)/result",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const auto job = m_jobs.find(session.tenantId, session.userId, req.matches[1], req.matches[2]);
            if (!job)
                throw HttpError::notFound("No such job.");
            switch (job->state) {
            case JobQueue::State::Queued:
            case JobQueue::State::Running:
            case JobQueue::State::Cancelled:
                throw HttpError(409, "The job has not finished.");
            case JobQueue::State::Failed:
                // Only a plain 500 gets the prefix; other statuses, such as 413 for an oversized
                // result or 410 for one removed, carry a sentence that stands by itself.
                throw HttpError(
                    job->errorStatus, job->errorStatus == 500 ? "The job failed: " + job->error : job->error);
            case JobQueue::State::Done:
                break;
            }
            const JobResult &result = *job->result;
            res.status = result.status;
            // Nothing was produced, so no headers or body are set.
            if (result.status == 204)
                return;
            if (!result.fileName.empty())
                res.set_header("Content-Disposition", FileNames::contentDisposition(result.fileName));
            res.set_content(result.body, result.contentType);
            if (result.answers.declared()) {
                // A declared result is never sent unmasked.
                if (!m_mask)
                    throw HttpError(500, "The job's result has no mask.");
                // Runs last, as the mask is handed the response with its body already in place.
                m_mask(session, result.answers, res);
            }
        });
    api.del("jobs/([^/]+)/([^/]+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            // A registered queue never reaches m_jobs, and its canceller is given the company but
            // not the user, so it is not limited to the job's owner here.
            const auto other = m_cancellers.find(req.matches[1]);
            const bool cancelled = other != m_cancellers.end()
                ? other->second(session.tenantId, req.matches[2])
                : m_jobs.cancel(session.tenantId, session.userId, req.matches[1], req.matches[2]);
            if (!cancelled)
                throw HttpError::notFound("No such job.");
            res.status = 204;
        });
}

} // namespace localserver
