/*
 * Undoes a deleted empty move's trailer drops: rows whose movementId is the move are removed, rows
 * it only released lose their release fields. Ids are collected first and changed afterwards, once
 * the query and its lock are gone.
 */
#include "orders/EmptyMoveDrops.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <vector>

namespace localserver {

void EmptyMoveDrops::takeBack(RecordStore &store, const std::string &tenantId, std::int64_t move,
    const ChangeAuthor &author, const ListContext &context)
{
    const ListScope drops { &store.kinds().get("trailer-drops"), tenantId, {}, 0 };
    std::vector<std::int64_t> left, taken;
    {
        Database &db = store.database();
        auto guard = db.lock();
        // IS gives 0 for a null movementId, where = would give NULL. A drop both left and released
        // by the move counts as left and is removed.
        auto rows = db.prepare("SELECT id, \"movementId\" IS ?2 FROM \"" + drops.kind->table()
            + "\" WHERE tenant_id = ?1 AND (\"movementId\" = ?2 OR \"releaseMovementId\" = ?2)");
        rows.bindAll(tenantId, move);
        while (rows.step())
            (rows.integer(1) ? left : taken).push_back(rows.integer(0));
    }
    const WriteOptions undo { &author, {}, "empty-move", { "releasedAt", "releasedBy", "releaseMovementId" } };
    for (const std::int64_t drop : left)
        store.remove(drops, drop, undo);
    for (const std::int64_t drop : taken)
        store.update(drops, drop,
            { { "releasedAt", nullptr }, { "releasedBy", nullptr }, { "releaseMovementId", nullptr } }, context,
            undo);
}

} // namespace localserver
