/*
 * Copies a truck's stored driver status and clocks into an answer the caller has already begun,
 * leaving it untouched when there is nothing to copy.
 */
#include "eld/HosClocks.h"

#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

namespace localserver {

void addHosClocks(RecordStore &store, const std::string &tenantId, const ListContext &context,
    std::int64_t truckId, nlohmann::json &answer)
{
    // A store that doesn't know this kind counts as having no clocks, not as an error.
    const RecordKind *kind = store.kinds().find("eld-hos-clocks");
    if (!kind)
        return;
    ListRequest request;
    request.search = { { "truckId", { { "$eq", truckId } } } };
    request.limit = 1;
    const auto rows = queryRows(store, { kind, tenantId, {}, 0 }, request, context);
    if (rows.empty())
        return;
    // Only values of the expected type are copied, so a null or a text clock leaves its key out of
    // the answer.
    const nlohmann::json &row = rows.front();
    const auto status = row.find("status");
    if (status != row.end() && status->is_string())
        answer["status"] = *status;
    for (const char *clock : { "driveTime", "shiftTime", "cycleTime", "breakTime" }) {
        const auto value = row.find(clock);
        if (value != row.end() && value->is_number_integer())
            answer[clock] = *value;
    }
}

} // namespace localserver
