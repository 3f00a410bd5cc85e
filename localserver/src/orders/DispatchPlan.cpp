/*
 * Stores, per row, the values its fields had before a dispatch, as JSON text in one column of the
 * row's own table. keep() reads what is there through of(), adds what is new and writes it back;
 * before() and isMade() read the same object, and forget() empties the column. The class holds no
 * state of its own.
 */
#include "orders/DispatchPlan.h"

#include "database/Database.h"
#include "records/KindRegistry.h"

#include <string>

namespace localserver {

void DispatchPlan::write(
    RecordStore &store, const ListScope &scope, std::int64_t id, const nlohmann::json &kept)
{
    // A kind without the field, or an id that is not positive, is passed over silently. The table
    // and field names are joined into the SQL, the values are bound.
    if (!scope.kind || !scope.kind->field(field) || id <= 0)
        return;
    Database &db = store.database();
    auto guard = db.lock();
    auto statement = db.prepare(
        "UPDATE \"" + scope.kind->table() + "\" SET \"" + field + "\" = ?1 WHERE tenant_id = ?2 AND id = ?3");
    // A JSON null is stored as SQL NULL, not as the text "null", so of() sees an empty column.
    if (kept.is_null())
        statement.bind(1, nullptr);
    else
        statement.bind(1, kept.dump());
    statement.bind(2, scope.tenantId);
    statement.bind(3, id);
    statement.run();
}

nlohmann::json DispatchPlan::of(RecordStore &store, const ListScope &scope, std::int64_t id)
{
    if (!scope.kind || !scope.kind->field(field) || id <= 0)
        return nullptr;
    Database &db = store.database();
    auto guard = db.lock();
    auto statement = db.prepare("SELECT \"" + std::string(field) + "\" FROM \"" + scope.kind->table()
        + "\" WHERE tenant_id = ?1 AND id = ?2");
    statement.bindAll(scope.tenantId, id);
    if (!statement.step() || statement.isNull(0))
        return nullptr;
    // With exceptions off, unreadable text gives a discarded value, which is no object and so
    // counts as nothing kept.
    nlohmann::json kept = nlohmann::json::parse(statement.text(0), nullptr, false);
    return kept.is_object() ? kept : nlohmann::json();
}

void DispatchPlan::keep(RecordStore &store, const ListScope &scope, const nlohmann::json &stored,
    const nlohmann::json &changes, bool fresh)
{
    const auto id = stored.find("id");
    if (id == stored.end() || !id->is_number_integer() || !changes.is_object())
        return;
    nlohmann::json kept = of(store, scope, id->get<std::int64_t>());
    if (kept.is_object() && kept.value("made", false))
        return;
    if (fresh || !kept.is_object())
        kept = { { "fields", nlohmann::json::object() } };
    nlohmann::json &fields = kept["fields"];
    if (!fields.is_object())
        fields = nlohmann::json::object();
    bool added = false;
    for (const auto &[name, value] : changes.items()) {
        (void)value;
        // The first value kept wins. If status is kept and a later dispatch changes status and
        // driver, only driver is added.
        if (fields.contains(name) || !scope.kind->field(name))
            continue;
        fields[name] = stored.value(name, nlohmann::json());
        added = true;
    }
    // A fresh dispatch writes even when no field was added, to replace what an earlier trip left.
    if (added || fresh)
        write(store, scope, id->get<std::int64_t>(), kept);
}

void DispatchPlan::made(RecordStore &store, const ListScope &scope, std::int64_t id)
{
    write(store, scope, id, { { "made", true } });
}

nlohmann::json DispatchPlan::before(RecordStore &store, const ListScope &scope, std::int64_t id)
{
    const nlohmann::json kept = of(store, scope, id);
    const nlohmann::json fields
        = kept.is_object() ? kept.value("fields", nlohmann::json()) : nlohmann::json();
    return fields.is_object() ? fields : nlohmann::json::object();
}

bool DispatchPlan::isMade(RecordStore &store, const ListScope &scope, std::int64_t id)
{
    const nlohmann::json kept = of(store, scope, id);
    return kept.is_object() && kept.value("made", false);
}

void DispatchPlan::forget(RecordStore &store, const ListScope &scope, std::int64_t id)
{
    write(store, scope, id, nullptr);
}

} // namespace localserver
