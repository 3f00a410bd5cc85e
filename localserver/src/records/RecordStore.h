#pragma once

#include "database/Database.h"
#include "records/ChangeLogWriter.h"
#include "records/KindRules.h"
#include "records/ListEngine.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace localserver {

// The signed-in user on whose behalf the store changes a record; each such
// change also writes an entry of the change log ("changes-logs").
struct ChangeAuthor
{
    std::int64_t userId = 0;
    std::string email;
    bool serviceStaff = false; // the service's own staff signed in to the company
};

// Create, read, update and delete of described records, per tenant (and owner
// for owned kinds). Bodies are checked against the description: unknown or
// server-kept fields, values of the wrong type, missing required fields and
// references to records the tenant does not have answer HttpError 400. The
// methods open no transaction of their own: callers wrap a request in one.
class RecordStore
{
public:
    using RemoveHook = std::function<void(const ListScope &scope, std::int64_t id)>;

    RecordStore(Database &db, const KindRegistry &kinds)
        : m_db(db)
        , m_kinds(kinds)
        , m_lists(db, kinds)
        , m_changes(db, kinds)
    { }

    // The one door every road that stores a row goes through: a user's
    // write (with its author) sets only the fields its kind declares
    // writable, with their rights (gate::requireFieldWrites), save the
    // service's fields its options name (WriteOptions::sets); runs the
    // kind's rules (rules()) save those its options leave out by name; and
    // is logged. Without an author (demo seeding, the service's own
    // bookkeeping) nothing is checked or logged and no rule runs.
    std::int64_t create(const ListScope &scope, const nlohmann::json &body, const ListContext &context,
        const ChangeAuthor *author = nullptr);
    std::int64_t create(const ListScope &scope, const nlohmann::json &body, const ListContext &context,
        const WriteOptions &options);
    void update(const ListScope &scope, std::int64_t id, const nlohmann::json &body,
        const ListContext &context, const ChangeAuthor *author = nullptr);
    void update(const ListScope &scope, std::int64_t id, const nlohmann::json &body,
        const ListContext &context, const WriteOptions &options);
    // 404 when absent, 409 while other records use it.
    void remove(const ListScope &scope, std::int64_t id, const ChangeAuthor *author = nullptr);
    void remove(const ListScope &scope, std::int64_t id, const WriteOptions &options);
    bool exists(const ListScope &scope, std::int64_t id);
    // The body of a user's write of row `id` without the names whose read
    // another record fills (KindRules::readFills) sent as the read answers
    // them: no change, on every door (update() leaves them out, and the
    // router checks what is left). A name the road sets itself (`sets`)
    // stays: that road writes it.
    nlohmann::json withoutReadFills(const ListScope &scope, std::int64_t id, const nlohmann::json &body,
        const ListContext &context, const std::vector<std::string_view> &sets = {});
    // The record with the named relations embedded (to one: an object or null;
    // to many: an array); nullopt when the tenant has no such record.
    std::optional<nlohmann::json> read(const ListScope &scope, std::int64_t id, const ListContext &context,
        const std::vector<std::string> &relations = {});
    // The same record as read() gives, as the JSON text that writing it gives.
    std::optional<RecordText> readText(const ListScope &scope, std::int64_t id, const ListContext &context,
        const std::vector<std::string> &relations = {});
    // The id of the tenant's only record of a singleton kind, made from the defaults when absent.
    std::int64_t singletonId(const ListScope &scope, const ListContext &context);

    // Runs before a record goes, inside the caller's transaction (files free their bytes).
    void onRemove(RemoveHook hook) { m_removeHooks.push_back(std::move(hook)); }

    // The rules of the kinds, run by create(), update() and remove().
    KindRulesRegistry &rules() { return m_rules; }
    // A company's context, which the rules of a remove read its row with.
    void setContexts(std::function<ListContext(const std::string &tenantId)> contextOf)
    {
        m_contextOf = std::move(contextOf);
    }
    // Runs `f` once this thread's transaction commits (at once outside one);
    // dropped when it rolls back. The events a write sends go so.
    void afterCommit(std::function<void()> f);
    // Runs `f` if this thread's transaction rolls back (nothing outside
    // one): what a write made outside the database (a file's bytes) goes
    // with it.
    void afterRollback(std::function<void()> f);

    template<class F> void transaction(F &&f)
    {
        CommitScope scope;
        m_db.transaction([&] {
            f();
            scope.beforeCommit(*this);
        });
        scope.committed();
    }

