/*
 * Holds the rules for writing scheduled jobs and frees a job's records when it is deleted. check()
 * first turns type and action into their names, since the rights and record checks after it work
 * on those names, then examines the parameters, the records they list, the company and the date,
 * and may rewrite the body on the way. Which parts run depends on the rules the write asks for.
 * stored() acts on removals only and clears the link that the job's settlements or orders hold to
 * it.
 */
#include "jobs/ScheduledJobKindRules.h"

#include "database/Database.h"
#include "gate/ActionRights.h"
#include "http/HttpError.h"
#include "orders/OrderKindRules.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordStore.h"
#include "shapes/BodyShape.h"
#include "util/DateTimeText.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace localserver {
namespace {

// A position here is also the number a client may send for the name, so reordering either list
// changes what such numbers mean.
constexpr std::array<std::string_view, 3> scheduledJobKindTypes { "None", "Settlements", "Invoicing" };
constexpr std::array<std::string_view, 5> scheduledJobKindActions { "None", "SettlementsExport",
    "InvoicingExport", "SettlementsSending", "InvoicingFactoring" };

// Takes a number or an exact name and answers the name: of the types, 1 gives "Settlements", while
// 3, -1 and "settlements" give an empty string, which stands for unknown.
template<std::size_t N>
std::string scheduledJobKindName(const std::array<std::string_view, N> &keys, const nlohmann::json &value)
{
    if (value.is_number_integer() && value.get<std::int64_t>() >= 0
        && std::size_t(value.get<std::int64_t>()) < N)
        return std::string(keys[std::size_t(value.get<std::int64_t>())]);
    if (value.is_string() && std::find(keys.begin(), keys.end(), value.get<std::string>()) != keys.end())
        return value.get<std::string>();
    return {};
}

std::string scheduledJobKindText(const nlohmann::json &value, const std::string &fallback = {})
{
    return value.is_string() ? value.get<std::string>() : fallback;
}

// The kind of the records a job of the type holds; empty for none.
std::string scheduledJobKindItems(const std::string &type)
{
    return type == "Settlements" ? "settlements" : type == "Invoicing" ? "orders" : "";
}

// Empty text gives -1 like an unreadable value, not 0: the company check skips 0 as "none named"
// but refuses a negative id.
std::int64_t scheduledJobKindId(const nlohmann::json &value)
{
    if (value.is_string() && value.get_ref<const std::string &>().empty())
        return -1;
    return recordid::ofValueOr(value, -1);
}

// Takes bare ids and objects with an "id" alike and keeps their first order: [5, {"id": 7}, 5]
// gives 5 and 7. Missing or null "ids" give an empty list, while one bad entry refuses the whole
// list.
std::vector<std::int64_t> scheduledJobKindIds(const nlohmann::json &params)
{
    std::vector<std::int64_t> ids;
    const auto it = params.is_object() ? params.find("ids") : params.end();
    if (!params.is_object() || it == params.end() || it->is_null())
        return ids;
    if (!it->is_array())
        throw HttpError::badRequest("\"jobParams\".\"ids\" must be a list of record ids.");
    // Checked before the loop, whose search for duplicates walks the collected ids again for each
    // entry.
    if (it->size() > maxBodyIds)
        throw HttpError(413, "\"jobParams\".\"ids\" takes at most " + std::to_string(maxBodyIds) + " ids.");
    for (const nlohmann::json &item : *it) {
        const std::int64_t id
            = scheduledJobKindId(item.is_object() ? item.value("id", nlohmann::json()) : item);
        if (id <= 0)
            throw HttpError::badRequest(
                "\"jobParams\".\"ids\" holds " + item.dump() + ", which is no record id.");
        // A record is in a job once, however often the list names it.
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

// "None" goes only with "None"; otherwise the action must begin with the type's name.
// "Settlements" takes "SettlementsSending" but neither "InvoicingExport" nor "None".
void scheduledJobKindCheckPair(const std::string &type, const std::string &action)
{
    const bool fits = action == "None" ? type == "None"
                                       : (type == "Settlements" && action.rfind("Settlements", 0) == 0)
            || (type == "Invoicing" && action.rfind("Invoicing", 0) == 0);
    if (!fits)
        throw HttpError::badRequest(
            "The action \"" + action + "\" is no action of a job of the type \"" + type + "\".");
}

// The company a job names: the body's "companyId" where the kind keeps one,
// else its parameters'; 0 when none.
std::int64_t scheduledJobKindCompany(const KindWrite &write, const nlohmann::json &params)
{
    // The first value that is neither null nor 0 decides: a body with 0 and parameters with 12
    // give 12.
    for (const nlohmann::json &value : { write.body.value("companyId", nlohmann::json()),
             params.is_object() ? params.value("companyId", nlohmann::json()) : nlohmann::json() }) {
        if (value.is_null())
            continue;
        const std::int64_t id = scheduledJobKindId(value);
        if (id == 0)
            continue;
        if (id < 0 || !write.companyHas("companies", id))
            throw HttpError(409, "The job names company " + value.dump() + ", which is no company of yours.");
        return id;
    }
    return 0;
}

// Each record must exist in the tenant, belong to the job's company if one is named, and be in no
// other waiting job of the same type. The first that fails ends the write with a 409.
void scheduledJobKindCheckItems(const KindWrite &write, const std::string &type,
    const std::vector<std::int64_t> &ids, std::int64_t company)
{
    const std::string path = scheduledJobKindItems(type);
    const RecordKind *items = path.empty() ? nullptr : write.store.kinds().find(path);
    // A type without a record kind may only come with an empty list.
    if (!items) {
        if (!ids.empty())
            throw HttpError(409, "A job of the type \"" + type + "\" holds no records.");
        return;
    }
    Database &db = write.store.database();
    auto guard = db.lock();
    const RecordKind &jobs = *write.scope.kind;
    for (const std::int64_t item : ids) {
        auto found = db.prepare(
            "SELECT \"invoicingCompanyId\" FROM \"" + items->table() + "\" WHERE tenant_id = ?1 AND id = ?2");
        found.bindAll(write.scope.tenantId, item);
        if (!found.step())
            throw HttpError(409, "No " + path + " record " + std::to_string(item) + " in this company.");
        // Once the job names a company, a record with no invoicing company is refused too; a
        // company of 0 skips the comparison.
        if (company && (found.isNull(0) || found.integer(0) != company))
            throw HttpError(
                409, "The " + path + " record " + std::to_string(item) + " belongs to another company.");
        // In no other job still waiting to run.
        auto other = db.prepare("SELECT 1 FROM \"" + jobs.table()
            + "\" j, json_each(CASE WHEN json_valid(j.\"jobParams\") THEN j.\"jobParams\" END, '$.ids') e "
              "WHERE j.tenant_id = ?1 AND j.id <> ?2 AND j.\"status\" = 'Scheduled' AND j.\"type\" = ?3 "
              "AND e.value = ?4 LIMIT 1");
        // The job's own id is excluded, so saving it again does not clash with itself. Stored
        // parameters that are not valid JSON become NULL in the CASE and yield no rows, where
        // json_each would fail the whole query.
        other.bindAll(write.scope.tenantId, write.id, type, item);
        if (other.step())
            throw HttpError(
                409, "The " + path + " record " + std::to_string(item) + " is in another scheduled job.");
    }
}

} // namespace

// Any member other than "type" is looked up among the actions.
std::string ScheduledJobKindRules::keyOf(const std::string &member, const nlohmann::json &value)
{
    const std::string name = member == "type" ? scheduledJobKindName(scheduledJobKindTypes, value)
                                              : scheduledJobKindName(scheduledJobKindActions, value);
    if (name.empty())
        throw HttpError::badRequest("Unknown \"" + member + "\" " + value.dump() + ".");
    return name;
}

// A missing, unreadable or past date gets the same answer; a date equal to the current moment
// still passes.
void ScheduledJobKindRules::checkDate(const nlohmann::json &date, std::int64_t nowMs)
{
    const auto when = date.is_string() ? datetime::parseDateTime(date.get<std::string>(), 0) : std::nullopt;
    if (!when || *when < nowMs)
        throw HttpError::badRequest("Scheduled For date must be in the future");
}

void ScheduledJobKindRules::check(KindWrite &write)
{
    nlohmann::json &body = write.body;
    // A removal is judged by the stored job alone, and nothing after this block applies to it.
    if (write.removing()) {
        const std::string type = scheduledJobKindText(write.stored.value("type", nlohmann::json()));
        if (write.runs(KindRule::Rights))
            gate::requireScheduling(
                write.caller, type, scheduledJobKindText(write.stored.value("action", nlohmann::json())));
        if (write.runs(KindRule::Locks)
            && scheduledJobKindText(write.stored.value("status", nlohmann::json())) == "Successful")
            throw HttpError(409, "A job that ran is kept: it cannot be deleted.");
        return;
    }
    if (write.runs(KindRule::Values)) {
        // Replaces a number by its name in the body itself. This has to come before the type and
        // action are read below, where a value that is not text counts as "None".
        for (const char *member : { "type", "action" })
            if (const auto it = body.find(member); it != body.end())
                *it = keyOf(member, *it);
    }
    const std::string type = scheduledJobKindText(write.valueOf("type"), "None");
    const std::string action = scheduledJobKindText(write.valueOf("action"), "None");
    // An update that touches neither member is not held to the pairing, so a job stored with an
    // odd pair can still be saved.
    if (write.runs(KindRule::Values)
        && (write.creating() || write.changes("type") || write.changes("action")))
        scheduledJobKindCheckPair(type, action);
    if (write.runs(KindRule::Rights)) {
        // The type's right, for the job as it was and as it becomes.
        if (!write.creating())
            gate::requireScheduling(write.caller,
                scheduledJobKindText(write.stored.value("type", nlohmann::json())),
                scheduledJobKindText(write.stored.value("action", nlohmann::json())));
        gate::requireScheduling(write.caller, type, action);
    }
    // Stands outside the rule conditions, so a new job gets its status whichever rules run.
    if (write.creating() && !body.contains("status"))
        body["status"] = "Scheduled";
    if (!write.runs(KindRule::Locks))
        return;
    nlohmann::json params = write.valueOf("jobParams");
    // Parameters the job holds already are no change of it: an odd value an
    // older write left reads as none, and the job stays savable as read.
    const bool sent = write.creating() || write.changes("jobParams");
    // Runs a read of the parameters and, if it fails on ones this write did not send, clears them
    // and reads once more. The readers capture `params` by reference, so the second try and all
    // later steps see null. Parameters that were sent let the error through.
    const auto held = [&](const auto &read) {
        try {
            return read();
        } catch (const HttpError &) {
            if (sent)
                throw;
            params = nullptr;
            return read();
        }
    };
    const std::vector<std::int64_t> ids = held([&] {
        if (!params.is_null() && !params.is_object())
            throw HttpError::badRequest("\"jobParams\" must be a JSON object.");
        return scheduledJobKindIds(params);
    });
    // The sizes differ only when duplicates were dropped: [5, 7, 5] is stored as [5, 7]. A list
    // without duplicates is kept as it was sent.
    if (params.is_object() && params.contains("ids") && params["ids"].is_array()
        && params["ids"].size() != ids.size()) {
        params["ids"] = ids;
        body["jobParams"] = params;
    }
    // The type decides which kind the ids point into, so under another type the same numbers would
    // name different records.
    if (!write.creating() && write.changes("type") && !ids.empty())
        throw HttpError(409, "A job that holds records keeps its type.");
    const std::int64_t company = held([&] { return scheduledJobKindCompany(write, params); });
    // Skipped when nothing relevant changes, so a job can still be edited after one of its records
    // has gone or moved to another company.
    if (write.creating() || write.changes("jobParams") || write.changes("type"))
        scheduledJobKindCheckItems(write, type, ids, company);
    // A date to come, once the job's records are known to be its own.
    if (write.runs(KindRule::Values))
        if (const auto it = body.find("scheduledDate"); it != body.end() && write.changes("scheduledDate"))
            checkDate(*it, write.store.database().nowSeconds() * 1000);
    // A job runs as the user who scheduled it.
    if (write.creating() && write.author.userId) {
        // On a creation only null can get here, as other non-objects were refused above.
        if (!params.is_object())
            params = nlohmann::json::object();
        // Overwrites a "userId" the client put in the parameters, so nobody can schedule a job in
        // another user's name.
        params["userId"] = write.author.userId;
        body["jobParams"] = params;
    }
}

// Finds the records by their link to the job, not by the ids in its parameters, so one that is
// linked but not listed is released as well.
void ScheduledJobKindRules::stored(const KindWrite &write)
{
    if (!write.removing())
        return;
    // A deleted job holds its records no longer.
    RecordStore &store = write.store;
    const std::string type = scheduledJobKindText(write.stored.value("type", nlohmann::json()));
    const std::string path = scheduledJobKindItems(type);
    const RecordKind *items = path.empty() ? nullptr : store.kinds().find(path);
    if (!items)
        return;
    // The two kinds spell the field differently, and the name is used both in the query and in the
    // update.
    const char *link = path == "orders" ? "scheduledJobID" : "scheduledJobId";
    if (!items->field(link))
        return;
    // The ids are collected first, so that the query is finished and the lock released before
    // store.update() changes the very rows it selects.
    std::vector<std::int64_t> held;
    {
        Database &db = store.database();
        auto guard = db.lock();
        auto found = db.prepare(
            "SELECT id FROM \"" + items->table() + "\" WHERE tenant_id = ?1 AND \"" + link + "\" = ?2");
        found.bindAll(write.scope.tenantId, write.id);
        while (found.step())
            held.push_back(found.integer(0));
    }
    const ListScope scope { items, write.scope.tenantId, {}, 0 };
    for (const std::int64_t item : held) {
        // An order loses its scheduled date along with the link; a settlement loses the link only.
        nlohmann::json release = { { link, nullptr } };
        if (path == "orders")
            release["scheduledDate"] = nullptr;
        if (path == "orders")
            store.update(scope, item, release, write.context, OrderKindRules::action(write.author));
        else
            store.update(scope, item, release, write.context);
    }
}

} // namespace localserver
