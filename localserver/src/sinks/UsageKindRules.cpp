/*
 * Stamps a new usage row with its author and the current time, replacing values already there.
 */
#include "sinks/UsageKindRules.h"

#include "records/RecordStore.h"

namespace localserver {

void UsageKindRules::check(KindWrite &write)
{
    if (!write.creating())
        return;
    write.body["userId"] = write.author.userId;
    write.body["createdAt"] = write.now();
}

} // namespace localserver
