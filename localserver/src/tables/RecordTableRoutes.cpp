#include "tables/RecordTableRoutes.h"

#include "http/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"

#include <httplib.h>

namespace localserver {

void RecordTableRoutes::registerOn(Api &api)
{
    api.get("parts/(\\d+)/log", [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
        sendPartLog(session, RecordRoutes::parseId(req.matches[1]), res);
    });
    api.del("drivers/(\\d+)/recurring-charges/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            removeRecurringCharge(session, RecordRoutes::parseId(req.matches[1]),
                RecordRoutes::parseId(req.matches[2]), res);
        });
}

void RecordTableRoutes::sendPartLog(const Session &session, std::int64_t partId, httplib::Response &res)
{
    const ListScope parts { &m_store.kinds().get("parts"), session.tenantId, {}, 0 };
    if (!partId || !m_store.exists(parts, partId))
        throw HttpError::notFound("No parts record " + std::to_string(partId) + ".");
    const ListScope log { &m_store.kinds().get("part-log"), session.tenantId, {}, 0 };
    ListRequest request;
    request.fields = { "date", "orderName", "quantity", "price", "activity", "orderId", "type" };
    request.sort = { { "date", true }, { "id", true } };
    request.search = { { "partId", { { "$eq", partId } } } };
    nlohmann::json rows = nlohmann::json::array();
    for (auto &row : queryRows(m_store, log, request, m_companies.of(session.tenantId).list()))
        rows.push_back(std::move(row));
    sendJson(res, 200, rows);
}

void RecordTableRoutes::removeRecurringCharge(
    const Session &session, std::int64_t driverId, std::int64_t chargeId, httplib::Response &res)
{
    const ListScope charges { &m_store.kinds().get("driver-recurring-charges"), session.tenantId, {}, 0 };
    const auto context = m_companies.of(session.tenantId).list();
    const auto charge = chargeId ? m_store.read(charges, chargeId, context) : std::nullopt;
    const auto owner = charge ? charge->value("driverId", nlohmann::json()) : nlohmann::json();
    const bool ownedByDriver = (owner.is_number_integer() && owner.get<std::int64_t>() == driverId)
        || (owner.is_string() && owner.get<std::string>() == std::to_string(driverId));
    if (!driverId || !ownedByDriver)
        throw HttpError::notFound("No recurring charge " + std::to_string(chargeId) + " of driver "
            + std::to_string(driverId) + ".");
    m_store.remove(charges, chargeId);
    sendJson(res, 200, { { "id", chargeId } });
}

} // namespace localserver
