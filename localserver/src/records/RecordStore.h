#pragma once

#include "database/Database.h"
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
    { }

    // Without an author (demo seeding, the server's own records) nothing is logged.
    std::int64_t create(const ListScope &scope, const nlohmann::json &body, const ListContext &context,
        const ChangeAuthor *author = nullptr);
    void update(const ListScope &scope, std::int64_t id, const nlohmann::json &body,
        const ListContext &context, const ChangeAuthor *author = nullptr);
    // 404 when absent, 409 while other records use it.
    void remove(const ListScope &scope, std::int64_t id, const ChangeAuthor *author = nullptr);
    bool exists(const ListScope &scope, std::int64_t id);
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

    template<class F> void transaction(F &&f) { m_db.transaction(std::forward<F>(f)); }

    ListEngine &lists() { return m_lists; }
    Database &database() { return m_db; }
    const KindRegistry &kinds() const { return m_kinds; }

private:
    // A user's write (`byUser`) also keeps every text within its field's cap (413).
    std::vector<std::pair<std::string, SqlValue>> values(const RecordKind &kind, const nlohmann::json &body,
        const ListContext &context, bool creating, bool byUser);
    // A user's write (`byUser`; `id` the record it changes, 0 for a new one)
    // also checks the ids its undeclared id fields name, save those the
    // record holds already.
    void checkReferences(const ListScope &scope, const std::vector<std::pair<std::string, SqlValue>> &values,
        bool byUser = false, std::int64_t id = 0);
    std::optional<std::int64_t> naturalMatch(
        const ListScope &scope, const std::vector<std::pair<std::string, SqlValue>> &values);
    void logChange(const ListScope &scope, std::int64_t id, const char *action, const ChangeAuthor *author);
    std::vector<nlohmann::json> rows(
        const ListScope &scope, const nlohmann::json &filter, const ListContext &context);

    Database &m_db;
    const KindRegistry &m_kinds;
    ListEngine m_lists;
    std::vector<RemoveHook> m_removeHooks;
};

} // namespace localserver
