/*
 * Answers the pop-up of alert comments, either for one driver, truck or trailer or for the four
 * records an order names at once. The handler made by answer() tells the two forms apart by the
 * path, and both end in alerts(), which queries the comments kept under one owner. A request of
 * another form returns false with the response untouched. shapes() lists the same handler under
 * its four paths.
 */
#include "comments/CommentAlertRoutes.h"

#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

namespace localserver {

RecordRoutes::Extension CommentAlertRoutes::answer()
{
    // The handler keeps this, so the routes object must outlive the shapes that hold it.
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const std::string &path = target.scope.kind->path;
        const auto &rest = target.rest;
        if (req.method != "GET" || target.scope.kind->owned)
            return false;
        if (path == "orders" && rest.size() == 1 && rest[0] == segment) {
            nlohmann::json answer = nlohmann::json::object();
            const std::pair<const char *, const char *> sections[] = { { "driver", "driverId" },
                { "coDriver", "coDriverId" }, { "truck", "truckId" }, { "trailer", "trailerId" } };
            for (const auto &[name, parameter] : sections) {
                const std::string text
                    = QueryReading::of(req).has(parameter) ? QueryReading::of(req).value(parameter) : "0";
                const std::int64_t id = RecordRoutes::parseId(text);
                // Zero means both "no record" and "not parsed", so the text decides: driverId=0 or
                // no driverId gives an empty array, driverId=abc is a 400.
                if (!id && text != "0")
                    throw HttpError::badRequest("\"" + std::string(parameter) + "\" must be a record id.");
                // A co-driver is looked up among the drivers, as there is no kind of its own for
                // it.
                const char *owner = std::string_view(name) == "truck" ? "trucks"
                    : std::string_view(name) == "trailer"             ? "trailers"
                                                                      : "drivers";
                // Unlike the single-record form below, existence is not checked here, so one
                // unknown id does not spoil the other three sections.
                answer[name] = id ? alerts(target.scope.tenantId, owner, id) : nlohmann::json::array();
            }
            sendJson(res, 200, answer);
            return true;
        }
        if ((path != "drivers" && path != "trucks" && path != "trailers") || rest.size() != 2
            || rest[1] != segment)
            return false;
        const std::int64_t id = RecordRoutes::parseId(rest[0]);
        if (!id || !m_store.exists(target.scope, id))
            throw HttpError::notFound("No " + path + " record " + rest[0] + ".");
        sendJson(res, 200, alerts(target.scope.tenantId, path, id));
        return true;
    };
}

nlohmann::json CommentAlertRoutes::alerts(
    const std::string &tenantId, const std::string &path, std::int64_t id)
{
    const RecordKind *owner = m_store.kinds().find(path);
    const RecordKind *comments = owner ? m_store.kinds().findOwned(*owner, "comments") : nullptr;
    nlohmann::json list = nlohmann::json::array();
    // A kind that keeps no comments gives an empty list, not an error.
    if (!comments)
        return list;
    ListRequest request;
    request.fields = { "comments" };
    request.search = { { "alert", { { "$eq", true } } } };
    request.sort = { { "id", false } };
    // A comment without text still gives an entry, with an empty string.
    for (const auto &row :
        queryRows(m_store, { comments, tenantId, path, id }, request, m_companies.of(tenantId).list()))
        list.push_back({ { "Comments", row["comments"].is_string() ? row["comments"] : "" } });
    return list;
}

std::vector<RecordShape> CommentAlertRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    const std::string alerts(segment);
    return {
        { "GET", "orders/" + alerts, ShapeRights::kindView(), a },
        { "GET", "drivers/:id/" + alerts, ShapeRights::kindView(), a },
        { "GET", "trucks/:id/" + alerts, ShapeRights::kindView(), a },
        { "GET", "trailers/:id/" + alerts, ShapeRights::kindView(), a },
    };
}

} // namespace localserver
