/*
 * Serves a short list of the jobs of one type and action, each with a ready HTML line. The query's
 * numbers are turned into stored key names through fixed arrays, the matching jobs are read in
 * date order, and two passes over them pick first the waiting and then the finished ones up to a
 * shared limit. message() builds the line from the stored job alone, and statuses go back out as
 * numbers through the same kind of array.
 */
#include "jobs/ScheduledShortListRoutes.h"

#include "api/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "shapes/QueryReading.h"
#include "tokens/TokenPair.h"
#include "util/Encoding.h"

#include <httplib.h>

#include <array>
#include <string_view>
#include <vector>

namespace localserver {
namespace {

// A key's position in these arrays is its number in requests and answers, so reordering or
// inserting a key changes what callers mean by a number.
constexpr std::array<std::string_view, 3> scheduledShortListTypes { "None", "Settlements", "Invoicing" };
constexpr std::array<std::string_view, 5> scheduledShortListActions { "None", "SettlementsExport",
    "InvoicingExport", "SettlementsSending", "InvoicingFactoring" };
constexpr std::array<std::string_view, 5> scheduledShortListStatuses { "None", "Scheduled", "Successful",
    "Error", "Canceled" };
// Runs parallel to scheduledShortListActions: a title is picked by the index found there, so both
// need the same length and order.
constexpr std::array<std::string_view, 5> actionTitles { "Job", "Settlements export", "Invoicing export",
    "Settlements sending", "Invoicing factoring" };

// The value starts at N, which is out of range, so missing, non-numeric and too large input all
// end in the same 400. The limit of two characters keeps std::stoul from overflowing. For the
// three types, "2" gives Invoicing and "3" is refused.
template<std::size_t N>
std::string_view scheduledShortListKeyOf(
    const httplib::Request &req, const char *name, const std::array<std::string_view, N> &keys)
{
    const std::string text = QueryReading::of(req).value(name);
    std::size_t value = N;
    if (!text.empty() && text.size() < 3 && text.find_first_not_of("0123456789") == std::string::npos)
        value = std::stoul(text);
    if (value >= N)
        throw HttpError::badRequest(
            "\"" + std::string(name) + "\" must be a number from 0 to " + std::to_string(N - 1) + ".");
    return keys[value];
}

// A key that is not in the array gives 0, the same as "None", so an unknown action is titled "Job"
// and an unknown status is sent as 0.
template<std::size_t N>
int scheduledShortListIndexOf(const std::string &key, const std::array<std::string_view, N> &keys)
{
    for (std::size_t i = 0; i < N; ++i)
        if (keys[i] == key)
            return int(i);
    return 0;
}

// A text member; empty when missing, null or no text.
std::string scheduledShortListTextOf(const nlohmann::json &record, const char *member)
{
    // find() is used because value() with a text default throws when the member is there but null.
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

// A settlements export holding 4 and 9 gives the bold title, a colon and the links #4 and #9 to
// /settlements/4 and /settlements/9. A job of neither type, or without ids, shows the title alone.
std::string ScheduledShortListRoutes::message(const nlohmann::json &job)
{
    const std::string type = scheduledShortListTextOf(job, "type");
    const std::string action = scheduledShortListTextOf(job, "action");
    const std::string items = type == "Settlements" ? "settlements" : type == "Invoicing" ? "orders" : "";
    std::string html = "<b>"
        + std::string(actionTitles[scheduledShortListIndexOf(action, scheduledShortListActions)]) + "</b>";
    const auto params = job.find("jobParams");
    nlohmann::json ids;
    if (params != job.end() && params->is_object() && params->contains("ids"))
        ids = (*params)["ids"];
    if (!items.empty() && ids.is_array() && !ids.empty()) {
        html += ":";
        for (const auto &id : ids) {
            // dump() would put quotes around a text id, so texts are taken as they are and only
            // other values are dumped. Both uses are escaped because the result is HTML.
            const std::string text = id.is_string() ? id.get<std::string>() : id.dump();
            html += " <a href=\"/" + items + "/" + encoding::html(text) + "\">#" + encoding::html(text) + "</a>";
        }
    }
    const std::string result = scheduledShortListTextOf(job, "resultMessage");
    if (!result.empty())
        html += "<br>" + encoding::html(result);
    return html;
}

void ScheduledShortListRoutes::registerOn(Api &api)
{
    api.get("scheduled-jobs/short-list",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::string_view type = scheduledShortListKeyOf(req, "type", scheduledShortListTypes);
            const std::string_view action = scheduledShortListKeyOf(req, "action", scheduledShortListActions);
            const ListScope scope { &m_store.kinds().get("scheduled-jobs"), session.tenantId, {}, 0 };
            const auto context = m_companies.of(session.tenantId).list();
            ListRequest request;
            // The status is left out of the search because both passes below draw on the same
            // rows.
            request.search = { { "type", { { "$eq", std::string(type) } } },
                { "action", { { "$eq", std::string(action) } } } };
            request.sort = { { "scheduledDate", false }, { "id", false } };
            const auto jobs = queryRows(m_store, scope, request, context);
            // Points into jobs, which is const and outlives this list, so no record is copied.
            std::vector<const nlohmann::json *> shown;
            for (const auto &job : jobs)
                if (scheduledShortListTextOf(job, "status") == "Scheduled" && shown.size() < limit)
                    shown.push_back(&job);
            // Walking backwards gives the latest date first. The limit counts both passes: with 7
            // waiting jobs at most 3 finished ones follow, and with 10 or more none do.
            for (auto it = jobs.rbegin(); it != jobs.rend(); ++it)
                if (scheduledShortListTextOf(*it, "status") != "Scheduled" && shown.size() < limit)
                    shown.push_back(&*it);
            nlohmann::json list = nlohmann::json::array();
            for (const nlohmann::json *job : shown)
                list.push_back({ { "id", job->value("id", nlohmann::json()) }, { "message", message(*job) },
                    { "scheduledDate", job->value("scheduledDate", nlohmann::json()) },
                    { "status",
                        scheduledShortListIndexOf(
                            scheduledShortListTextOf(*job, "status"), scheduledShortListStatuses) } });
            sendJson(res, 200, list);
        });
}

} // namespace localserver
