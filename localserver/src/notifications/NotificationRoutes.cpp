/*
 * Serves a session its own notifications, publishes stored ones to their user and closes the
 * kind's other paths. The list, the unread count and read-all share one query, which filters by
 * the session's user; marking a single one read checks the owner itself. What leaves through the
 * list or an event passes through wire(), so both have the same four members.
 */
#include "notifications/NotificationRoutes.h"

#include "api/Api.h"
#include "events/EventBus.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"
#include "shapes/QueryReading.h"
#include "tokens/TokenPair.h"

#include <httplib.h>

namespace localserver {
namespace {

// A positive whole number of a query item, or the fallback when absent.
std::int64_t positive(const httplib::Request &req, const char *name, std::int64_t fallback)
{
    if (!QueryReading::of(req).has(name))
        return fallback;
    // parseId() gives 0 for what it does not accept, so a value that is present but unusable is
    // refused and does not fall back.
    const std::int64_t value = RecordRoutes::parseId(QueryReading::of(req).value(name));
    if (!value)
        throw HttpError::badRequest("\"" + std::string(name) + "\" must be a positive number.");
    return value;
}

// An integer member; 0 when missing, null or no integer.
std::int64_t notificationIntegerOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

} // namespace

// Evens out incomplete records: a missing id or date becomes null, a message that is no text
// becomes empty, and wasRead is true only for a stored boolean true.
nlohmann::json NotificationRoutes::wire(const nlohmann::json &record)
{
    return { { "id", record.value("id", nlohmann::json()) },
        { "message", record.contains("message") && record["message"].is_string() ? record["message"] : "" },
        { "date", record.value("date", nlohmann::json()) },
        { "wasRead",
            record.contains("wasRead") && record["wasRead"].is_boolean() && record["wasRead"].get<bool>() } };
}

void NotificationRoutes::stored(const std::string &tenantId, const nlohmann::json &record)
{
    const std::int64_t user = notificationIntegerOf(record, "userId");
    // A notification for nobody in particular would reach every session.
    if (user <= 0)
        return;
    m_events.publish(tenantId, notificationEvent, wire(record), user);
}

void NotificationRoutes::registerOn(Api &api)
{
    // The session's notifications matching `unreadOnly`, newest first.
    auto mine = [this](const Session &session, const ListRequest &base, bool unreadOnly) {
        // The paging and fields of the base request are kept, while its search and sort are
        // replaced, so a caller cannot widen the query to other users. The id settles the order of
        // notifications with the same date, which keeps pages steady.
        ListRequest request = base;
        request.search = { { "userId", { { "$eq", session.userId } } } };
        if (unreadOnly)
            request.search["wasRead"] = { { "$eq", false } };
        request.sort = { { "date", true }, { "id", true } };
        return queryRows(m_store, { &m_store.kinds().get("notifications"), session.tenantId, {}, 0 }, request,
            m_companies.of(session.tenantId).list());
    };
    // Checks no owner: callers must pass an id they have already found to belong to the session's
    // user.
    auto markRead = [this](const Session &session, std::int64_t id) {
        m_store.update({ &m_store.kinds().get("notifications"), session.tenantId, {}, 0 }, id,
            { { "wasRead", true } }, m_companies.of(session.tenantId).list());
    };

    api.get(
        "notifications", [mine](const Session &session, const httplib::Request &req, httplib::Response &res) {
            ListRequest request;
            request.limit = positive(req, "limit", defaultLimit);
            request.page = positive(req, "page", 1);
            // The answer is a bare array without a total, so no count is asked for.
            request.skipCount = true;
            nlohmann::json list = nlohmann::json::array();
            for (const auto &row : mine(session, request, false))
                list.push_back(wire(row));
            sendJson(res, 200, list);
        });
    api.get("notifications/unread-count",
        [mine](const Session &session, const httplib::Request &, httplib::Response &res) {
            ListRequest request;
            // The count is the number of rows returned, so their ids are enough.
            request.fields = { "id" };
            sendJson(res, 200, { { "count", mine(session, request, true).size() } });
        });
    api.get("notifications/read-all",
        [this, mine, markRead](const Session &session, const httplib::Request &, httplib::Response &res) {
            ListRequest request;
            request.fields = { "id" };
            std::size_t marked = 0;
            // The unread rows are read and marked in one transaction, and the count covers exactly
            // the rows marked here.
            m_store.transaction([&] {
                for (const auto &row : mine(session, request, true)) {
                    markRead(session, notificationIntegerOf(row, "id"));
                    ++marked;
                }
            });
            sendJson(res, 200, { { "count", marked } });
        });
    api.get("notifications/([^/]+)/read",
        [this, markRead](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::int64_t id = RecordRoutes::parseId(req.matches[1].str());
            const ListScope scope { &m_store.kinds().get("notifications"), session.tenantId, {}, 0 };
            // An id that cannot be parsed is 0 and skips the read.
            const auto record
                = id ? m_store.read(scope, id, m_companies.of(session.tenantId).list()) : std::nullopt;
            // An unreadable id, a missing notification and another user's all get the same 404, so
            // the answer does not tell whether the id exists. The check comes before the write
            // because markRead() has none.
            if (!record || notificationIntegerOf(*record, "userId") != session.userId)
                throw HttpError::notFound("No notification " + req.matches[1].str() + ".");
            m_store.transaction([&] { markRead(session, id); });
            sendJson(res, 200, { { "id", id } });
        });
    // The record paths of the kind stay closed to sessions.
    const auto closed = [](const Session &, const httplib::Request &, httplib::Response &) {
        throw HttpError::notFound("Not found.");
    };
    // Closed whatever they are sent: the notifications are the service's.
    const BodyShape closedBody
        = BodyShape::bytes("nothing: the notifications are written by the service alone");
    // This pattern also matches the GET paths above, so it is registered after them. The patterns
    // below take the bare path as well; for GET that one is the list.
    api.get("notifications/.*", closed);
    api.post("notifications(/.*)?", closedBody, closed);
    api.put("notifications(/.*)?", closedBody, closed);
    api.patch("notifications(/.*)?", closedBody, closed);
    api.del("notifications(/.*)?", closed);
}

} // namespace localserver
