#include "shop/ServiceRoutes.h"

#include "auth/AccountStore.h"
#include "http/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

namespace localserver {
namespace {

constexpr int serviceAddRight = 146;
constexpr int serviceEditRight = 147;
constexpr int serviceDeleteRight = 148;
constexpr int serviceViewRight = 149;

} // namespace

ListScope ServiceRoutes::scope(const Session &session, const char *path) const
{
    return { &m_store.kinds().get(path), session.tenantId, {}, 0 };
}

void ServiceRoutes::requireRight(const Session &session, int right, const char *what) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (!member
        || (member->userType != StaffAccounts::administrator
            && !StaffAccounts::hasRight(member->rights, right)))
        throw HttpError::forbidden(std::string("You have no right to ") + what + " services.");
}

nlohmann::json ServiceRoutes::checked(const nlohmann::json &body) const
{
    const auto name = body.find("name");
    if (name == body.end() || !name->is_string() || name->get<std::string>().empty())
        throw HttpError::badRequest("\"name\" is required.");
    const auto price = body.find("price");
    if (price != body.end() && !price->is_null() && (!price->is_number() || price->get<double>() < 0))
        throw HttpError::badRequest("\"price\" must be a number of 0 or more.");
    const auto description = body.find("description");
    if (description != body.end() && !description->is_null()
        && (!description->is_string() || description->get<std::string>().size() > 1024))
        throw HttpError::badRequest("\"description\" must be a text of at most 1024 characters.");
    return { { "name", *name },
        { "price", price != body.end() && !price->is_null() ? *price : nlohmann::json(0) },
        { "description", description != body.end() ? *description : nlohmann::json() } };
}

nlohmann::json ServiceRoutes::service(const Session &session, std::int64_t id)
{
    const auto record = id
        ? m_store.read(scope(session, "services"), id, m_companies.of(session.tenantId).list())
        : std::nullopt;
    if (!record)
        throw HttpError::notFound("No services record " + std::to_string(id) + ".");
    return *record;
}

void ServiceRoutes::registerOn(Api &api)
{
    api.get("services/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, serviceViewRight, "view");
            sendJson(res, 200, service(session, RecordRoutes::parseId(req.matches[1])));
        });
    api.post("services", [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
        requireRight(session, serviceAddRight, "add");
        const nlohmann::json values = checked(orderjson::bodyOf(req));
        std::int64_t id = 0;
        m_store.transaction([&] {
            id = m_store.create(scope(session, "services"), values, m_companies.of(session.tenantId).list());
        });
        sendJson(res, 200, service(session, id));
    });
    api.put("services/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, serviceEditRight, "edit");
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            service(session, id);
            const nlohmann::json values = checked(orderjson::bodyOf(req));
            m_store.transaction([&] {
                m_store.update(
                    scope(session, "services"), id, values, m_companies.of(session.tenantId).list());
            });
            sendJson(res, 200, service(session, id));
        });
    api.del("services/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, serviceDeleteRight, "delete");
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            service(session, id);
            ListRequest request;
            request.fields = { "id" };
            request.limit = 1;
            request.search = { { "serviceId", { { "$eq", id } } } };
            if (!queryRows(m_store, scope(session, "work-order-services"), request,
                    m_companies.of(session.tenantId).list())
                     .empty())
                throw HttpError(409, "The service is on a work order.");
            m_store.transaction([&] { m_store.remove(scope(session, "services"), id); });
            sendJson(res, 200, { { "id", id } });
        });
}

} // namespace localserver
