/*
 * Answers the requests on stored scheduled jobs that need more than a plain record write: creating
 * one, saving its fields, and adding or removing the records it holds. extension() hands the
 * router a function that passes the jobs' own paths to handle(), which returns false for a request
 * it does not take. For an existing job, handle() reads the record, checks the caller's rights and
 * the Scheduled status, and only then changes anything. Saves and item changes both end in
 * update(), which writes in a transaction and answers with the job read back. Item changes of an
 * invoicing job also rewrite the orders that point to it.
 */
#include "jobs/ScheduledJobRoutes.h"

#include "database/Database.h"
#include "gate/ActionRights.h"
#include "gate/Caller.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "jobs/ScheduledJobKindRules.h"
#include "orders/OrderKindRules.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "shapes/BodyIdList.h"
#include "shapes/BodyReading.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

// Keeps the order of the list. A value that is no list gives no ids, and an element for which
// recordid::ofValue gives 0 is dropped without an error, so the result never holds a 0. Duplicates
// stay; the add branch of handle() filters them.
std::vector<std::int64_t> scheduledJobIdsOf(const nlohmann::json &list)
{
    std::vector<std::int64_t> ids;
    if (!list.is_array())
        return ids;
    for (const auto &id : list) {
        if (const std::int64_t job = recordid::ofValue(id))
            ids.push_back(job);
    }
    return ids;
}

// Refuses a body that is no object with 400 before a caller works on it by key: nlohmann::json
// throws its own type error when an array or a text is indexed with a member name.
BodyReading scheduledJobBodyOf(const httplib::Request &req)
{
    const BodyReading body = BodyReading::of(req);
    if (!body.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return body;
}

} // namespace

// Turns type and action into key names before the store sees them, so both forms of request are
// written the same way. In the numbered form a missing member counts as 0, so {"type": 1} alone
// still has an action to translate; in the other form a missing member stays missing.
void ScheduledJobRoutes::create(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res, bool byNumbers)
{
    nlohmann::json body = scheduledJobBodyOf(req).json();
    // The key names, the date and the rights of the job's type and action
    // are the kind's rules (ScheduledJobKindRules); the numbered form names
    // both, "none" by 0.
    for (const char *key : { "type", "action" })
        if (byNumbers || body.contains(key))
            body[key] = ScheduledJobKindRules::keyOf(key, body.value(key, nlohmann::json(0)));
    // checkDate takes milliseconds and the clock gives seconds, hence the factor of 1000. A
    // missing date is passed on as null rather than skipped.
    if (byNumbers) {
        // The program's numbered form always names a date to come.
        ScheduledJobKindRules::checkDate(
            body.value("scheduledDate", nlohmann::json()), m_companies.clock().nowSeconds() * 1000);
    }
    // The job's records, its company, its author and its status are the
    // kind's rules (ScheduledJobKindRules), as on every other road.
    if (!body.contains("jobParams") || body["jobParams"].is_null())
        body["jobParams"] = nlohmann::json::object();
    const auto company = m_companies.of(target.scope.tenantId);
    std::int64_t id = 0;
    // The id leaves the transaction through the captured variable. The answer is read back
    // afterwards, so it shows what was stored, not what was sent.
    m_store.transaction([&] { id = m_store.create(target.scope, body, company.list(), &target.author); });
    sendJson(res, 201, *m_store.read(target.scope, id, company.list()));
}

// Checks each wanted item against the job and returns them all, or throws 409 at the first that
// does not fit; one bad id therefore refuses the whole request. It changes nothing itself:
// handle() merges the result into the job.
std::vector<std::int64_t> ScheduledJobRoutes::addable(
    const RecordTarget &target, std::int64_t id, const nlohmann::json &job, const nlohmann::json &ids)
{
    const std::string type = job.value("type", std::string());
    const RecordKind *items = m_store.kinds().find(type == "Settlements" ? "settlements"
            : type == "Invoicing"                                        ? "orders"
                                                                         : "");
    if (!items)
        throw HttpError(409, "A job of this type has no items.");
    const nlohmann::json params = job.value("jobParams", nlohmann::json::object());
    // Stays null when the job has no usable params or names no company. The company check in the
    // loop then does not apply, as with a company of 0.
    const nlohmann::json company
        = params.is_object() ? params.value("companyId", nlohmann::json()) : nlohmann::json();
    const RecordKind &jobs = *target.scope.kind;
    std::vector<std::int64_t> added;
    Database &db = m_store.database();
    auto guard = db.lock();
    for (const std::int64_t item : scheduledJobIdsOf(ids)) {
        auto found = db.prepare(
            "SELECT \"invoicingCompanyId\" FROM \"" + items->table() + "\" WHERE tenant_id = ?1 AND id = ?2");
        found.bindAll(target.scope.tenantId, item);
        if (!found.step())
            throw HttpError(409, "No " + items->path + " record " + std::to_string(item) + ".");
        // An item without a company (a null column) does not pass for a job that names one: with
        // companyId 7, both a null and an 8 are refused.
        if (company.is_number_integer() && company.get<std::int64_t>() != 0
            && (found.isNull(0) || found.integer(0) != company.get<std::int64_t>()))
            throw HttpError(409,
                "The " + items->path + " record " + std::to_string(item) + " belongs to another company.");
        // In no other job still waiting to run.
        auto other = db.prepare("SELECT 1 FROM \"" + jobs.table()
            + "\" j, json_each(j.\"jobParams\", '$.ids') e WHERE j.tenant_id = ?1 AND j.id <> ?2 AND "
              "j.\"status\" = 'Scheduled' AND j.\"type\" = ?3 AND e.value = ?4 LIMIT 1");
        // The job's own id is bound to the "<>" condition, so an item it already holds is no
        // conflict here. Adding 5 to a job that holds 5 passes, and handle() then leaves the list
        // as it was.
        other.bindAll(target.scope.tenantId, id, type, item);
        if (other.step())
            throw HttpError(409,
                "The " + items->path + " record " + std::to_string(item) + " is in another scheduled job.");
        added.push_back(item);
    }
    return added;
}

