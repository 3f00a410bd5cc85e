// The generic writes of a kind: create, bulk create and update, change and
// delete, each answered with the record as its writer may read it.
#include "records/RecordRoutes.h"

#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/RecordId.h"

#include <httplib.h>

namespace localserver {
namespace {

// Turns a body that does not parse into a 400, so the writes below never hand a discarded value to
// the store.
nlohmann::json recordRoutesBodyJson(const httplib::Request &req)
{
    nlohmann::json value = JsonBody::parseOrDiscarded(req.body);
    if (value.is_discarded())
        throw HttpError::badRequest("The request body is not valid JSON.");
    return value;
}

} // namespace

void RecordRoutes::create(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    const nlohmann::json body = recordRoutesBodyJson(req);
    nlohmann::json created;
    m_store.transaction([&] {
        // The store may match the body to a record it already holds, change that one and return
        // its id, so a 201 does not prove a new row. Reading the record back shows what was
        // stored, not what was sent.
        const std::int64_t id = m_store.create(target.scope, body, company.list(), &target.author);
        created = *m_store.read(target.scope, id, company.list());
    });
    // Runs once the transaction has returned, so a refused write announces nothing, and before the
    // record is moved into the answer.
    changed(target.scope, created);
    sendJson(res, 201, answerOf(target, std::move(created)));
}

void RecordRoutes::bulk(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    // An empty body counts as no items and is answered with an empty array before the parser sees
    // it.
    if (req.body.empty())
        return sendJson(res, 200, nlohmann::json::array());
    const nlohmann::json items = recordRoutesBodyJson(req);
    if (!items.is_array())
        throw HttpError::badRequest("A bulk request is a JSON array of records.");
    requireBulkSize(items);
    nlohmann::json saved = nlohmann::json::array();
    const Caller &caller = Caller::current();
    const std::string &owner = target.scope.ownerKind;
    // One transaction spans the whole array: the first item that throws ends the loop, and no
    // later item is tried.
    m_store.transaction([&] {
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                const auto &item = items[i];
                std::int64_t id = 0;
                // An item with a non-null id is a change; one without an id, with a null id, or
                // that is no object goes to the create branch. So [{"id": 7}, {"id": null}]
                // changes record 7 and then creates one.
                if (item.is_object() && item.contains("id") && !item["id"].is_null()) {
                    id = recordid::ofValue(item["id"]);
                    if (!id)
                        throw HttpError::badRequest("The field \"id\" must be a record id.");
                    // Each item passes the rights a plain write of it passes; the
                    // store checks its fields as the plain write's.
                    gate::requireWrite(caller, *target.scope.kind, owner, gate::Action::Edit);
                    m_store.update(target.scope, id, item, company.list(), &target.author);
                } else {
                    gate::requireWrite(caller, *target.scope.kind, owner, gate::Action::Add);
                    id = m_store.create(target.scope, item, company.list(), &target.author);
                }
                saved.push_back(*m_store.read(target.scope, id, company.list()));
            } catch (const HttpError &e) {
                // Keeps the status and counts from one: a failure at i = 2 reads "Item 3: ...".
                throw HttpError(e.status(), "Item " + std::to_string(i + 1) + ": " + e.what());
            }
        }
    });
    // One call stands for the batch, with its last record, and it must come before the loop below
    // moves the records out.
    if (!saved.empty())
        changed(target.scope, saved.back());
    // Records kept under another record are read with its view right: a
    // writer without it is answered their ids, as a read of them is refused.
    bool readable = true;
    if (!target.ownerPath.empty()) {
        try {
            // The writes are done by now, so a refusal here narrows the answer instead of failing
            // the request.
            gate::requireView(caller, m_store.kinds(), target);
        } catch (const HttpError &) {
            readable = false;
        }
    }
    for (nlohmann::json &record : saved)
        record = readable ? answerOf(target, std::move(record)) : nlohmann::json { { "id", record["id"] } };
    sendJson(res, 200, saved);
}

void RecordRoutes::update(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    const nlohmann::json body = recordRoutesBodyJson(req);
    // The store throws a 404 for an id the scope does not hold, so the read below follows a change
    // that went through.
    m_store.transaction([&] { m_store.update(target.scope, id, body, company.list(), &target.author); });
    auto record = *m_store.read(target.scope, id, company.list());
    changed(target.scope, record);
    sendJson(res, 200, answerOf(target, std::move(record)));
}

void RecordRoutes::remove(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    m_store.transaction([&] { m_store.remove(target.scope, id, &target.author); });
    // No record is read back after a delete: the notice and the answer carry the id alone.
    changed(target.scope, { { "id", id } });
    sendJson(res, 200, { { "id", id } });
}

} // namespace localserver
