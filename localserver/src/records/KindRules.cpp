/*
 * Gives a kind's rules their view of a single write, and finds the rules that belong to a path.
 * KindWrite sets the body against the row as it was: a field the body leaves out counts as
 * unchanged, and one the stored row lacks counts as null. KindRulesRegistry owns the rule objects
 * and lends out plain pointers to them.
 */
#include "records/KindRules.h"

#include "gate/Caller.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

namespace localserver {

WriteOptions bookingOf(const ChangeAuthor *author, const RecordKind &kind, std::string_view operation,
    std::vector<std::string_view> fills)
{
    // The options hold views of the names in kind and in fills, not copies, so both must outlive
    // them.
    WriteOptions options { author, {}, operation, std::move(fills) };
    for (const FieldSpec &field : kind.fields)
        if (!field.internal && !field.writable)
            options.sets.push_back(field.name);
    return options;
}

bool KindWrite::administrator() const
{
    return caller.everything();
}

bool KindWrite::holds(int right) const
{
    return caller.holds(right);
}

std::string KindWrite::now() const
{
    return datetime::formatUtc(store.database().nowSeconds() * 1000);
}

bool KindWrite::changes(const std::string &field) const
{
    const auto it = body.find(field);
    if (it == body.end())
        return false;
    const nlohmann::json before
        = stored.is_object() ? stored.value(field, nlohmann::json()) : nlohmann::json();
    // Numbers compare by value, so 5 in the body against a stored 5.0 is no change.
    if (it->is_number() && before.is_number())
        return it->get<double>() != before.get<double>();
    return *it != before;
}

bool KindWrite::changesNothing() const
{
    // A body that names nothing is no save of the record.
    if (action != Action::Update || !body.is_object() || body.empty())
        return false;
    // A page sends a text it shows blank as "": the same as none stored.
    const auto blank = [](const nlohmann::json &value) {
        return value.is_null() || (value.is_string() && value.get_ref<const std::string &>().empty());
    };
    // An empty text against a missing value is a change to changes(), but both sides are blank, so
    // the loop goes on. An empty text over a stored "x" returns false.
    for (const auto &[name, value] : body.items()) {
        if (!changes(name))
            continue;
        if (!blank(value)
            || !blank(stored.is_object() ? stored.value(name, nlohmann::json()) : nlohmann::json()))
            return false;
    }
    return true;
}

nlohmann::json KindWrite::valueOf(const std::string &field) const
{
    // A null the body names is returned as null, not replaced by the stored value.
    if (const auto it = body.find(field); it != body.end())
        return *it;
    return stored.is_object() ? stored.value(field, nlohmann::json()) : nlohmann::json();
}

bool KindWrite::companyHas(const std::string &path, std::int64_t id, const std::string &where) const
{
    const RecordKind *kind = store.kinds().find(path);
    if (!kind || id <= 0)
        return false;
    Database &db = store.database();
    // Declared before the statement, so the statement is destroyed first, while the lock is still
    // held.
    auto guard = db.lock();
    auto statement = db.prepare(
        "SELECT 1 FROM \"" + kind->table() + "\" WHERE tenant_id = ?1 AND id = ?2" + where + " LIMIT 1");
    statement.bindAll(scope.tenantId, id);
    return statement.step();
}

void KindRulesRegistry::add(const std::string &path, std::unique_ptr<KindRules> rules)
{
    // A second call for the same path destroys the earlier rules, and pointers that find gave out
    // for them dangle.
    m_rules[path] = std::move(rules);
}

KindRules *KindRulesRegistry::find(const ListScope &scope) const
{
    if (m_rules.empty())
        return nullptr;
    const auto it = m_rules.find(pathOf(scope));
    return it == m_rules.end() ? nullptr : it->second.get();
}

std::string KindRulesRegistry::pathOf(const ListScope &scope)
{
    return scope.ownerKind.empty() ? scope.kind->path : scope.ownerKind + "/" + scope.kind->path;
}

std::int64_t KindWrite::idOf(const nlohmann::json &value, std::int64_t otherwise)
{
    // "" stays what it was: no id at all, not the id of no record.
    if (value.is_string() && value.get_ref<const std::string &>().empty())
        return otherwise;
    return recordid::ofValueOr(value, otherwise);
}

} // namespace localserver
