/*
 * Refuses a truck group write whose "highlightSetId" does not lead to a stored preset of the same
 * tenant, and lets a write pass that leaves the field out or clears it.
 */
#include "trucks/TruckGroupKindRules.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

namespace localserver {

void TruckGroupKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const auto preset = write.body.find("highlightSetId");
    if (preset == write.body.end() || preset->is_null())
        return;
    std::int64_t id = 0;
    if (preset->is_number_integer())
        id = preset->get<std::int64_t>();
    else if (preset->is_string() && !preset->get_ref<const std::string &>().empty())
        id = RecordRoutes::parseId(preset->get<std::string>());
    else if (preset->is_string())
        return;
    else
        throw HttpError::badRequest("The field \"highlightSetId\" must name a highlighting preset.");
    // Only the number 0 means the default here. A text whose parsed id is 0 goes on to the check
    // below and is refused.
    if (preset->is_number_integer() && id == 0)
        return;
    const RecordKind *sets = write.store.kinds().find("highlight-sets");
    if (id <= 0 || !sets || !write.store.read({ sets, write.scope.tenantId, {}, 0 }, id, write.context))
        throw HttpError::badRequest("The field \"highlightSetId\" must name a highlighting preset.");
}

} // namespace localserver
