#pragma once

#include "gate/Caller.h"
#include "records/RecordKind.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace localserver {

class KindRegistry;
struct Enumeration;

struct ResolvedColumn
{
    std::string sql; // t0."name", t1."name", or a computed expression
    FieldType type = FieldType::Text;
    bool credential = false; // a stored password, key or token (never answered in a list)
    // The right that reads the field (FieldSpec::readRight), or the field
    // that leads to it from the base kind (a hidden "payToId" hides "payTo.name").
    int readRight = 0;
    // The fixed list whose keys the field holds (records/Enumerations.h).
    const Enumeration *enumeration = nullptr;
    // Where each row of the base kind picks the right that reads it
    // (FieldSpec::recordRights): null for a right of the name alone.
    const RecordReadRights *recordRights = nullptr;
};

// Turns the field names of a request ("name", "customer.name", "fullName")
// into SQL expressions over the kind's table (alias t0) and the LEFT JOINs of
// the to-one relations they pass through. Only described, client-visible
// names resolve; anything else throws HttpError 400. The SQL it writes holds
// no request text: names are looked up, never copied.
class ColumnResolver
{
public:
    static constexpr int maximumDepth = 3; // relations followed in one name

    // `prefix` names the aliases: the kind is prefix + "0", its relations prefix + "1", ...
    ColumnResolver(const KindRegistry &kinds, const RecordKind &base, std::string prefix = "t")
        : m_kinds(kinds)
        , m_base(base)
        , m_prefix(std::move(prefix))
    { }

    ResolvedColumn resolve(const std::string &dottedName);
    // The list request's query items: a computed expression writes
    // "{?warehouseId}" for the whole number an item holds (0 when it is
    // missing or no number), so its value is per request.
    void setQueryItems(const std::map<std::string, std::string> *items) { m_items = items; }
    // With a reader, a name of a field it may not read is refused (400).
    void setReader(const Caller *reader) { m_reader = reader; }
    const Caller *reader() const { return m_reader; }
    // The kind of the record the listed records are kept under (empty for
    // top-level records): where owners keep other lists, it names the list.
    void setOwnerKind(std::string ownerKind) { m_ownerKind = std::move(ownerKind); }
    // Whose rights the change log's states are read with (Caller::key());
    // "*" reads them whole.
    void setStateReader(std::string key) { m_stateReader = std::move(key); }
    std::string joins() const;
    // Only the joins that `sql` refers to (and those they need): a count needs no join of a shown field.
    std::string joinsFor(const std::string &sql) const;
    const RecordKind &base() const { return m_base; }
    const KindRegistry &kinds() const { return m_kinds; }
    const std::string &baseAlias() const { return m_baseAlias = m_prefix + "0"; }

    // The expression of a field of `kind` under `alias` (for the server's own use).
    static std::string column(const std::string &alias, const std::string &field);
    static std::string computedSql(const ComputedSpec &computed, const std::string &alias);

private:
    ResolvedColumn resolveFrom(const RecordKind &from, std::string alias, std::string relationPath,
        const std::string &dottedName, const std::string &asked);
    // `reads` takes the read right of a field of another record the expression shows.
    std::string computedFrom(const ComputedSpec &computed, const RecordKind &kind, const std::string &alias,
        const std::string &relationPath, const std::string &asked, int *reads = nullptr);
    std::int64_t queryNumber(const std::string &item) const;
    std::string aliasFor(const std::string &relationPath, const std::string &fromAlias,
        const RelationSpec &relation, const RecordKind &to);

    const KindRegistry &m_kinds;
    const RecordKind &m_base;
    std::string m_prefix;
    mutable std::string m_baseAlias;
    const std::map<std::string, std::string> *m_items = nullptr;
    const Caller *m_reader = nullptr;
    std::string m_stateReader = "*";
    std::string m_ownerKind;
    std::map<std::string, std::string> m_aliases;             // relation path -> alias
    std::vector<std::pair<std::string, std::string>> m_joins; // alias, JOIN clause
};

} // namespace localserver
