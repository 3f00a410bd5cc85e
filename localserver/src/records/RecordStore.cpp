// The store's one door of a write: a record created or changed, with the
// checks of its fields, its kind's rules and its entry in the change log.
#include "records/RecordStore.h"

#include "gate/Caller.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "records/CompanyIds.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "records/ScopeSql.h"
#include "util/DateTimeText.h"

#include <algorithm>

namespace localserver {
namespace {

// Whether row `id` holds each of `values` already: a save of them changes nothing.
bool recordStoreHolds(Database &db, const ListScope &scope, std::int64_t id,
    const std::vector<std::pair<std::string, SqlValue>> &values)
{
    SqlFragment sql = scopesql::recordCondition("SELECT 1 FROM ", scope, id);
    for (const auto &[name, value] : values)
        sql.append(" AND " + quotedName(name) + " IS ").value(value);
    return prepared(db, sql).step();
}

// Replaces what a body said of the author fields by the server's own values.
void recordStoreStamp(std::vector<std::pair<std::string, SqlValue>> &values,
    const std::vector<std::pair<std::string, SqlValue>> &stamps, const std::vector<std::string> &kept)
{
    std::erase_if(values, [&](const auto &v) {
        return std::find(kept.begin(), kept.end(), v.first) != kept.end()
            || std::any_of(stamps.begin(), stamps.end(), [&](const auto &s) { return s.first == v.first; });
    });
    values.insert(values.end(), stamps.begin(), stamps.end());
}

// The body under the kind's own field names, as the rules read it: a field
// written under another name (an alias) goes by its own, and one written
// under two names keeps the first, as values() stores it.
nlohmann::json recordStoreFieldNames(const RecordKind &kind, const nlohmann::json &body)
{
    if (!body.is_object() || kind.aliases.empty())
        return body;
    nlohmann::json named = nlohmann::json::object();
    for (const auto &[written, value] : body.items()) {
        const AliasSpec *alias = kind.alias(written);
        const std::string &key = alias ? alias->field : written;
        if (!named.contains(key))
            named[key] = value;
    }
    return named;
}

} // namespace

void RecordStore::checkFields(const ListScope &scope, std::int64_t id, const nlohmann::json &body,
    const ListContext &context, const WriteOptions &options, nlohmann::json &stored)
{
    if (!options.author)
        return;
    const RecordKind &kind = *scope.kind;
    if (options.sets.empty())
        gate::requireDeclared(kind, scope.ownerKind);
    if (!gate::namesGuardedField(kind, body))
        return;
    if (id && !stored.is_object())
        stored = read(scope, id, context).value_or(nlohmann::json::object());
    gate::requireFieldWrites(Caller::current(), kind, body, id ? stored : nlohmann::json(), &context.codec,
        scope.ownerKind, options.sets);
}

nlohmann::json RecordStore::withoutReadFills(const ListScope &scope, std::int64_t id,
    const nlohmann::json &body, const ListContext &context, const std::vector<std::string_view> &sets)
{
    const KindRules *rules = m_rules.find(scope);
    if (!rules || !id || !body.is_object())
        return body;
    const nlohmann::json fills = rules->readFills(*this, scope, id, body, context);
    if (!fills.is_object() || fills.empty())
        return body;
    nlohmann::json left = body;
    for (const auto &[name, value] : fills.items()) {
        if (std::find(sets.begin(), sets.end(), name) != sets.end())
            continue;
        const auto sent = left.find(name);
        const bool same = sent != left.end()
            && (sent->is_number() && value.is_number() ? sent->get<double>() == value.get<double>()
                                                       : *sent == value);
        if (same)
            left.erase(sent);
    }
    return left;
}

KindRules *RecordStore::rulesOf(const ListScope &scope, const WriteOptions &options) const
{
    return options.author ? m_rules.find(scope) : nullptr;
}

void RecordStore::checkDomains(const ListScope &scope, const nlohmann::json &given,
    const nlohmann::json &shaped, bool ruled, const nlohmann::json &stored, const ValueCodec &codec)
{
    // After the kind's rules (their own sentence of a value they check tells
    // more) and before anything is stored; a value of another type meets
    // the codec's sentence as it is stored.
    const RecordKind &kind = *scope.kind;
    fielddomain::checkDomains(kind, ruled ? shaped : given, stored, scope.ownerKind, &codec);
    if (!ruled || !given.is_object() || !shaped.is_object())
        return;
    // What the rules left out of the user's body (the service's own figures
    // a page sends back) is still a value of its field.
    nlohmann::json dropped = nlohmann::json::object();
    const nlohmann::json named = recordStoreFieldNames(kind, given);
    for (const auto &[name, value] : named.items())
        if (!shaped.contains(name))
            dropped[name] = value;
    fielddomain::checkDomains(kind, dropped, stored, scope.ownerKind, &codec);
}

std::int64_t RecordStore::create(const ListScope &scope, const nlohmann::json &body,
    const ListContext &context, const ChangeAuthor *author)
{
    return create(scope, body, context, WriteOptions { author, {} });
}

std::int64_t RecordStore::create(const ListScope &scope, const nlohmann::json &sent,
    const ListContext &context, const WriteOptions &options)
{
    auto guard = m_db.lock();
    const ChangeAuthor *author = options.author;
    nlohmann::json nothing;
    checkFields(scope, 0, sent, context, options, nothing);
    // A name whose read the service computes over its own field (a copy of a
    // record as read) writes nothing: it is checked against the record made.
    // What the page reads beside the record, naming what the body's keys
    // give, is no write either.
    std::vector<std::string> unwritten;
    if (author) {
        unwritten = gate::computedAliases(*scope.kind, sent, options.sets);
        for (std::string &name :
            gate::sentBackEmbeds(*scope.kind, sent, nullptr, scope.ownerKind, scope.ownerId))
            unwritten.push_back(std::move(name));
    }
    nlohmann::json unaliased;
    if (!unwritten.empty()) {
        unaliased = sent;
        for (const std::string &name : unwritten)
            unaliased.erase(name);
    }
    const nlohmann::json &given = unwritten.empty() ? sent : unaliased;
    // A user's values are of the types their fields read before a rule reads them.
    if (author)
        fielddomain::checkTypes(*scope.kind, given, &context.codec);
    KindRules *rules = rulesOf(scope, options);
    const nlohmann::json none;
    nlohmann::json shaped = rules ? recordStoreFieldNames(*scope.kind, given) : nlohmann::json();
    std::optional<KindWrite> write;
    if (rules) {
        write.emplace(KindWrite { KindWrite::Action::Create, scope, 0, none, shaped, context,
            Caller::current(), *author, *this, options.skip, options.operation });
        rules->check(*write);
    }
    const nlohmann::json &body = rules ? shaped : given;
    if (author)
        checkDomains(scope, given, shaped, rules != nullptr, none, context.codec);
    auto v = values(*scope.kind, body, context, true);
    if (author && scope.kind->authorStamps)
        recordStoreStamp(v, { { "createdById", author->userId }, { "date", datetime::nowUtc() } },
            { "modifiedById", "modifiedDate" });
    checkReferences(scope, v, author != nullptr);
    if (const auto existing = naturalMatch(scope, v)) {
        // A user's new record that meets a stored one changes it: the edit right's.
        if (author)
            gate::requireWrite(Caller::current(), *scope.kind, scope.ownerKind, gate::Action::Edit);
        update(scope, *existing, sent, context, options);
        return *existing;
    }
    // A record the company holds once is made by the service on first use;
    // a user's write changes it.
    if (author && scope.kind->singleton && singletonHeld(scope))
        throw HttpError(409,
            "A company holds one " + scope.kind->path + " record: it is changed with PUT " + scope.kind->path
                + ".");
    if (!scope.ownerKind.empty()) {
        v.emplace_back(KindRegistry::ownerKindField, scope.ownerKind);
        v.emplace_back(KindRegistry::ownerIdField, scope.ownerId);
    }
    // The id the service chooses: never one a deleted record held (SQLite's
    // own choice, one above the highest held, would be).
    std::optional<std::int64_t> companyId;
    if (scope.kind->idsPerCompany && scope.ownerKind.empty()) {
        companyId = companyids::next(m_db, *scope.kind, scope.tenantId);
        if (!companyId)
            throw HttpError(409, "No " + scope.kind->path + " numbers are left above the highest one.");
    } else {
        companyId = companyids::sharedNext(m_db, *scope.kind);
    }
    SqlFragment sql;
    sql.append("INSERT INTO " + quotedName(scope.kind->table()) + " (" + (companyId ? "id, " : "")
        + "tenant_id, created_at, updated_at");
    for (const auto &[name, value] : v)
        sql.append(", " + quotedName(name));
    sql.append(") VALUES (");
    if (companyId)
        sql.value(*companyId).append(", ");
    sql.value(scope.tenantId).append(", datetime('now'), datetime('now')");
    for (const auto &[name, value] : v)
        sql.append(", ").value(value);
    sql.append(")");
    auto statement = prepared(m_db, sql);
    statement.run();
    const std::int64_t id = m_db.lastInsertRowId();
    companyids::given(m_db, *scope.kind, scope.tenantId, id);
    if (m_changes.logs(scope, author))
        m_changes.write(scope, id, "I", author, {}, m_changes.stateOf(scope, id));
    if (write) {
        write->id = id;
        rules->stored(*write);
    }
    if (author && (!unwritten.empty() || gate::namesComputed(*scope.kind, sent)))
        gate::requireComputedWrites(
            *scope.kind, sent, nullptr, read(scope, id, context).value_or(nlohmann::json()), &context.codec);
    return id;
}

void RecordStore::update(const ListScope &scope, std::int64_t id, const nlohmann::json &body,
    const ListContext &context, const ChangeAuthor *author)
{
    update(scope, id, body, context, WriteOptions { author, {} });
}

void RecordStore::update(const ListScope &scope, std::int64_t id, const nlohmann::json &written,
    const ListContext &context, const WriteOptions &options)
{
    auto guard = m_db.lock();
    if (!exists(scope, id))
        throw HttpError::notFound("No " + scope.kind->path + " record " + std::to_string(id) + ".");
    const ChangeAuthor *author = options.author;
    // What the read fills from another record, sent back as read.
    const nlohmann::json sent
        = author ? withoutReadFills(scope, id, written, context, options.sets) : written;
    nlohmann::json stored;
    checkFields(scope, id, sent, context, options, stored);
    // A value the record holds goes back as it came, whatever its field's
    // domain says now (an older record, an import): what it holds is read
    // whenever the body names a field with a domain, and such a value is no
    // change, neither checked again by the kind's rules nor written.
    if (author && !stored.is_object() && fielddomain::namesDomain(*scope.kind, sent))
        stored = read(scope, id, context).value_or(nlohmann::json::object());
    const bool computedNamed = author && gate::namesComputed(*scope.kind, sent);
    const auto &embeds = scope.kind->readEmbeds;
    const bool embedsNamed = author
        && std::any_of(embeds.begin(), embeds.end(),
            [&](const ReadEmbedSpec &embed) { return sent.contains(embed.name); });
    if ((computedNamed || embedsNamed) && !stored.is_object())
        stored = read(scope, id, context).value_or(nlohmann::json::object());
    std::optional<nlohmann::json> unheld;
    if (author) {
        // A name whose read the service computes, sent back as it was read,
        // is no change either.
        std::vector<std::string> unchanged
            = fielddomain::heldOutside(*scope.kind, sent, stored, scope.ownerKind, &context.codec);
        for (std::string &name : gate::answeredNames(*scope.kind, sent, stored, &context.codec))
            unchanged.push_back(std::move(name));
        // What the page reads beside the record, as it was read.
        for (std::string &name :
            gate::sentBackEmbeds(*scope.kind, sent, stored, scope.ownerKind, scope.ownerId))
            unchanged.push_back(std::move(name));
        for (const std::string &member : unchanged) {
            if (!unheld)
                unheld = sent;
            unheld->erase(member);
        }
    }
    const nlohmann::json &given = unheld ? *unheld : sent;
    if (author)
        fielddomain::checkTypes(*scope.kind, given, &context.codec, stored);
    KindRules *rules = rulesOf(scope, options);
    nlohmann::json shaped = rules ? recordStoreFieldNames(*scope.kind, given) : nlohmann::json();
    std::optional<KindWrite> write;
    if (rules) {
        if (!stored.is_object())
            stored = read(scope, id, context).value_or(nlohmann::json::object());
        write.emplace(KindWrite { KindWrite::Action::Update, scope, id, stored, shaped, context,
            Caller::current(), *author, *this, options.skip, options.operation });
        rules->check(*write);
    }
    const nlohmann::json &body = rules ? shaped : given;
    if (author)
        checkDomains(scope, given, shaped, rules != nullptr, stored, context.codec);
    auto v = values(*scope.kind, body, context, false);
    // A save that changes nothing leaves when and by whom it was changed.
    const bool changes = !recordStoreHolds(m_db, scope, id, v);
    if (author && scope.kind->authorStamps && changes)
        recordStoreStamp(v, { { "modifiedById", author->userId }, { "modifiedDate", datetime::nowUtc() } },
            { "createdById", "date" });
    checkReferences(scope, v, author != nullptr, id);
    const std::string before = m_changes.logs(scope, author) ? m_changes.stateOf(scope, id) : std::string();
    SqlFragment sql;
    sql.append("UPDATE " + quotedName(scope.kind->table())
        + " SET updated_at = " + (changes ? "datetime('now')" : "updated_at"));
    for (const auto &[name, value] : v)
        sql.append(", " + quotedName(name) + " = ").value(value);
    sql.append(scopesql::scopeCondition(scope)).append(" AND id = ").value(id);
    auto statement = prepared(m_db, sql);
    statement.run();
    if (m_changes.logs(scope, author))
        m_changes.write(scope, id, "U", author, before, m_changes.stateOf(scope, id));
    if (write)
        rules->stored(*write);
    if (computedNamed)
        gate::requireComputedWrites(
            *scope.kind, sent, stored, read(scope, id, context).value_or(nlohmann::json()), &context.codec);
}

void RecordStore::logChange(
    const ListScope &scope, std::int64_t id, const char *action, const ChangeAuthor *author)
{
    m_changes.write(scope, id, action, author, {}, {});
}

} // namespace localserver
