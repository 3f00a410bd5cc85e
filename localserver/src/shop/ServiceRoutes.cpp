/*
 * Reads, adds, changes and deletes one service at a time over HTTP. Each handler asks for its
 * right first, and those that take an id then look the service up, so an unknown one gives 404
 * before a body is read or anything is written. Writes run in a transaction with the session's
 * user as their author. The answers to an add or an edit are read from the store afterwards, so
 * they show what was kept.
 */
#include "shop/ServiceRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

namespace localserver {
namespace {

constexpr int serviceAddRight = 146;
constexpr int serviceEditRight = 147;
constexpr int serviceDeleteRight = 148;
constexpr int serviceViewRight = 149;

} // namespace

// The tenant comes from the session, so neither the path nor the body has a say in whose records
// are reached.
ListScope ServiceRoutes::scope(const Session &session, const char *path) const
{
    return { &m_store.kinds().get(path), session.tenantId, {}, 0 };
}

// Someone who is no member of the session's tenant is refused outright, an administrator passes
// without the single right, and other members need it. `what` is the verb of the sentence sent
// back, such as "edit".
void ServiceRoutes::requireRight(const Session &session, int right, const char *what) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (!member
        || (member->userType != StaffAccounts::administrator
            && !StaffAccounts::hasRight(member->rights, right)))
        throw HttpError::forbidden(std::string("You have no right to ") + what + " services.");
}

// The keys of a save: a new service takes price 0 and no description when
// it names none, a stored one keeps what the save leaves out. Every other
// member goes on to the store, which takes what the service wrote back as
// read and refuses the rest naming it.
nlohmann::json ServiceRoutes::valuesOf(const BodyReading &body, bool creating)
{
    // A body that is no object counts as an empty one: a new service then fails on its null name
    // in the kind's rules, and a stored one is given no values.
    nlohmann::json values = body.is_object() ? body.json() : nlohmann::json::object();
    // Dropping a null price lets it count as left out: a new service gets 0 from the defaults
    // below, a stored one keeps its price.
    if (const auto price = values.find("price"); price != values.end() && price->is_null())
        values.erase(price);
    if (creating)
        for (const auto &[key, none] :
            { std::pair<const char *, nlohmann::json> { "name", nullptr }, { "price", 0 }, { "description", nullptr } })
            if (!values.contains(key))
                values[key] = none;
    return values;
}

// When the account is not found the write still goes on, with the user's id and an empty email.
ChangeAuthor ServiceRoutes::author(const Session &session) const
{
    const auto user = m_accounts.userById(session.userId);
    return { session.userId, user ? user->email : std::string() };
}

// Id 0 is answered with 404 without asking the store.
nlohmann::json ServiceRoutes::service(const Session &session, std::int64_t id)
{
    const auto record = id
        ? m_store.read(scope(session, "services"), id, m_companies.of(session.tenantId).list())
        : std::nullopt;
    if (!record)
        throw HttpError::notFound("No services record " + std::to_string(id) + ".");
    return *record;
}

// The handlers keep `this`, so this object must live as long as the Api can call them.
void ServiceRoutes::registerOn(Api &api)
{
    api.get("services/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, serviceViewRight, "view");
            sendJson(res, 200, service(session, RecordRoutes::parseId(req.matches[1])));
        });
    // The kind's own doors: the record, which the handler and the kind's
    // rules check as every door of the kind (its rights first).
    const BodyShape values = BodyShape::record();
    api.post("services", values,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, serviceAddRight, "add");
            const nlohmann::json values = valuesOf(orderjson::bodyOf(req), true);
            const ChangeAuthor writer = author(session);
            std::int64_t id = 0;
            m_store.transaction([&] {
                id = m_store.create(
                    scope(session, "services"), values, m_companies.of(session.tenantId).list(), &writer);
            });
            sendJson(res, 200, service(session, id));
        });
    api.put("services/(\\d+)", values,
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, serviceEditRight, "edit");
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            // Called for its 404; the record it returns is not needed.
            service(session, id);
            const nlohmann::json values = valuesOf(orderjson::bodyOf(req), false);
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] {
                m_store.update(
                    scope(session, "services"), id, values, m_companies.of(session.tenantId).list(), &writer);
            });
            sendJson(res, 200, service(session, id));
        });
    api.del("services/(\\d+)",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireRight(session, serviceDeleteRight, "delete");
            const std::int64_t id = RecordRoutes::parseId(req.matches[1]);
            service(session, id);
            const ChangeAuthor writer = author(session);
            m_store.transaction([&] { m_store.remove(scope(session, "services"), id, &writer); });
            sendJson(res, 200, { { "id", id } });
        });
}

} // namespace localserver
