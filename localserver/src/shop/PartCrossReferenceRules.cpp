/*
 * Keeps links between parts symmetric: check() decides whether a link may be written, and stored()
 * then writes or removes its mirror. Both find links through partCrossLinks(), which looks in one
 * direction only.
 */
#include "shop/PartCrossReferenceRules.h"

#include "http/HttpError.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

// The links from `part` to `other`.
std::vector<nlohmann::json> partCrossLinks(const KindWrite &write, std::int64_t part, std::int64_t other)
{
    ListRequest request;
    request.fields = { "id" };
    request.search = { { "$and",
        nlohmann::json::array(
            { { { "partId", { { "$eq", part } } } }, { { "otherId", { { "$eq", other } } } } }) } };
    return queryRows(write.store, write.scope, request, write.context);
}

} // namespace

void PartCrossReferenceRules::check(KindWrite &write)
{
    // A removal has no values to check.
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    // The mirror is written on creating and removing only, so a link moved to another part would
    // leave its other side behind.
    if (!write.creating()) {
        if (write.changes("partId") || write.changes("otherId"))
            throw HttpError::badRequest("A cross-reference keeps its parts (\"partId\" and \"otherId\").");
        return;
    }
    const std::int64_t part = orderjson::idOf(write.valueOf("partId"));
    const std::int64_t other = orderjson::idOf(write.valueOf("otherId"));
    // The scope carries the writer's tenant, so a part of another tenant counts as unknown.
    const ListScope parts { &write.store.kinds().get("parts"), write.scope.tenantId, {}, 0 };
    if (!other || other == part || !write.store.exists(parts, other))
        throw HttpError::badRequest("\"otherId\" must name another part.");
    // Either side alone makes the pair linked, so both directions are asked.
    if (!partCrossLinks(write, part, other).empty() || !partCrossLinks(write, other, part).empty())
        throw HttpError(409, "The parts are cross-referenced already.");
}

void PartCrossReferenceRules::stored(const KindWrite &write)
{
    // An edit needs no mirroring, since check() lets neither part change.
    if (!write.runs(KindRule::Figures) || !(write.creating() || write.removing()))
        return;
    const std::int64_t part = orderjson::idOf(write.valueOf("partId"));
    const std::int64_t other = orderjson::idOf(write.valueOf("otherId"));
    // The other side is the service's own bookkeeping of the same link.
    if (write.creating())
        write.store.create(write.scope, { { "partId", other }, { "otherId", part } }, write.context);
    else
        for (const auto &row : partCrossLinks(write, other, part))
            write.store.remove(write.scope, row["id"].get<std::int64_t>());
}

} // namespace localserver
