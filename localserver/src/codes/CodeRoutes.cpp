#include "codes/CodeRoutes.h"

#include "database/Database.h"
#include "http/Api.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"

#include <httplib.h>

#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 4> codeChargeTypes { "None", "Deduction", "Reimbursement",
    "Earnings" };

bool isCodeKind(const std::string &path)
{
    return path == "charges-codes" || path == "wire-codes";
}

std::int64_t codeIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

} // namespace

bool CodeRoutes::exists(
    const std::string &path, const std::string &tenantId, std::int64_t id, const std::string &where)
{
    const RecordKind *kind = m_store.kinds().find(path);
    if (!kind || id <= 0)
        return false;
    Database &db = m_store.database();
    auto guard = db.lock();
    // `where` is this file's own fixed text; the values are bound.
    auto statement = db.prepare(
        "SELECT 1 FROM \"" + kind->table() + "\" WHERE tenant_id = ?1 AND id = ?2" + where + " LIMIT 1");
    statement.bindAll(tenantId, id);
    return statement.step();
}

void CodeRoutes::check(const RecordTarget &target, const nlohmann::json &body, bool creating)
{
    if (!body.is_object())
        return; // the record routes refuse it themselves
    const std::string &tenant = target.scope.tenantId;
    if (const auto it = body.find("name"); it != body.end() || creating) {
        if (it == body.end() || !it->is_string() || it->get<std::string>().empty())
            throw HttpError::badRequest("\"name\" is required.");
    }
    if (const auto it = body.find("accountId"); it != body.end() && !it->is_null()) {
        if (!exists("accounts", tenant, codeIdOf(*it), " AND \"active\" = 1"))
            throw HttpError::badRequest("\"accountId\" names no active account.");
    }
    if (const auto it = body.find("users"); it != body.end() && !it->is_null()) {
        if (!it->is_array())
            throw HttpError::badRequest("\"users\" must be a list of {\"id\"}.");
        for (const auto &user : *it) {
            const std::int64_t id = user.is_object() ? codeIdOf(user.value("id", nlohmann::json())) : 0;
            if (!exists("users", tenant, id, " AND \"systemUser\" = 1"))
                throw HttpError::badRequest(
                    "\"users\" names a user who is no system user: " + user.dump() + ".");
        }
    }
    if (const auto it = body.find("moveStatuses"); it != body.end() && !it->is_null()) {
        if (!it->is_array())
            throw HttpError::badRequest("\"moveStatuses\" must be a list of 1, 2 and 3.");
        for (const auto &status : *it)
            if (!status.is_number_integer() || status.get<std::int64_t>() < 1
                || status.get<std::int64_t>() > 3)
                throw HttpError::badRequest("\"moveStatuses\" must be a list of 1, 2 and 3.");
    }
    if (target.scope.kind->path == "charges-codes") {
        if (const auto it = body.find("type"); it != body.end()) {
            const bool known = it->is_string()
                && std::find(codeChargeTypes.begin(), codeChargeTypes.end(), it->get<std::string>())
                    != codeChargeTypes.end();
            if (!known)
                throw HttpError::badRequest("\"type\" must be None, Deduction, Reimbursement or Earnings.");
        }
    }
}

void CodeRoutes::read(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    // "users" is no relation of the store: the record's list of ids gains the names.
    httplib::Request plain = req;
    bool users = false;
    if (req.has_param("relations")) {
        auto named = JsonBody::parseValue(req.get_param_value("relations"));
        if (named && named->is_object() && named->contains("users")) {
            users = !((*named)["users"].is_boolean() && !(*named)["users"].get<bool>());
            named->erase("users");
            plain.params.erase("relations");
            plain.params.emplace("relations", named->dump());
        }
    }
    nlohmann::json record = m_records.readRecord(target, id, plain);
    if (users) {
        nlohmann::json named = nlohmann::json::array();
        const RecordKind &kind = m_store.kinds().get("users");
        Database &db = m_store.database();
        auto guard = db.lock();
        for (const auto &user : record.value("users", nlohmann::json::array())) {
            const std::int64_t userId = user.is_object() ? codeIdOf(user.value("id", nlohmann::json())) : 0;
            auto statement = db.prepare(
                "SELECT \"name\" FROM \"" + kind.table() + "\" WHERE tenant_id = ?1 AND id = ?2");
            statement.bindAll(target.scope.tenantId, userId);
            named.push_back(
                { { "id", userId }, { "name", statement.step() ? statement.text(0) : std::string() } });
        }
        record["users"] = std::move(named);
    }
    sendJson(res, 200, record);
}

RecordRoutes::Extension CodeRoutes::answer()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        if (!target.ownerPath.empty() || !isCodeKind(target.scope.kind->path))
            return false;
        const bool creating = req.method == "POST" && target.rest.empty();
        const bool one = target.rest.size() == 1 && RecordRoutes::parseId(target.rest[0]);
        if (creating || (one && (req.method == "PUT" || req.method == "PATCH"))) {
            if (const auto body = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body))
                check(target, *body, creating);
            return false; // the record routes store it
        }
        if (one && req.method == "GET") {
            read(target, RecordRoutes::parseId(target.rest[0]), req, res);
            return true;
        }
        return false;
    };
}

void CodeRoutes::registerOn(Api &api)
{
    api.get("quickbooks-money-codes-account",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const std::string text = req.get_param_value("companyId");
            const std::int64_t company = RecordRoutes::parseId(text);
            if (!company)
                throw HttpError::badRequest("\"companyId\" must be the id of a company.");
            const RecordKind &kind = m_store.kinds().get("companies");
            const RecordKind &providers = m_store.kinds().get("quickbooks-providers");
            Database &db = m_store.database();
            auto guard = db.lock();
            auto exists = db.prepare("SELECT 1 FROM \"" + kind.table() + "\" WHERE tenant_id = ?1 AND id = ?2");
            exists.bindAll(session.tenantId, company);
            if (!exists.step())
                throw HttpError::notFound("No company " + text + ".");
            // The account is the company's QuickBooks provider's.
            auto statement = db.prepare("SELECT \"moneyCodesAccountId\" FROM \"" + providers.table()
                + "\" WHERE tenant_id = ?1 AND \"companyId\" = ?2 AND \"moneyCodesAccountId\" IS NOT NULL "
                  "ORDER BY id LIMIT 1");
            statement.bindAll(session.tenantId, company);
            if (!statement.step()) {
                sendJson(res, 200, { { "moneyCodesAccountId", 0 } });
                return;
            }
            sendJson(res, 200, { { "moneyCodesAccountId", statement.isNull(0) ? 0 : statement.integer(0) } });
        });
}

std::vector<RecordShape> CodeRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    std::vector<RecordShape> shapes;
    for (const std::string kind : { "charges-codes", "wire-codes" }) {
        shapes.push_back({ "POST", kind, ShapeRights::kindAdd(), a });
        shapes.push_back({ "GET", kind + "/:id", ShapeRights::kindView(), a });
        shapes.push_back({ "PUT", kind + "/:id", ShapeRights::kindEdit(), a });
        shapes.push_back({ "PATCH", kind + "/:id", ShapeRights::kindEdit(), a });
    }
    return shapes;
}

} // namespace localserver
