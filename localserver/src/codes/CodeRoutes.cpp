/*
 * Serves two reads around money codes: a single code with the names of its users filled in, and
 * the account that a company's QuickBooks provider holds for money codes. The first hangs on the
 * record routes through shapes() and answer(), which hands a match to read() and returns false for
 * the rest; the second is registered straight on the Api by registerOn().
 */
#include "codes/CodeRoutes.h"

#include "api/Api.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

namespace localserver {
namespace {

bool isCodeKind(const std::string &path)
{
    return path == "charges-codes" || path == "wire-codes";
}

// Reads an id held as a number or as text, 12 or "12"; other types give 0.
std::int64_t codeIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

} // namespace

void CodeRoutes::read(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    // "users" is no relation of the store: the record's list of ids gains the names.
    httplib::Request plain = req;
    bool users = false;
    if (QueryReading::of(req).has("relations")) {
        auto named = JsonBody::parseValue(QueryReading::of(req).value("relations"));
        if (named && named->is_object() && named->contains("users")) {
            // Only a literal false turns the names off; true, null or an object turns them on.
            // Either way "users" is taken out of the copy that readRecord() gets:
            // {"users":true,"account":true} becomes {"account":true}.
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
        // Keeps the list's order and length: a user not found in the company stays, with an empty
        // name. When names are asked for, a record without the list answers an empty one.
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
    // Captures this, so the object must outlive the shapes that hold the handler.
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        if (!target.ownerPath.empty() || !isCodeKind(target.scope.kind->path))
            return false;
        // Writes are the record routes', under the codes' rules (CodeKindRules).
        const bool one = target.rest.size() == 1 && RecordRoutes::parseId(target.rest[0]);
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
            const std::string text = QueryReading::of(req).value("companyId");
            const std::int64_t company = RecordRoutes::parseId(text);
            if (!company)
                throw HttpError::badRequest("\"companyId\" must be the id of a company.");
            const RecordKind &kind = m_store.kinds().get("companies");
            const RecordKind &providers = m_store.kinds().get("quickbooks-providers");
            Database &db = m_store.database();
            auto guard = db.lock();
            auto exists
                = db.prepare("SELECT 1 FROM \"" + kind.table() + "\" WHERE tenant_id = ?1 AND id = ?2");
            exists.bindAll(session.tenantId, company);
            // Checked first so that an unknown company, or one of another tenant, answers 404; the
            // query below alone would give 0 for it.
            if (!exists.step())
                throw HttpError::notFound("No company " + text + ".");
            // The account is the company's QuickBooks provider's.
            auto statement = db.prepare("SELECT \"moneyCodesAccountId\" FROM \"" + providers.table()
                + "\" WHERE tenant_id = ?1 AND \"companyId\" = ?2 AND \"moneyCodesAccountId\" IS NOT NULL "
                  "ORDER BY id LIMIT 1");
            statement.bindAll(session.tenantId, company);
            // With several providers the one with the lowest id wins, since the query orders by id
            // and takes one row. A company with no provider that has the account set answers 0,
            // not an error.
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
    // Only the single read is listed, as answer() passes everything else on; another path handled
    // there would need its shape here.
    for (const std::string kind : { "charges-codes", "wire-codes" })
        shapes.push_back({ "GET", kind + "/:id", ShapeRights::kindView(), a });
    return shapes;
}

} // namespace localserver
