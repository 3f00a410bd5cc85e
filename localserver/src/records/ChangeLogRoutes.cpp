/*
 * Answers a GET of one change-log entry, turning the stored record into the member names its page
 * expects. The handler declines what is not its path by returning false before it touches the
 * response, then reads the entry, maps its fields and, if the query asks for it, looks up the user
 * who made the change. Stored fields may go by either of two names, and the ones ChangeLogWriter
 * writes are tried first.
 */
#include "records/ChangeLogRoutes.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

namespace localserver {
namespace {

// The first of the members that holds a value; null when none does.
nlohmann::json changeLogFirstOf(const nlohmann::json &entry, std::initializer_list<const char *> members)
{
    for (const char *member : members) {
        const auto it = entry.find(member);
        if (it != entry.end() && !it->is_null() && !(it->is_string() && it->get<std::string>().empty()))
            return *it;
    }
    return nullptr;
}

// No "relations" item means no user, and one that is not a JSON object is a 400. Only an explicit
// false turns "user" off: {"user":null} still asks for it.
bool wantsUser(const httplib::Request &req)
{
    if (!QueryReading::of(req).has("relations"))
        return false;
    const auto named = JsonBody::parseValue(QueryReading::of(req).value("relations"));
    if (!named || !named->is_object())
        throw HttpError::badRequest("The query item \"relations\" must be a JSON object of relation names.");
    const auto it = named->find("user");
    return it != named->end() && !(it->is_boolean() && !it->get<bool>());
}

} // namespace

RecordRoutes::Extension ChangeLogRoutes::extension()
{
    // The handler captures this, so the ChangeLogRoutes object must outlive each copy of it.
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        if (!target.ownerPath.empty() || target.scope.kind->path != "changes-logs" || req.method != "GET"
            || target.rest.size() != 1)
            return false;
        // An id of 0 stands for a segment that is no record id, and such a path is declined, not
        // answered with 404.
        const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
        if (!id)
            return false;
        // The entry and its user are read with the same company context and tenant.
        const auto context = m_companies.of(target.scope.tenantId).list();
        const auto stored = m_store.read(target.scope, id, context);
        if (!stored)
            throw HttpError::notFound("No change-log entry " + target.rest[0] + ".");
        const nlohmann::json &entry = *stored;
        const nlohmann::json itemId = changeLogFirstOf(entry, { "RecordID", "itemId" });
        // The two states become empty text only when the member is missing; a stored null stays
        // null.
        nlohmann::json answer = {
            { "id", id },
            { "timeStamp", changeLogFirstOf(entry, { "CreatedAt", "timeStamp" }) },
            { "tableName", changeLogFirstOf(entry, { "TableName", "tableName" }) },
            { "itemId", itemId },
            { "actionId", changeLogFirstOf(entry, { "Action", "actionId" }) },
            { "email", changeLogFirstOf(entry, { "Email", "userEmail" }) },
            { "stateBefore", entry.value("stateBefore", nlohmann::json("")) },
            { "stateAfter", entry.value("stateAfter", nlohmann::json("")) },
        };
        if (wantsUser(req)) {
            // Stays null when the user id is no integer or its record is gone, so "user" is
            // present whenever it was asked for.
            nlohmann::json user = nullptr;
            const nlohmann::json userId = changeLogFirstOf(entry, { "UserID", "userId" });
            if (userId.is_number_integer()) {
                const ListScope users { &m_store.kinds().get("users"), target.scope.tenantId, {}, 0 };
                if (const auto found = m_store.read(users, userId.get<std::int64_t>(), context))
                    user = { { "id", userId }, { "login", found->value("email", nlohmann::json("")) },
                        { "firstName", found->value("firstName", nlohmann::json("")) },
                        { "lastName", found->value("lastName", nlohmann::json("")) } };
            }
            answer["user"] = user;
        }
        sendJson(res, 200, answer);
        return true;
    };
}

// The handler tests method, path and segment count itself, so a further shape listed here also
// needs its own branch in extension().
std::vector<RecordShape> ChangeLogRoutes::shapes()
{
    // One entry of the change log, as its page shows it (masked to what its
    // reader may read of the record it names).
    return shapesOf(extension(), { { "GET", "changes-logs/:id", ShapeRights::kindView() } });
}

} // namespace localserver
