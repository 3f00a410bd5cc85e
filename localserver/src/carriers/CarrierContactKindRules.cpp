/*
 * Requires a name on a carrier's contact and keeps its primary flag unique within the carrier.
 * check() works on the body before it is stored; stored() then clears the flag on the other
 * contacts through the store's own update.
 */
#include "carriers/CarrierContactKindRules.h"

#include "carriers/CarrierKindRules.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

namespace localserver {

void CarrierContactKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    CarrierKindRules::checkName(write.body, write.creating());
}

// Acts only when this write's body sets the flag to true. The updates it makes set false, so they
// would return here at once instead of looping.
void CarrierContactKindRules::stored(const KindWrite &write)
{
    if (write.removing() || write.body.value("isPrimary", nlohmann::json(false)) != true)
        return;
    const nlohmann::json carrier = write.valueOf("carrierId");
    if (!carrier.is_number_integer())
        return;
    ListRequest others;
    others.fields = { "id" };
    others.search = { { "$and",
        { { { "carrierId", { { "$eq", carrier } } } }, { { "isPrimary", { { "$eq", true } } } } } } };
    for (const auto &row : queryRows(write.store, write.scope, others, write.context))
        if (row["id"].get<std::int64_t>() != write.id)
            write.store.update(write.scope, row["id"].get<std::int64_t>(), { { "isPrimary", false } },
                write.context, WriteOptions { &write.author, write.skip });
}

} // namespace localserver
