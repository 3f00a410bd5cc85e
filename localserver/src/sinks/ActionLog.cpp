#include "sinks/ActionLog.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <chrono>

namespace localserver {

RecordRoutes::Extension ActionLog::extension()
{
    return [this](const Session &session, const RecordTarget &t, const httplib::Request &req,
               httplib::Response &res) {
        if (t.scope.kind->path != "main/analytics" || !t.rest.empty() || req.method != "POST")
            return false;
        const auto actions = JsonBody::parse(req).json().value("actions", nlohmann::json());
        if (!actions.is_array())
            throw HttpError::badRequest("The field \"actions\" must be an array of texts.");
        using namespace std::chrono;
        const std::string now = datetime::formatUtc(
            duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
        const auto company = m_companies.of(t.scope.tenantId);
        m_store.transaction([&] {
            for (const auto &action : actions) {
                if (!action.is_string())
                    throw HttpError::badRequest("The field \"actions\" must be an array of texts.");
                m_store.create(t.scope,
                    { { "userId", session.userId }, { "action", action }, { "createdAt", now } },
                    company.list());
            }
        });
        sendJson(res, 200, { { "count", actions.size() } });
        return true;
    };
}

} // namespace localserver
