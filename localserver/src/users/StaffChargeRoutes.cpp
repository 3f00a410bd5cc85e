/*
 * Answers reads and writes of staff users' charges in front of the generic record routes, adding
 * the rights check and the names the client uses. The extension sorts a request by its kind:
 * charges under a user go to owned(), a recurring charge asked for by id alone goes to byId().
 * Returning false means the request was not answered here and is left to others, while a refusal
 * is thrown as an HttpError. Writes go through the store in a transaction, and the change is
 * announced only after it.
 */
#include "users/StaffChargeRoutes.h"

#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "shapes/BodyReading.h"
#include "users/StaffAccounts.h"

#include <httplib.h>

namespace localserver {
namespace {

namespace staffChargeRight {
constexpr int userChargesAdd = 255;
constexpr int userChargesEdit = 256;
constexpr int userChargesDelete = 257;
} // namespace staffChargeRight

BodyReading staffChargeBodyOf(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return value;
}

} // namespace

RecordRoutes::Extension StaffChargeRoutes::extension()
{
    // The handler holds `this`, so the routes object has to outlive the extension it returns.
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        // A kind without an owner is of interest only as "users" itself, for the path
        // users/recurring-charges/<id>.
        if (!kind.owned)
            return kind.path == "users" && target.ownerPath.empty() && byId(target, req, res);
        if (target.scope.ownerKind != "users" || (kind.path != "charges" && kind.path != "recurring-charges"))
            return false;
        return owned(session, target, req, res);
    };
}

void StaffChargeRoutes::require(const Session &session, int right, const std::string &what) const
{
    // The membership is looked up for each request. An administrator passes whatever the rights
    // text says; a session without a membership in the company is refused.
    const auto found = m_accounts.membership(session.userId, session.tenantId);
    if (found
        && (found->userType == StaffAccounts::administrator || StaffAccounts::hasRight(found->rights, right)))
        return;
    throw HttpError::forbidden("You have no right to " + what + ".");
}

// The client names the company "invoicingCompanyId" and reads the user back.
nlohmann::json StaffChargeRoutes::forClient(nlohmann::json record, std::int64_t userId) const
{
    record["invoicingCompanyId"] = record.value("companyId", nlohmann::json());
    record["userId"] = userId;
    return record;
}

bool StaffChargeRoutes::owned(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &method = req.method;
    const auto &rest = target.rest;
    // "create-charges" stands where an id would, and StaffPayRoutes answers it.
    if (rest.size() > 1 || (rest.size() == 1 && rest[0] == "create-charges"))
        return false;
    // 0 serves both as "no id in the path" and as "not an id", so the next check tells them apart
    // by whether a segment was there.
    const std::int64_t id = rest.empty() ? 0 : RecordRoutes::parseId(rest[0]);
    if (!rest.empty() && !id)
        return false;
    const std::int64_t userId = target.scope.ownerId;
    const auto context = m_companies.of(target.scope.tenantId).list();
    if (id && method == "GET") {
        sendJson(res, 200, forClient(m_records.readRecord(target, id, req), userId));
        return true;
    }
    const bool creating = rest.empty() && method == "POST";
    const bool updating = id && (method == "PUT" || method == "PATCH");
    const bool removing = id && method == "DELETE";
    if (!creating && !updating && !removing)
        return false;
    if (creating)
        require(session, staffChargeRight::userChargesAdd, "add staff charges");
    else if (updating)
        require(session, staffChargeRight::userChargesEdit, "edit staff charges");
    else
        require(session, staffChargeRight::userChargesDelete, "delete staff charges");
    // This comes after the rights check, so a caller without the right gets 403 whether or not the
    // charge exists.
    if (id && !m_store.exists(target.scope, id))
        throw HttpError::notFound("No charge " + std::to_string(id) + " of this user.");
    // By now the right and the charge's existence are checked; false passes on only the deleting
    // itself.
    if (removing)
        return false; // the generic delete
    // Its user, its company's name and a settled charge's lock are the
    // kind's rules (StaffChargeKindRules).
    nlohmann::json body = staffChargeBodyOf(req).json();
    // The id of the path decides which charge is written; one in the body is dropped.
    body.erase("id");
    // Starts as the path's id and takes the new one on create, so the lines after the transaction
    // serve both cases.
    std::int64_t saved = id;
    m_store.transaction([&] {
        if (saved)
            m_store.update(target.scope, saved, body, context, &target.author);
        else
            saved = m_store.create(target.scope, body, context, &target.author);
    });
    // Announced after the transaction, so a write that throws is not reported as a change.
    m_records.changed(target.scope, { { "id", saved } });
    sendJson(res, id ? 200 : 201, forClient(*m_store.read(target.scope, saved, context), userId));
    return true;
}

bool StaffChargeRoutes::byId(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    if (req.method != "GET" || rest.size() != 2 || rest[0] != "recurring-charges")
        return false;
    const std::int64_t id = RecordRoutes::parseId(rest[1]);
    if (!id)
        return false;
    const RecordKind &users = m_store.kinds().get("users");
    const RecordKind *recurring = m_store.kinds().findOwned(users, "recurring-charges");
    Database &db = m_store.database();
    // Stays 0 when no row of this company matches, which becomes the 404 below.
    std::int64_t userId = 0;
    {
        // The block ends the statement and the lock before the record is read.
        auto guard = db.lock();
        // Table and column names can not be bound as parameters, so they are joined in from the
        // kind registry; the tenant and the id, which vary by request, are bound.
        auto statement = db.prepare("SELECT \"" + std::string(KindRegistry::ownerIdField) + "\" FROM \""
            + recurring->table() + "\" WHERE tenant_id = ?1 AND id = ?2 AND \"" + KindRegistry::ownerKindField
            + "\" = 'users'");
        statement.bindAll(target.scope.tenantId, id);
        if (statement.step())
            userId = statement.integer(0);
    }
    if (!userId)
        throw HttpError::notFound("No recurring charge " + std::to_string(id) + ".");
    // Builds the target that users/<userId>/recurring-charges/<id> would have, so readRecord()
    // answers as it does for owned().
    RecordTarget under { { recurring, target.scope.tenantId, "users", userId }, { std::to_string(id) },
        "users/" + std::to_string(userId), target.author };
    sendJson(res, 200, forClient(m_records.readRecord(under, id, req), userId));
    return true;
}

} // namespace localserver
