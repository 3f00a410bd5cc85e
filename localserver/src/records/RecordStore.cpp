#include "records/RecordStore.h"

#include "auth/EmailAddress.h"
#include "database/Database.h"
#include "gate/Caller.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "mail/OutgoingMail.h"
#include "records/ColumnResolver.h"
#include "records/CompanyIds.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "records/RecordHolders.h"
#include "records/RecordQuery.h"
#include "records/ValueCodec.h"
#include "util/DateTimeText.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <stdexcept>

namespace localserver {
namespace {

std::string recordStoreQuoted(const std::string &name)
{
    return "\"" + name + "\"";
}

SqlFragment scopeCondition(const ListScope &scope)
{
    SqlFragment where;
    where.append(" WHERE tenant_id = ").value(scope.tenantId);
    if (!scope.ownerKind.empty()) {
        where.append(" AND " + recordStoreQuoted(KindRegistry::ownerKindField) + " = ")
            .value(scope.ownerKind);
        where.append(" AND " + recordStoreQuoted(KindRegistry::ownerIdField) + " = ").value(scope.ownerId);
    }
    return where;
}

// "<verb> <table> WHERE <the scope> AND id = ?"
SqlFragment recordCondition(const std::string &verb, const ListScope &scope, std::int64_t id)
{
    SqlFragment sql;
    sql.append(verb + recordStoreQuoted(scope.kind->table()))
        .append(scopeCondition(scope))
        .append(" AND id = ")
        .value(id);
    return sql;
}

// Whether row `id` holds each of `values` already: a save of them changes nothing.
bool recordStoreHolds(Database &db, const ListScope &scope, std::int64_t id,
    const std::vector<std::pair<std::string, SqlValue>> &values)
{
    SqlFragment sql = recordCondition("SELECT 1 FROM ", scope, id);
    for (const auto &[name, value] : values)
        sql.append(" AND " + recordStoreQuoted(name) + " IS ").value(value);
    return prepared(db, sql).step();
}

std::string recordStoreNowUtc()
{
    using namespace std::chrono;
    return datetime::formatUtc(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Whether a change of the scope's records by `author` goes to the change log.
bool logged(const KindRegistry &kinds, const ListScope &scope, const ChangeAuthor *author)
{
    const RecordKind *log = kinds.find("changes-logs");
    return author && log && scope.kind != log;
}

// The stored record as the change log keeps it: "field=value" parts joined
// by ";", in the order of the table's columns; empty when there is none.
// The store's own bookkeeping, file contents and what no client may read
// (credentials, the server's internal fields) are no part of it; a field
// guarded by a right of its own (an SSN, a bank account) shows as a mask.
std::string stateOf(Database &db, const ListScope &scope, std::int64_t id)
{
    std::vector<std::string> columns;
    std::vector<bool> guarded; // kept as a mask: its value is for those who hold its right
    auto info = db.prepare("SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    info.bind(1, scope.kind->table());
    while (info.step()) {
        const std::string name = info.text(0);
        const FieldSpec *spec = scope.kind->field(name);
        if (name == "id" || name == "tenant_id" || name == "created_at" || name == "updated_at"
            || name == KindRegistry::ownerKindField || name == KindRegistry::ownerIdField
            || (spec && (spec->internal || spec->isCredential())))
            continue;
        columns.push_back(name);
        guarded.push_back(spec && spec->guarded);
    }
    if (columns.empty())
        return {};
    std::string list;
    for (const std::string &column : columns)
        list += (list.empty() ? "" : ", ") + recordStoreQuoted(column);
    auto row = prepared(db, recordCondition("SELECT " + list + " FROM ", scope, id));
    if (!row.step())
        return {};
    std::string state;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (row.columnType(int(i)) == SQLITE_BLOB)
            continue;
        if (!state.empty())
            state += ';';
        const std::string value = row.isNull(int(i)) ? std::string() : row.text(int(i));
        state += columns[i] + '=' + (guarded[i] && !value.empty() ? std::string(credentialMarker) : value);
    }
    return state;
}

// Writes one entry of the change log for a change `author` made, with the
// record's states before and after it.
void writeChange(Database &db, const KindRegistry &kinds, const ListScope &scope, std::int64_t id,
    const char *action, const ChangeAuthor *author, const std::string &before, const std::string &after)
{
    if (!logged(kinds, scope, author))
        return;
    const RecordKind *log = kinds.find("changes-logs");
    std::string table;
    for (char c : scope.kind->path)
        table += (c == '-' || c == '/') ? '_' : c;
    const std::string now = recordStoreNowUtc();
    SqlFragment sql;
    sql.append("INSERT INTO " + recordStoreQuoted(log->table())
        + " (tenant_id, created_at, updated_at, \"TableName\", \"RecordID\", \"Action\", \"UserID\", "
          "\"Email\", \"CreatedAt\", \"stateBefore\", \"stateAfter\") VALUES (");
    sql.value(scope.tenantId).append(", datetime('now'), datetime('now'), ");
    sql.value(table).append(", ").value(id).append(", ").value(std::string(action)).append(", ");
    sql.value(author->userId).append(", ").value(author->email).append(", ").value(now).append(", ");
    sql.value(before).append(", ").value(after).append(")");
    prepared(db, sql).run();
}

// Replaces what a body said of the author fields by the server's own values.
void stamp(std::vector<std::pair<std::string, SqlValue>> &values,
    const std::vector<std::pair<std::string, SqlValue>> &stamps, const std::vector<std::string> &kept)
{
    std::erase_if(values, [&](const auto &v) {
        return std::find(kept.begin(), kept.end(), v.first) != kept.end()
            || std::any_of(stamps.begin(), stamps.end(), [&](const auto &s) { return s.first == v.first; });
    });
    values.insert(values.end(), stamps.begin(), stamps.end());
}

// The ids a stored value of an id field names: one for a number or a
// number's text, each of a JSON list's ids or objects with an "id" (or
// their texts); none for null, 0 or a value that is no id.
std::vector<std::int64_t> recordStoreNamedIds(const SqlValue &value)
{
    const auto idOf = [](const nlohmann::json &item) -> std::int64_t {
        const nlohmann::json &id = item.is_object() ? item.value("id", nlohmann::json()) : item;
        if (id.is_number_integer())
            return id.get<std::int64_t>();
        if (id.is_string()) {
            const std::string &text = id.get_ref<const std::string &>();
            std::int64_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc() && end == text.data() + text.size())
                return number;
        }
        return 0;
    };
    std::vector<std::int64_t> ids;
    if (const auto *number = std::get_if<std::int64_t>(&value))
        ids.push_back(*number);
    else if (const auto *text = std::get_if<std::string>(&value)) {
        const nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_array()) {
            for (const nlohmann::json &item : parsed)
                ids.push_back(idOf(item));
        } else if (!parsed.is_discarded())
            ids.push_back(idOf(parsed));
        else
            ids.push_back(idOf(nlohmann::json(*text)));
    }
    std::erase(ids, 0);
    return ids;
}

// What afterCommit() and afterRollback() queued on this thread, and how deep
// in transactions it is.
thread_local int recordStoreCommitDepth = 0;
thread_local std::vector<std::function<void()>> recordStoreAfterCommit;
thread_local std::vector<std::function<void()>> recordStoreAfterRollback;
// What this thread's transaction deleted, asked at its end whether another
// record still names it.
thread_local std::vector<RecordStore::RemovedRecord> recordStoreRemoved;

} // namespace

RecordStore::CommitScope::CommitScope()
    : m_queued(recordStoreAfterCommit.size())
    , m_undo(recordStoreAfterRollback.size())
    , m_removed(recordStoreRemoved.size())
{
    ++recordStoreCommitDepth;
}

RecordStore::CommitScope::~CommitScope()
{
    if (m_done)
        return;
    // Rolled back: what it queued goes, and what it undoes runs (the
    // newest first); a transaction around it goes on with the rest.
    --recordStoreCommitDepth;
    recordStoreAfterCommit.resize(std::min(m_queued, recordStoreAfterCommit.size()));
    recordStoreRemoved.resize(std::min(m_removed, recordStoreRemoved.size()));
    std::vector<std::function<void()>> undo;
    while (recordStoreAfterRollback.size() > m_undo) {
        undo.push_back(std::move(recordStoreAfterRollback.back()));
        recordStoreAfterRollback.pop_back();
    }
    for (const auto &f : undo)
        f();
}

void RecordStore::CommitScope::beforeCommit(RecordStore &store)
{
    if (recordStoreCommitDepth != 1)
        return;
    const std::vector<RemovedRecord> removed = std::move(recordStoreRemoved);
    recordStoreRemoved.clear();
    for (const RemovedRecord &record : removed)
        store.requireUnnamed(record);
}

void RecordStore::requireUnnamed(const RemovedRecord &record)
{
    const ListScope scope { record.kind, record.tenantId, {}, 0 };
    const RecordHolders holders(m_db, m_kinds);
    // The records it was a group of let it go; the others hold it.
    holders.letGo(scope, record.id);
    if (const auto holder = holders.first(scope, record.id))
        throw HttpError(409, RecordHolders::refusal(scope, *holder));
}

void RecordStore::CommitScope::committed()
{
    m_done = true;
    if (--recordStoreCommitDepth != 0)
        return;
    recordStoreAfterRollback.clear();
    auto due = std::move(recordStoreAfterCommit);
    recordStoreAfterCommit.clear();
    for (const auto &f : due)
        f();
}

void RecordStore::afterCommit(std::function<void()> f)
{
    if (recordStoreCommitDepth == 0)
        return f();
    recordStoreAfterCommit.push_back(std::move(f));
}

void RecordStore::afterRollback(std::function<void()> f)
{
    if (recordStoreCommitDepth != 0)
        recordStoreAfterRollback.push_back(std::move(f));
}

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

namespace {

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

std::vector<std::pair<std::string, SqlValue>> RecordStore::values(
    const RecordKind &kind, const nlohmann::json &body, const ListContext &context, bool creating)
{
    if (!body.is_object())
        throw HttpError::badRequest("A record must be a JSON object.");
    std::vector<std::pair<std::string, SqlValue>> out;
    auto given = [&](const std::string &name) {
        return std::any_of(out.begin(), out.end(), [&](const auto &v) { return v.first == name; });
    };
    for (const auto &[written, value] : body.items()) {
        const AliasSpec *alias = kind.alias(written);
        const std::string &key = alias ? alias->field : written;
        if (!alias && (key == "id" || kind.relation(key) || kind.computedField(key)))
            continue; // read-only: the id, embedded relations, computed fields
        if (key == "extraData" && !kind.field(key))
            continue; // what a route's read adds beside the kind's fields (its counts), sent back

        if (given(key))
            continue; // a field written under two names keeps the first
        const FieldSpec *field = kind.field(key);
        if (!field || field->internal)
            throw HttpError::badRequest("Unknown field \"" + key + "\" for " + kind.path + ".");
        if (field->isCredential() && value.is_string()
            && value.get_ref<const std::string &>() == credentialMarker)
            continue; // the marker a list or a read answered: the stored value stays
        if (field->required
            && (value.is_null()
                || (value.is_string()
                    && std::all_of(value.get_ref<const std::string &>().begin(),
                        value.get_ref<const std::string &>().end(),
                        [](unsigned char c) { return std::isspace(c); }))))
            throw HttpError::badRequest("The field \"" + key + "\" is required.");
        SqlValue stored = context.codec.toStored(key, field->type, value);
        // What an address field holds may reach a mail's head.
        if (value.is_string() && outgoingmail::isAddressField(key)
            && emailaddress::hasControlCharacter(value.get_ref<const std::string &>()))
            throw HttpError::badRequest("The e-mail address in \"" + key
                + "\" may not hold a line break or another control character.");
        out.emplace_back(key, std::move(stored));
    }
    if (creating) {
        for (const FieldSpec &f : kind.fields) {
            if (f.internal || given(f.name))
                continue;
            if (f.required)
                throw HttpError::badRequest("The field \"" + f.name + "\" is required.");
            if (f.defaultValue.is_null())
                continue;
            // "now()" stands for the company's today (a record's creation date).
            const bool today = f.type == FieldType::Date && f.defaultValue == todayDefault;
            out.emplace_back(f.name,
                context.codec.toStored(
                    f.name, f.type, today ? nlohmann::json(context.today) : f.defaultValue));
        }
    }
    return out;
}

const RecordKind *RecordStore::namedKind(const std::string &path) const
{
    if (const RecordKind *kind = m_kinds.find(path))
        return kind;
    const std::size_t slash = path.find('/');
    const RecordKind *owner = slash == std::string::npos ? nullptr : m_kinds.find(path.substr(0, slash));
    return owner ? m_kinds.findOwned(*owner, path.substr(slash + 1)) : nullptr;
}

void RecordStore::checkReferences(const ListScope &scope,
    const std::vector<std::pair<std::string, SqlValue>> &values, bool byUser, std::int64_t id)
{
    // The kind's id fields: a user's write names in them only records of
    // its own company, save those the record holds already.
    for (const auto &[name, value] : values) {
        const FieldSpec *field = byUser ? scope.kind->field(name) : nullptr;
        if (!field || field->names.empty() || field->names == outsideIds)
            continue;
        std::vector<std::int64_t> named = recordStoreNamedIds(value);
        if (named.empty())
            continue;
        if (id) {
            auto stored = prepared(
                m_db, recordCondition("SELECT " + recordStoreQuoted(field->name) + " FROM ", scope, id));
            if (stored.step() && !stored.isNull(0)) {
                const SqlValue held = stored.columnType(0) == SQLITE_INTEGER ? SqlValue(stored.integer(0))
                                                                             : SqlValue(stored.text(0));
                for (std::int64_t kept : recordStoreNamedIds(held))
                    std::erase(named, kept);
            }
        }
        std::string kinds = field->names;
        for (const std::int64_t one : named) {
            bool found = false;
            std::string first;
            for (std::size_t at = 0; at <= kinds.size() && !found;) {
                const std::size_t bar = std::min(kinds.find('|', at), kinds.size());
                const RecordKind *other = namedKind(kinds.substr(at, bar - at));
                if (other && first.empty())
                    first = other->path;
                // An owned kind's records of any owner in the company.
                found = other && exists({ other, scope.tenantId, {}, 0 }, one);
                at = bar + 1;
            }
            if (!found)
                throw HttpError::badRequest("The field \"" + field->name + "\" names no "
                    + (first.empty() ? kinds : first) + " record of this company.");
        }
    }
    for (const RelationSpec &relation : scope.kind->relations) {
        if (relation.many)
            continue;
        const auto it = std::find_if(
            values.begin(), values.end(), [&](const auto &v) { return v.first == relation.key; });
        if (it == values.end() || std::holds_alternative<std::nullptr_t>(it->second))
            continue;
        const RecordKind &other = m_kinds.get(relation.kind);
        if (!exists({ &other, scope.tenantId, {}, 0 }, std::get<std::int64_t>(it->second)))
            throw HttpError::badRequest(
                "The field \"" + relation.key + "\" names no " + other.path + " record of this company.");
    }
}

std::optional<std::int64_t> RecordStore::naturalMatch(
    const ListScope &scope, const std::vector<std::pair<std::string, SqlValue>> &values)
{
    const RecordKind &kind = *scope.kind;
    if (kind.naturalKey.empty())
        return std::nullopt;
    SqlFragment sql;
    sql.append("SELECT id FROM " + recordStoreQuoted(kind.table())).append(scopeCondition(scope));
    for (const std::string &name : kind.naturalKey) {
        const auto it
            = std::find_if(values.begin(), values.end(), [&](const auto &v) { return v.first == name; });
        if (it == values.end())
            return std::nullopt;
        sql.append(" AND " + recordStoreQuoted(name) + " IS ").value(it->second);
    }
    auto statement = prepared(m_db, sql);
    if (statement.step())
        return statement.integer(0);
    return std::nullopt;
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
        stamp(v, { { "createdById", author->userId }, { "date", recordStoreNowUtc() } },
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
    sql.append("INSERT INTO " + recordStoreQuoted(scope.kind->table()) + " (" + (companyId ? "id, " : "")
        + "tenant_id, created_at, updated_at");
    for (const auto &[name, value] : v)
        sql.append(", " + recordStoreQuoted(name));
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
    if (logged(m_kinds, scope, author))
        writeChange(m_db, m_kinds, scope, id, "I", author, {}, stateOf(m_db, scope, id));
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
        stamp(v, { { "modifiedById", author->userId }, { "modifiedDate", recordStoreNowUtc() } },
            { "createdById", "date" });
    checkReferences(scope, v, author != nullptr, id);
    const std::string before = logged(m_kinds, scope, author) ? stateOf(m_db, scope, id) : std::string();
    SqlFragment sql;
    sql.append("UPDATE " + recordStoreQuoted(scope.kind->table()) + " SET updated_at = "
        + (changes ? "datetime('now')" : "updated_at"));
    for (const auto &[name, value] : v)
        sql.append(", " + recordStoreQuoted(name) + " = ").value(value);
    sql.append(scopeCondition(scope)).append(" AND id = ").value(id);
    auto statement = prepared(m_db, sql);
    statement.run();
    if (logged(m_kinds, scope, author))
        writeChange(m_db, m_kinds, scope, id, "U", author, before, stateOf(m_db, scope, id));
    if (write)
        rules->stored(*write);
    if (computedNamed)
        gate::requireComputedWrites(
            *scope.kind, sent, stored, read(scope, id, context).value_or(nlohmann::json()), &context.codec);
}

void RecordStore::remove(const ListScope &scope, std::int64_t id, const ChangeAuthor *author)
{
    remove(scope, id, WriteOptions { author, {} });
}

void RecordStore::remove(const ListScope &scope, std::int64_t id, const WriteOptions &options)
{
    auto guard = m_db.lock();
    if (!exists(scope, id))
        throw HttpError::notFound("No " + scope.kind->path + " record " + std::to_string(id) + ".");
    const ChangeAuthor *author = options.author;
    // A kind no client writes loses its records by the service's operations
    // alone, each named, save one whose records a client deletes.
    if (author && options.operation.empty() && options.sets.empty() && !scope.kind->clientRemoves)
        gate::requireDeclared(*scope.kind, scope.ownerKind);
    KindRules *rules = rulesOf(scope, options);
    nlohmann::json stored;
    nlohmann::json body = nlohmann::json::object();
    std::optional<ListContext> context;
    std::optional<KindWrite> write;
    if (rules) {
        if (!m_contextOf)
            throw std::logic_error("The kinds' rules need the companies' contexts (setContexts).");
        context.emplace(m_contextOf(scope.tenantId));
        stored = read(scope, id, *context).value_or(nlohmann::json::object());
        write.emplace(KindWrite { KindWrite::Action::Remove, scope, id, stored, body, *context,
            Caller::current(), *author, *this, options.skip, options.operation });
        rules->check(*write);
    }
    for (const auto &[kind, relation] : m_kinds.referencesTo(scope.kind->path)) {
        auto used = m_db.prepare("SELECT 1 FROM " + recordStoreQuoted(kind->table())
            + " WHERE tenant_id = ?1 AND " + recordStoreQuoted(relation->key) + " = ?2 LIMIT 1");
        used.bindAll(scope.tenantId, id);
        if (used.step())
            throw HttpError(409, "This " + scope.kind->path + " record is still used by " + kind->path + ".");
    }
    // Nothing another record names by its id goes: asked once the write is
    // whole, so that a road that deletes a record and then lets go of its
    // link in the same transaction (a settlement's carried balance, a stop
    // its movement no longer runs to) leaves nothing behind; at once
    // outside a transaction.
    if (recordStoreCommitDepth == 0)
        requireUnnamed(RemovedRecord { scope.kind, scope.tenantId, id });
    else
        recordStoreRemoved.push_back(RemovedRecord { scope.kind, scope.tenantId, id });
    if (author)
        checkOwnedRemovals(scope, id, options, context);
    for (const auto &hook : m_removeHooks)
        hook(scope, id);
    for (const std::string &child : scope.kind->children) {
        const RecordKind *owned = m_kinds.findOwned(*scope.kind, child);
        m_db.prepare("DELETE FROM " + recordStoreQuoted(owned->table()) + " WHERE tenant_id = ?1 AND "
                + recordStoreQuoted(KindRegistry::ownerKindField) + " = ?2 AND "
                + recordStoreQuoted(KindRegistry::ownerIdField) + " = ?3")
            .bindAll(scope.tenantId, scope.kind->path, id)
            .run();
    }
    const std::string before = logged(m_kinds, scope, author) ? stateOf(m_db, scope, id) : std::string();
    prepared(m_db, recordCondition("DELETE FROM ", scope, id)).run();
    if (logged(m_kinds, scope, author))
        writeChange(m_db, m_kinds, scope, id, "D", author, before, {});
    if (write)
        rules->stored(*write);
}

void RecordStore::checkOwnedRemovals(
    const ListScope &scope, std::int64_t id, const WriteOptions &options, std::optional<ListContext> &context)
{
    // Each record that goes with this one meets its own delete's rules, on
    // the same behalf and road, before anything is deleted: one a
    // settlement holds, or one its owner's state locks, keeps the whole
    // delete back with its own sentence. What a child's delete recounts is
    // its owner's, which goes with it.
    for (const std::string &child : scope.kind->children) {
        const ListScope owned { m_kinds.findOwned(*scope.kind, child), scope.tenantId, scope.kind->path, id };
        KindRules *rules = rulesOf(owned, options);
        if (!rules)
            continue;
        if (!context) {
            if (!m_contextOf)
                throw std::logic_error("The kinds' rules need the companies' contexts (setContexts).");
            context.emplace(m_contextOf(scope.tenantId));
        }
        ListRequest request;
        request.search = nlohmann::json::object();
        request.sort = { SortTerm { "id", false } };
        for (const nlohmann::json &stored : queryRows(*this, owned, request, *context)) {
            nlohmann::json body = nlohmann::json::object();
            KindWrite write { KindWrite::Action::Remove, owned, stored.value("id", std::int64_t(0)), stored,
                body, *context, Caller::current(), *options.author, *this, options.skip, options.operation };
            rules->check(write);
        }
    }
}

void RecordStore::logChange(
    const ListScope &scope, std::int64_t id, const char *action, const ChangeAuthor *author)
{
    writeChange(m_db, m_kinds, scope, id, action, author, {}, {});
}

bool RecordStore::exists(const ListScope &scope, std::int64_t id)
{
    auto guard = m_db.lock();
    return prepared(m_db, recordCondition("SELECT 1 FROM ", scope, id)).step();
}

std::vector<nlohmann::json> RecordStore::rows(
    const ListScope &scope, const nlohmann::json &filter, const ListContext &context)
{
    ListRequest request;
    request.search = filter;
    std::vector<ListColumn> columns;
    std::vector<nlohmann::json> found;
    m_lists.forEachRow(
        scope, request, context, [&](const std::vector<ListColumn> &c) { columns = c; },
        [&](std::vector<nlohmann::json> &values) {
            nlohmann::json record = nlohmann::json::object();
            for (std::size_t i = 0; i < columns.size(); ++i)
                record[columns[i].name] = std::move(values[i]);
            found.push_back(std::move(record));
            return true;
        });
    return found;
}

std::optional<nlohmann::json> RecordStore::read(const ListScope &scope, std::int64_t id,
    const ListContext &context, const std::vector<std::string> &relations)
{
    auto guard = m_db.lock();
    auto found = rows(scope, { { "id", { { "$eq", id } } } }, context);
    if (found.empty())
        return std::nullopt;
    nlohmann::json record = std::move(found.front());
    for (const std::string &name : relations) {
        const RelationSpec *relation = scope.kind->relation(name);
        if (!relation)
            throw HttpError::badRequest("Unknown relation \"" + name + "\" for " + scope.kind->path + ".");
        const RecordKind *other = relation->kind == "files" ? m_kinds.findOwned(*scope.kind, "files")
                                                            : m_kinds.find(relation->kind);
        if (relation->many) {
            ListScope childScope { other, scope.tenantId, {}, 0 };
            nlohmann::json filter = { { relation->key, { { "$eq", id } } } };
            if (other->owned) {
                childScope.ownerKind = scope.kind->path;
                childScope.ownerId = id;
                filter = nlohmann::json::object();
            }
            record[name] = rows(childScope, filter, context);
        } else {
            const auto &key = record[relation->key];
            const auto related = key.is_number_integer()
                ? read({ other, scope.tenantId, {}, 0 }, key.get<std::int64_t>(), context)
                : std::nullopt;
            record[name] = related ? *related : nlohmann::json(nullptr);
        }
    }
    return record;
}

std::optional<RecordText> RecordStore::readText(const ListScope &scope, std::int64_t id,
    const ListContext &context, const std::vector<std::string> &relations)
{
    // Step for step what read() does, on texts.
    auto guard = m_db.lock();
    ListRequest request;
    request.search = { { "id", { { "$eq", id } } } };
    auto found = m_lists.records(scope, request, context);
    if (found.empty())
        return std::nullopt;
    RecordText record = std::move(found.front());
    for (const std::string &name : relations) {
        const RelationSpec *relation = scope.kind->relation(name);
        if (!relation)
            throw HttpError::badRequest("Unknown relation \"" + name + "\" for " + scope.kind->path + ".");
        const RecordKind *other = relation->kind == "files" ? m_kinds.findOwned(*scope.kind, "files")
                                                            : m_kinds.find(relation->kind);
        if (relation->many) {
            ListScope childScope { other, scope.tenantId, {}, 0 };
            ListRequest children;
            children.search = { { relation->key, { { "$eq", id } } } };
            if (other->owned) {
                childScope.ownerKind = scope.kind->path;
                childScope.ownerId = id;
                children.search = nlohmann::json::object();
            }
            std::string array = "[";
            for (const RecordText &child : m_lists.records(childScope, children, context)) {
                if (array.size() > 1)
                    array += ',';
                child.appendTo(array);
            }
            record.set(name, array + "]");
        } else {
            // A key the record lacks reads as null, and so it is answered;
            // an embedded record is no id.
            const std::optional<std::string_view> text = record.find(relation->key);
            if (!text && !record.object(relation->key))
                record.set(relation->key, "null");
            // A whole number is written as its digits, with a minus sign when below zero.
            std::int64_t key = 0;
            const bool numbered = text && !text->empty()
                && std::from_chars(text->data(), text->data() + text->size(), key).ptr
                    == text->data() + text->size();
            auto related = numbered ? readText({ other, scope.tenantId, {}, 0 }, key, context) : std::nullopt;
            if (related)
                record.set(name, std::make_shared<const RecordText>(std::move(*related)));
            else
                record.set(name, "null");
        }
    }
    return record;
}

bool RecordStore::singletonHeld(const ListScope &scope)
{
    auto statement = m_db.prepare(
        "SELECT 1 FROM " + recordStoreQuoted(scope.kind->table()) + " WHERE tenant_id = ?1 LIMIT 1");
    statement.bind(1, scope.tenantId);
    return statement.step();
}

std::int64_t RecordStore::singletonId(const ListScope &scope, const ListContext &context)
{
    auto guard = m_db.lock();
    auto statement = m_db.prepare("SELECT id FROM " + recordStoreQuoted(scope.kind->table())
        + " WHERE tenant_id = ?1 ORDER BY id LIMIT 1");
    statement.bind(1, scope.tenantId);
    if (statement.step())
        return statement.integer(0);
    return create(scope, nlohmann::json::object(), context);
}

} // namespace localserver
