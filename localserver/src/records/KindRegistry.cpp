/*
 * Builds the index of record kinds once, at construction, and answers searches by path from it.
 * The constructor first completes each kind with its attachment children and counters, alias
 * columns and owner fields, then indexes them all, and checks them last, because a check looks up
 * other kinds through that same index. Top-level and owned kinds share one map under different
 * keys, so both may use the same path. The pointers handed out refer to kinds the registry owns
 * and are valid only as long as it lives.
 */
#include "records/KindRegistry.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace localserver {
namespace {

// Takes 1 to 64 letters, digits and underscores, with no digit in front. The casts matter because
// isalpha and isalnum are undefined for negative char values.
bool isIdentifier(const std::string &name)
{
    if (name.empty() || name.size() > 64
        || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
        return false;
    return std::all_of(name.begin(), name.end(),
        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// A colon is refused, which keeps a top-level path from equalling an "owned:" key of the index.
bool isPath(const std::string &path)
{
    if (path.empty() || path.front() == '/' || path.back() == '/')
        return false;
    return std::all_of(path.begin(), path.end(),
        [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '/'; });
}

void fail(const RecordKind &kind, const std::string &what)
{
    throw std::logic_error("record kind \"" + kind.path + "\": " + what);
}

} // namespace

KindRegistry::KindRegistry(std::vector<RecordKind> kinds)
{
    for (RecordKind &kind : kinds) {
        // Children and counters the description already names stay as they are, so a kind can
        // declare its own counter for files without getting a second one.
        for (const char *attached : { "files", "photos", "comments" }) {
            if (!kind.attachments)
                break;
            if (std::find(kind.children.begin(), kind.children.end(), attached) == kind.children.end())
                kind.children.push_back(attached);
            if (!kind.counter(attached))
                kind.counters.push_back({ attached, attached, "" });
        }
        for (const AliasSpec &alias : kind.aliases) {
            const FieldSpec *field = kind.field(alias.field);
            if (!field)
                fail(kind, "the alias " + alias.name + " names the unknown field " + alias.field);
            // A kind that computes the name itself reads it so; writes
            // under the name still go to the field.
            if (!kind.computedField(alias.name))
                kind.computed.push_back({ alias.name, field->type, "{" + alias.field + "}", field->label });
        }
        // Added before check runs, so an owned kind that declares ownerId itself is refused there
        // as naming it twice.
        if (kind.owned) {
            kind.fields.push_back({ ownerKindField, FieldType::Text, {}, false, true, true });
            kind.fields.push_back({ ownerIdField, FieldType::Integer, {}, false, true, true });
        }
        m_kinds.push_back(std::make_unique<RecordKind>(std::move(kind)));
    }
    for (const auto &kind : m_kinds) {
        const std::string key = kind->owned ? "owned:" + kind->path : kind->path;
        if (!m_byPath.emplace(key, kind.get()).second)
            fail(*kind, "described twice");
    }
    // The checks wait until the index is full, since a relation may name a kind that comes later
    // in the list. Views take no part in the comparison of table names.
    std::set<std::string> tables;
    for (const auto &kind : m_kinds) {
        check(*kind);
        if (!kind->isView() && !tables.insert(kind->table()).second)
            fail(*kind, "its table name " + kind->table() + " is another kind's too");
    }
}

void KindRegistry::check(const RecordKind &kind) const
{
    if (!isPath(kind.path))
        fail(kind, "the path must be lower-case words joined by '-' or '/'");
    // Fields, computed columns and relations share one set of names, which starts with id. Aliases
    // are computed columns by now, so an alias that repeats a field's name is refused too.
    std::vector<std::string> names { "id" };
    auto unique = [&](const std::string &name) {
        if (!isIdentifier(name))
            fail(kind, "\"" + name + "\" is no identifier");
        if (std::find(names.begin(), names.end(), name) != names.end())
            fail(kind, "\"" + name + "\" is named twice");
        names.push_back(name);
    };
    for (const FieldSpec &f : kind.fields)
        unique(f.name);
    for (const ComputedSpec &c : kind.computed)
        unique(c.name);
    for (const RelationSpec &r : kind.relations) {
        unique(r.name);
        // "files" is looked up among this kind's own children; other relations reach top-level
        // kinds only.
        const RecordKind *other = r.kind == "files" ? findOwned(kind, "files") : find(r.kind);
        if (!other)
            fail(kind, "relation \"" + r.name + "\" names the unknown kind " + r.kind);
        // A to-many relation has its key in the other kind's rows, a to-one relation in this
        // kind's, so the integer field is demanded on that side.
        const RecordKind &holder = r.many ? *other : kind;
        const FieldSpec *key = holder.field(r.key);
        if (!key || key->type != FieldType::Integer)
            fail(kind, "relation \"" + r.name + "\" needs the integer field " + r.key);
    }
    // A counter over an owned child needs no key; any other must name a top-level kind and a field
    // of it.
    for (const CounterSpec &c : kind.counters) {
        if (findOwned(kind, c.kind))
            continue;
        const RecordKind *other = find(c.kind);
        if (!other || !other->field(c.key))
            fail(kind, "counter \"" + c.tab + "\" needs the field " + c.key + " of " + c.kind);
    }
    for (const std::string &child : kind.children)
        if (!findOwned(kind, child))
            fail(kind, "the owned kind " + child + " is not described");
    for (const std::string &name : kind.naturalKey)
        if (!kind.field(name))
            fail(kind, "the natural key names the unknown field " + name);
}

const RecordKind *KindRegistry::find(std::string_view path) const
{
    const auto it = m_byPath.find(path);
    return it == m_byPath.end() ? nullptr : it->second;
}

const RecordKind *KindRegistry::findOwned(const RecordKind &owner, std::string_view segment) const
{
    if (std::find(owner.children.begin(), owner.children.end(), segment) == owner.children.end())
        return nullptr;
    const auto it = m_byPath.find("owned:" + std::string(segment));
    return it == m_byPath.end() ? nullptr : it->second;
}

const RecordKind *KindRegistry::findNamed(std::string_view path) const
{
    // For "orders/charges" the whole text is tried first, then orders as the owner and charges as
    // its child. The split is at the first slash, so an owner found this way has a path of one
    // segment.
    if (const RecordKind *kind = find(path))
        return kind;
    const std::size_t slash = path.find('/');
    const RecordKind *owner = slash == std::string_view::npos ? nullptr : find(path.substr(0, slash));
    return owner ? findOwned(*owner, path.substr(slash + 1)) : nullptr;
}

const RecordKind &KindRegistry::get(std::string_view path) const
{
    const RecordKind *kind = find(path);
    if (!kind)
        throw std::logic_error("no record kind " + std::string(path));
    return *kind;
}

std::vector<std::pair<const RecordKind *, const RelationSpec *>> KindRegistry::referencesTo(
    const std::string &path) const
{
    // A kind with two to-one relations to the path is listed twice, once for each relation.
    std::vector<std::pair<const RecordKind *, const RelationSpec *>> found;
    for (const auto &kind : m_kinds)
        for (const RelationSpec &r : kind->relations)
            if (!r.many && r.kind == path)
                found.emplace_back(kind.get(), &r);
    return found;
}

std::pair<const RecordKind *, std::size_t> KindRegistry::longestPrefix(
    const std::vector<std::string> &segments) const
{
    std::string path;
    std::pair<const RecordKind *, std::size_t> best { nullptr, 0 };
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // A miss does not end the loop, since "a/b" can be a kind where "a" is none. If only
        // orders is a kind, the segments orders, 5, charges give orders and 1.
        path += (i ? "/" : "") + segments[i];
        if (const RecordKind *kind = find(path))
            best = { kind, i + 1 };
    }
    return best;
}

} // namespace localserver
