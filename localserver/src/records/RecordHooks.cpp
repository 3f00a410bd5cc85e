/*
 * Registers two routes that work on the record store directly, for a company and kind taken from
 * the query. Both first turn the query into a scope, then fetch the company's context that the
 * store needs to read and write values. The write route handles its items in one transaction,
 * reads each one back, and only afterwards reports them to the callback and the caller. Errors are
 * thrown as HttpError inside Api::guard.
 */
#include "records/RecordHooks.h"

#include "api/Api.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

#include <httplib.h>

namespace localserver {
namespace {

// A path with two slashes is tried as owner, id and owned kind; if any part fails, the whole path
// is looked up as a plain kind, and an unknown one is refused.
ListScope scopeOf(const httplib::Request &req, RecordStore &store)
{
    const std::string tenantId = req.get_param_value("tenantId");
    const std::string path = req.get_param_value("path");
    // "orders/5/movements": the records a record holds.
    const std::size_t first = path.find('/');
    // With "orders/5/movements" the slashes are at 6 and 8, so the owner is "orders", the id "5"
    // and the owned kind "movements". Without a first slash the second search is skipped.
    const std::size_t second = first == std::string::npos ? first : path.find('/', first + 1);
    if (second != std::string::npos) {
        const RecordKind *owner = store.kinds().find(path.substr(0, first));
        const RecordKind *owned = owner ? store.kinds().findOwned(*owner, path.substr(second + 1)) : nullptr;
        const std::int64_t ownerId = RecordRoutes::parseId(path.substr(first + 1, second - first - 1));
        if (!tenantId.empty() && owned && ownerId)
            return { owned, tenantId, owner->path, ownerId };
    }
    const RecordKind *kind = store.kinds().find(path);
    if (tenantId.empty() || !kind)
        throw HttpError::badRequest(
            "The query items \"tenantId\" and \"path\" (a described kind) are required.");
    return { kind, tenantId, {}, 0 };
}

} // namespace

void RecordHooks::registerOn(
    httplib::Server &server, RecordStore &store, CompanyContext &companies, Created created)
{
    // The handlers run long after this function returns: store and companies are held by reference
    // and must outlive the server's use of them, while created is copied.
    server.Get("/test/records", [&store, &companies](const httplib::Request &req, httplib::Response &res) {
        Api::guard(res, [&] {
            const ListScope scope = scopeOf(req, store);
            const auto record = store.read(
                scope, RecordRoutes::parseId(req.get_param_value("id")), companies.of(scope.tenantId).list());
            if (!record)
                throw HttpError::notFound("No such record.");
            sendJson(res, 200, *record);
        });
    });
    server.Post(
        "/test/records", [&store, &companies, created](const httplib::Request &req, httplib::Response &res) {
            Api::guard(res, [&] {
                const ListScope scope = scopeOf(req, store);
                auto body = JsonBody::parseValue(req.body);
                if (!body)
                    throw HttpError::badRequest("The body must be a record or an array of records.");
                // A single record becomes a list of one, so one loop serves both forms. An empty
                // array stores nothing and is answered with an empty list.
                const nlohmann::json items = body->is_array() ? *body : nlohmann::json::array({ *body });
                // The context names the codec of these values: they live as long as it.
                const auto values = companies.of(scope.tenantId);
                const auto context = values.list();
                nlohmann::json stored = nlohmann::json::array();
                // An item with the id of a stored record changes it (a test puts
                // back what it changed), others are new records.
                store.transaction([&] {
                    for (const auto &item : items) {
                        // value() throws on anything but an object, hence the check before it.
                        const auto id
                            = item.is_object() ? item.value("id", nlohmann::json()) : nlohmann::json();
                        // Only an integer id can select an update; an id given as text, or one not
                        // stored in this scope, leads to create.
                        if (id.is_number_integer() && store.exists(scope, id.get<std::int64_t>())) {
                            store.update(scope, id.get<std::int64_t>(), item, context);
                            stored.push_back(*store.read(scope, id.get<std::int64_t>(), context));
                            continue;
                        }
                        // The record is read back, so the answer shows what the store now holds
                        // and not what was sent.
                        stored.push_back(*store.read(scope, store.create(scope, item, context), context));
                    }
                });
                // The callback is optional, and calling an empty std::function throws.
                if (created)
                    for (const auto &record : stored)
                        created(scope.tenantId, scope.kind->path, record);
                sendJson(res, 201, stored);
            });
        });
}

} // namespace localserver