void ScheduledJobRoutes::update(const RecordTarget &target, std::int64_t id, nlohmann::json job,
    const nlohmann::json &body, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    m_store.transaction([&] { m_store.update(target.scope, id, body, company.list(), &target.author); });
    job = *m_store.read(target.scope, id, company.list());
    sendJson(res, 200, job);
}

// Returns true once it has answered and false to leave the request to others; a refusal is thrown
// as HttpError. The checks on a stored job run in a fixed order: it exists (404), the caller may
// schedule its type and action, it is still Scheduled (409).
bool ScheduledJobRoutes::handle(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::vector<std::string> &rest = target.rest;
    if (rest.empty() && req.method == "POST" && !target.scope.kind->owned) {
        // A job named by the numbers of its type and action; one named by
        // key names is stored as any record.
        const BodyReading body = BodyReading::of(req);
        // One named by key names is stored as sent, with the same rights,
        // author and items.
        const bool byNumbers = body.is_object()
            && (body.value("type", nlohmann::json()).is_number()
                || body.value("action", nlohmann::json()).is_number());
        create(target, req, res, byNumbers);
        return true;
    }
    if (rest.empty())
        return false;
    const std::int64_t id = RecordRoutes::parseId(rest[0]);
    const bool put = (req.method == "PUT" || req.method == "PATCH") && rest.size() == 1;
    const bool items
        = (req.method == "POST" && rest.size() == 2 && (rest[1] == "add-items" || rest[1] == "remove-items"))
        || (req.method == "DELETE" && rest.size() == 3 && rest[1] == "remove-item");
    // Whatever matches neither form is passed on, among them the GET and the DELETE of a whole
    // job.
    if (!id || (!put && !items))
        return false;
    const auto company = m_companies.of(target.scope.tenantId);
    const auto stored = m_store.read(target.scope, id, company.list());
    if (!stored)
        throw HttpError::notFound("No scheduled job " + rest[0] + ".");
    gate::requireScheduling(
        Caller::current(), stored->value("type", std::string()), stored->value("action", std::string()));
    if (stored->value("status", std::string()) != "Scheduled")
        throw HttpError(409, "Only a scheduled job can be changed.");

    if (put) {
        nlohmann::json body = scheduledJobBodyOf(req).json();
        for (const char *key : { "type", "action" })
            if (body.contains(key))
                body[key] = ScheduledJobKindRules::keyOf(key, body[key]);
        // What the job's own roads change (its status, its items) goes back
        // as the page loaded it; another value is refused, not dropped.
        for (const char *kept : { "status", "jobParams" }) {
            // A null or an unchanged value is accepted and then erased, so neither member reaches
            // the store from here. With "Scheduled" stored, sending "Scheduled" goes through and
            // sending "Canceled" is a 400.
            const auto it = body.find(kept);
            if (it != body.end() && !it->is_null() && *it != stored->value(kept, nlohmann::json()))
                throw HttpError::badRequest(std::string("The field \"") + kept
                    + "\" of a scheduled job is not changed by its save: "
                    + (std::string(kept) == "status"
                            ? "a job is run or cancelled by its own actions."
                            : "its items change through add-items and remove-items."));
            body.erase(kept);
        }
        // The rights were checked for the stored type and action; this checks the ones the job
        // would have afterwards, so turning a settlements job into an invoicing job takes the
        // rights for both. The loop above has made the members texts, which value() with a text
        // default needs.
        gate::requireScheduling(Caller::current(), body.value("type", stored->value("type", std::string())),
            body.value("action", stored->value("action", std::string())));
        update(target, id, *stored, body, res);
        return true;
    }

    // A copy of all the params is edited and written back whole, so members such as "companyId"
    // survive an item change. value() gives its default only for a missing member, so a stored
    // null still has to be replaced before "ids" can be set.
    nlohmann::json params = stored->value("jobParams", nlohmann::json::object());
    if (!params.is_object())
        params = nlohmann::json::object();
    std::vector<std::int64_t> ids = scheduledJobIdsOf(params.value("ids", nlohmann::json::array()));
    if (rest[1] == "add-items") {
        for (const std::int64_t item :
            addable(target, id, *stored, scheduledJobBodyOf(req).value("ids", nlohmann::json::array())))
            if (std::find(ids.begin(), ids.end(), item) == ids.end())
                ids.push_back(item);
    } else if (rest[1] == "remove-items") {
        // Ids that are not in the job are passed over silently here, while the single removal
        // below answers 404 for one.
        const std::vector<std::int64_t> gone
            = scheduledJobIdsOf(scheduledJobBodyOf(req).value("ids", nlohmann::json::array()));
        std::erase_if(
            ids, [&](std::int64_t item) { return std::find(gone.begin(), gone.end(), item) != gone.end(); });
    } else {
        const std::int64_t item = RecordRoutes::parseId(rest[2]);
        const auto it = std::find(ids.begin(), ids.end(), item);
        if (!item || it == ids.end())
            throw HttpError::notFound("The item " + rest[2] + " is not in the job.");
        ids.erase(it);
    }
    // The list before the change, read again because ids is already edited; it has to be taken
    // before the next line overwrites it in params.
    const std::vector<std::int64_t> before = scheduledJobIdsOf(params.value("ids", nlohmann::json::array()));
    params["ids"] = ids;
    // The orders of an invoicing job know it: the lists offer only free ones.
    if (stored->value("type", std::string()) == "Invoicing") {
        const ListScope orders { m_store.kinds().find("orders"), target.scope.tenantId, {}, 0 };
        const auto company = m_companies.of(target.scope.tenantId);
        const auto member = [](const std::vector<std::int64_t> &list, std::int64_t item) {
            return std::find(list.begin(), list.end(), item) != list.end();
        };
        // Only the differences are written. From 4, 5 to 5, 6, order 6 gets the job's id and date,
        // order 4 has both cleared and order 5 is untouched. An order that no longer exists is
        // skipped, so a stale id can still be removed from the job.
        m_store.transaction([&] {
            for (const std::int64_t item : ids)
                if (!member(before, item) && m_store.exists(orders, item))
                    m_store.update(orders, item,
                        { { "scheduledJobID", id },
                            { "scheduledDate", stored->value("scheduledDate", nlohmann::json()) } },
                        company.list(), OrderKindRules::action(target.author));
            for (const std::int64_t item : before)
                if (!member(ids, item) && m_store.exists(orders, item))
                    m_store.update(orders, item,
                        { { "scheduledJobID", nullptr }, { "scheduledDate", nullptr } }, company.list(),
                        OrderKindRules::action(target.author));
        });
    }
    // Calls update() directly, since the save branch above refuses a changed "jobParams".
    update(target, id, *stored, { { "jobParams", params } }, res);
    return true;
}

