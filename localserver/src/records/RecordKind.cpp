/*
 * Finds the parts of a kind by linear search and derives the name of its SQLite table. A lookup
 * answers the first match, or null when nothing has the name. The pointer leads into the kind's
 * own vector, so it holds only while that vector is neither changed nor destroyed.
 */
#include "records/RecordKind.h"

#include <algorithm>

namespace localserver {
namespace {
template<class T> const T *byName(const std::vector<T> &items, const std::string &name)
{
    const auto it
        = std::find_if(items.begin(), items.end(), [&](const T &item) { return item.name == name; });
    return it == items.end() ? nullptr : &*it;
}
} // namespace

const FieldSpec *RecordKind::field(const std::string &name) const
{
    return byName(fields, name);
}

const RelationSpec *RecordKind::relation(const std::string &name) const
{
    return byName(relations, name);
}

const ComputedSpec *RecordKind::computedField(const std::string &name) const
{
    return byName(computed, name);
}

const AliasSpec *RecordKind::alias(const std::string &name) const
{
    return byName(aliases, name);
}

const CounterSpec *RecordKind::counter(const std::string &tab) const
{
    const auto it
        = std::find_if(counters.begin(), counters.end(), [&](const CounterSpec &c) { return c.tab == tab; });
    return it == counters.end() ? nullptr : &*it;
}

std::string RecordKind::table() const
{
    // A view has no table of its own: `source` wins over `tableName` and `path`.
    // "service-providers/maps" becomes "rec_service_providers_maps".
    std::string name = "rec_";
    for (char c : isView() ? source : tableName.empty() ? path : tableName)
        name += (c == '-' || c == '/') ? '_' : c;
    return name;
}

} // namespace localserver
