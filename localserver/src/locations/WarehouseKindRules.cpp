/*
 * Refuses a warehouse whose margin or location breaks its rules, looking only at members the body
 * carries with a value; the write itself is not changed.
 */
#include "locations/WarehouseKindRules.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

namespace localserver {

void WarehouseKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const nlohmann::json &body = write.body;
    if (body.contains("margin") && !body["margin"].is_null()) {
        const nlohmann::json &margin = body["margin"];
        if (!margin.is_number() || margin.get<double>() < 0 || margin.get<double>() > 100)
            throw HttpError::badRequest("\"margin\" must be a number from 0 to 100.");
    }
    if (body.contains("locationId") && !body["locationId"].is_null()) {
        const nlohmann::json &value = body["locationId"];
        const std::int64_t location = recordid::ofValue(value);
        const RecordKind *locations = write.store.kinds().find("locations");
        // The read is scoped to the write's tenant, so another company's location is refused just
        // like one that does not exist.
        const auto found = location && locations
            ? write.store.read({ locations, write.scope.tenantId, {}, 0 }, location, write.context)
            : std::nullopt;
        // The type is tested first: value() with a bool default throws a JSON type error on a
        // stored null or text, which would replace this 400.
        if (!found || !found->value("warehouse", nlohmann::json(false)).is_boolean()
            || !found->value("warehouse", false))
            throw HttpError::badRequest("\"locationId\" must name a location flagged as a warehouse.");
    }
}

} // namespace localserver