// The returned function holds this object by pointer, so the object must outlive the router that
// keeps the function. Jobs reached under an owner's path are not taken.
RecordRoutes::Extension ScheduledJobRoutes::extension()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        if (!target.ownerPath.empty() || target.scope.kind->path != "scheduled-jobs")
            return false;
        return handle(target, req, res);
    };
}

std::vector<RecordShape> ScheduledJobRoutes::shapes()
{
    using R = ShapeRights;
    // A job is scheduled, changed and cancelled from the settlement and
    // invoicing pages that schedule them; each asks the rights of its type.
    const R pages = R::named({ "Settlements", "SettlementView", "SettlementEdit", "Invoicing" });
    // Changes of a whole job ask the kind's own right and one of the page rights; the item paths
    // ask the page rights alone. handle() then narrows this by the stored job's type and action.
    return shapesOf(extension(),
        {
            { "POST", "scheduled-jobs", R::kindAdd() },
            { "PUT", "scheduled-jobs/:id",
                R::kindEdit().andOneOf({ "Settlements", "SettlementView", "SettlementEdit", "Invoicing" }) },
            { "PATCH", "scheduled-jobs/:id",
                R::kindEdit().andOneOf({ "Settlements", "SettlementView", "SettlementEdit", "Invoicing" }) },
            { "DELETE", "scheduled-jobs/:id",
                R::kindRemove().andOneOf(
                    { "Settlements", "SettlementView", "SettlementEdit", "Invoicing" }) },
            // The records of the job's type (its settlements or orders), which the road checks.
            { "POST", "scheduled-jobs/:id/add-items", pages,
                BodyShape::of({ body::optional("ids", body::ids({})) }) },
            { "POST", "scheduled-jobs/:id/remove-items", pages,
                BodyShape::of({ body::optional("ids", body::ids({})) }) },
            { "DELETE", "scheduled-jobs/:id/remove-item/:id", pages },
        });
}

} // namespace localserver
