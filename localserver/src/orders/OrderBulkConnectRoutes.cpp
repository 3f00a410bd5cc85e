/*
 * Runs the single-order connect or disconnect over the ids of one request. A first pass parses
 * each id and looks its order up, a second hands them one by one to connectOperation, which keeps
 * its own transaction per order. The same request goes to each call, so the selected orders get
 * the same truck or carrier. One answer then gathers the ids done and the warnings.
 */
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/JsonMembers.h"
#include "orders/OrderRoutes.h"
#include "records/RecordRoutes.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

// Connecting and disconnecting the orders a dispatcher selected on the
// planning screen, one order after the other.

namespace localserver {
namespace {

constexpr std::size_t maxOrders = 100;

} // namespace

void OrderRoutes::bulkConnect(const Session &session, const RecordTarget &target, const std::string &what,
    const httplib::Request &req, httplib::Response &res)
{
    const std::size_t count = QueryReading::of(req).count("ids");
    if (count == 0)
        throw HttpError::badRequest("\"ids\" must name at least one order.");
    if (count > maxOrders)
        throw HttpError::badRequest("At most 100 orders can be connected or disconnected at once.");
    std::vector<std::int64_t> ids;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string text = QueryReading::of(req).value("ids", i);
        const std::int64_t id = RecordRoutes::parseId(text);
        if (!id)
            throw HttpError::badRequest("\"" + text + "\" names no order.");
        order(target.scope, id); // 404 before anything changes
        ids.push_back(id);
    }
    std::string warning;
    nlohmann::json done = nlohmann::json::array();
    for (const std::int64_t id : ids) {
        // connectOperation throws 409 for a held order, which would end the loop; testing first
        // turns that into a warning and lets the next orders go on.
        if (what == "connect" && members::flagOf(order(target.scope, id), "hold")) {
            warning += (warning.empty() ? "" : "\n") + std::string("Order ") + std::to_string(id)
                + " is on hold and was not assigned";
            continue;
        }
        // A scratch response catches the single order's answer, so that only its warning reaches
        // the client.
        httplib::Response one;
        connectOperation(session, target, id, what, req, one);
        done.push_back(id);
        // With exceptions off, a body that does not parse is no object and simply gives no
        // warning.
        const auto answer = nlohmann::json::parse(one.body, nullptr, false);
        const std::string said = answer.is_object() ? members::textOf(answer, "warning") : std::string();
        if (!said.empty())
            warning
                += (warning.empty() ? "" : "\n") + std::string("Order ") + std::to_string(id) + ": " + said;
    }
    sendJson(res, 200, { { "ids", done }, { "warning", warning } });
}

} // namespace localserver