    // A record a transaction deleted.
    struct RemovedRecord
    {
        const RecordKind *kind = nullptr;
        std::string tenantId;
        std::int64_t id = 0;
    };

    ListEngine &lists() { return m_lists; }
    Database &database() { return m_db; }
    const KindRegistry &kinds() const { return m_kinds; }

private:
    // What afterCommit() queued, run when the outermost transaction commits.
    class CommitScope
    {
    public:
        CommitScope();
        ~CommitScope();
        CommitScope(const CommitScope &) = delete;
        CommitScope &operator=(const CommitScope &) = delete;
        // The outermost transaction's last step before it commits: 409 for
        // a record it deleted that another record still names.
        void beforeCommit(RecordStore &store);
        void committed();

    private:
        bool m_done = false;
        std::size_t m_queued = 0;  // what afterCommit() held when it began
        std::size_t m_undo = 0;    // what afterRollback() held when it began
        std::size_t m_removed = 0; // what its deletes had queued when it began
    };
    // 409 while another record names the deleted record (RecordHolders).
    void requireUnnamed(const RemovedRecord &record);
    // requireUnnamed() once this thread's outermost transaction is whole
    // (CommitScope::beforeCommit), at once outside one.
    void requireUnnamedAtEnd(const RemovedRecord &record);
    // 403 for a user's write that sets what its kind does not declare
    // writable, or a field whose rights its caller lacks; `stored` is the
    // record before it (null for a new one), read here when the body needs it.
    void checkFields(const ListScope &scope, std::int64_t id, const nlohmann::json &body,
        const ListContext &context, const WriteOptions &options, nlohmann::json &stored);
    // 400 for a value of a user's write outside its field's domain
    // (FieldSpec::domain), 413 for a text over its cap; run after the kind's
    // rules on the body they leave (`shaped`) and on what of the user's
    // body (`given`) they dropped: a value is refused or stored, never left
    // out unchecked. `stored`: the record as it stands before an update
    // (null on a create); a value it already holds passes as stored.
    static void checkDomains(const ListScope &scope, const nlohmann::json &given,
        const nlohmann::json &shaped, bool ruled, const nlohmann::json &stored, const ValueCodec &codec);
    // Runs the delete rules of every record the removal of `id` takes with
    // it (its owned children), on the same behalf (options); `context` is
    // made on first need.
    void checkOwnedRemovals(const ListScope &scope, std::int64_t id, const WriteOptions &options,
        std::optional<ListContext> &context);
    // The kind's rules of a write, or null when it runs none.
    KindRules *rulesOf(const ListScope &scope, const WriteOptions &options) const;
    std::vector<std::pair<std::string, SqlValue>> values(
        const RecordKind &kind, const nlohmann::json &body, const ListContext &context, bool creating);
    // A user's write (`byUser`; `id` the record it changes, 0 for a new one)
    // also checks the ids its id fields name (FieldSpec::names), save those
    // the record holds already.
    void checkReferences(const ListScope &scope, const std::vector<std::pair<std::string, SqlValue>> &values,
        bool byUser = false, std::int64_t id = 0);
    // Whether the company holds its record of a singleton kind already.
    bool singletonHeld(const ListScope &scope);
    std::optional<std::int64_t> naturalMatch(
        const ListScope &scope, const std::vector<std::pair<std::string, SqlValue>> &values);
    void logChange(const ListScope &scope, std::int64_t id, const char *action, const ChangeAuthor *author);
    std::vector<nlohmann::json> rows(
        const ListScope &scope, const nlohmann::json &filter, const ListContext &context);
    // What relation `name` of record `id` embeds, read() and readText()
    // alike: the relation and the scope of the records it names; to many,
    // also the filter of those records (none for an owned kind: the scope
    // holds them). 400 for a name the kind lacks.
    struct Embedded
    {
        const RelationSpec *relation = nullptr;
        ListScope scope;
        nlohmann::json filter;
    };
    Embedded embedded(const ListScope &scope, std::int64_t id, const std::string &name) const;

    Database &m_db;
    const KindRegistry &m_kinds;
    ListEngine m_lists;
    ChangeLogWriter m_changes;
    std::vector<RemoveHook> m_removeHooks;
    KindRulesRegistry m_rules;
    std::function<ListContext(const std::string &)> m_contextOf;
};

} // namespace localserver
