#include "claims/SafetyRecordRules.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "trailers/FleetRights.h"

#include <httplib.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace localserver {
namespace {

constexpr int accidentAdd = 163;
constexpr int accidentEdit = 164;
constexpr int claimAdd = 44;
constexpr int claimEdit = 45;

void requireKey(const nlohmann::json &body, const char *member, std::initializer_list<std::string_view> keys,
    const char *message)
{
    const auto it = body.find(member);
    if (it == body.end() || it->is_null())
        return;
    if (!it->is_string() || std::find(keys.begin(), keys.end(), it->get<std::string>()) == keys.end())
        throw HttpError::badRequest(message);
}

void requireNotNegative(const nlohmann::json &body, const char *member)
{
    const auto it = body.find(member);
    if (it == body.end() || it->is_null())
        return;
    if (!it->is_number() || it->get<double>() < 0)
        throw HttpError::badRequest(std::string("\"") + member + "\" must be a number of 0 or more.");
}

} // namespace

RecordRoutes::Extension SafetyRecordRules::extension()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        // The links are kept by the paths of their two records only.
        if (kind.path == "claim-accident-links")
            throw HttpError::notFound("Not found.");
        if (kind.owned || (kind.path != "accidents" && kind.path != "claims"))
            return false;
        if (target.rest.size() == 3)
            return links(session, target, req, res);
        const bool create = target.rest.empty() && req.method == "POST";
        const bool update = target.rest.size() == 1 && (req.method == "PUT" || req.method == "PATCH");
        if (!create && !update)
            return false;
        const bool accident = kind.path == "accidents";
        if (accident)
            fleetright::require(m_accounts, session, create ? accidentAdd : accidentEdit,
                create ? "add accidents" : "edit accidents");
        else
            fleetright::require(
                m_accounts, session, create ? claimAdd : claimEdit, create ? "add claims" : "edit claims");
        const auto parsed = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body);
        if (!parsed || !parsed->is_object())
            return false; // the record routes answer a body that is no object
        const nlohmann::json &body = *parsed;
        if (accident) {
            requireKey(body, "status", { "Open", "Pending", "Close" },
                "\"status\" must be Open, Pending or Close.");
            requireNotNegative(body, "damagesCost");
            return false;
        }
        requireKey(body, "status", { "Open", "Close", "Pending" }, "\"status\" must be Open, Close or Pending.");
        requireKey(body, "type", { "None", "Cargo", "Liability", "PhysicalDamage", "Occupational" },
            "\"type\" must be None, Cargo, Liability, PhysicalDamage or Occupational.");
        for (const char *amount : { "amount", "amountClaimed", "amountPaidByOo", "amountPaidByIc", "amountPaidByAp",
                 "amountDeclined", "amountSalvaged", "amountSubrogated" })
            requireNotNegative(body, amount);
        return false; // the record routes store it
    };
}

bool SafetyRecordRules::links(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const bool fromAccident = target.scope.kind->path == "accidents";
    const std::string other = fromAccident ? "claims" : "accidents";
    if (target.rest[1] != other)
        return false;
    const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
    if (!id)
        return false;
    const ListContext context = m_companies.of(target.scope.tenantId).list();
    if (!m_store.read(target.scope, id, context))
        throw HttpError::notFound("No " + target.scope.kind->path + " record " + target.rest[0] + ".");
    const ListScope otherScope { m_store.kinds().find(other), target.scope.tenantId, {}, 0 };
    const ListScope linkScope { m_store.kinds().find("claim-accident-links"), target.scope.tenantId, {}, 0 };
    const char *ownKey = fromAccident ? "accidentId" : "claimId";
    const char *otherKey = fromAccident ? "claimId" : "accidentId";
    const auto linkedRows = [&](nlohmann::json search) {
        ListRequest request;
        request.search = std::move(search);
        return queryRows(m_store, linkScope, request, context);
    };

    if (target.rest[2] == "list" && req.method == "GET") {
        nlohmann::json ids = nlohmann::json::array();
        for (const nlohmann::json &row : linkedRows({ { ownKey, { { "$eq", id } } } }))
            ids.push_back(row.value(otherKey, nlohmann::json()));
        ListRequest request = ListRequest::fromQuery(req);
        const nlohmann::json mine = ids.empty() ? nlohmann::json { { "id", { { "$eq", 0 } } } }
                                                : nlohmann::json { { "id", { { "$in", ids } } } };
        request.search
            = request.search.is_null() ? mine : nlohmann::json { { "$and", { request.search, mine } } };
        res.body.clear();
        m_store.lists().writeList(otherScope, request, context, res.body);
        res.status = 200;
        res.set_header("Content-Type", "application/json");
        return true;
    }
    if (req.method != "POST" && req.method != "DELETE")
        return false;
    if (fromAccident)
        fleetright::require(m_accounts, session, accidentEdit, "edit accidents");
    else
        fleetright::require(m_accounts, session, claimEdit, "edit claims");
    const std::int64_t otherId = RecordRoutes::parseId(target.rest[2]);
    if (!otherId || !m_store.read(otherScope, otherId, context))
        throw HttpError::notFound("No " + other + " record " + target.rest[2] + ".");
    const nlohmann::json pair = { { "$and",
        { { { ownKey, { { "$eq", id } } } }, { { otherKey, { { "$eq", otherId } } } } } } };
    m_store.transaction([&] {
        const auto existing = linkedRows(pair);
        if (req.method == "POST") {
            if (existing.empty())
                m_store.create(linkScope, { { ownKey, id }, { otherKey, otherId } }, context);
            return;
        }
        for (const nlohmann::json &row : existing)
            m_store.remove(linkScope, row.value("id", std::int64_t(0)));
    });
    sendJson(res, 200, { { "id", id }, { otherKey, otherId } });
    return true;
}

} // namespace localserver
