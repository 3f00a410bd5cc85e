#pragma once

#include "database/Statement.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

// The lock of the one connection: recursive, and it knows which thread
// holds it, so that a use without it is caught where it happens.
class DatabaseMutex
{
public:
    void lock()
    {
        m_mutex.lock();
        if (m_depth++ == 0)
            m_holder.store(std::this_thread::get_id());
    }
    bool try_lock()
    {
        if (!m_mutex.try_lock())
            return false;
        if (m_depth++ == 0)
            m_holder.store(std::this_thread::get_id());
        return true;
    }
    void unlock()
    {
        if (--m_depth == 0)
            m_holder.store(std::thread::id());
        m_mutex.unlock();
    }
    bool heldHere() const { return m_holder.load() == std::this_thread::get_id(); }

private:
    std::recursive_mutex m_mutex;
    int m_depth = 0; // changed only by the holder
    std::atomic<std::thread::id> m_holder;
};

// The one SQLite connection of the server, opened without SQLite's own
// mutex: every use holds lock(), which is recursive so that a store may call
// another inside its transaction. A statement prepared, bound or stepped
// without it throws DatabaseError (the request answers 500) instead of
// racing another thread on the connection.
class Database
{
public:
    static std::unique_ptr<Database> openFile(const std::filesystem::path &file);
    static std::unique_ptr<Database> openMemory(); // nothing touches the disk
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    [[nodiscard]] std::unique_lock<DatabaseMutex> lock() { return std::unique_lock(m_mutex); }
    bool lockedHere() const { return m_mutex.heldHere(); }
    void requireLock() const; // DatabaseError unless this thread holds lock()

    // The service's "now" in seconds since the epoch, for SQL's
    // days_since(instant): the whole UTC days from a stored date-time to
    // today (NULL for none). Without it the system clock counts.
    void setClock(std::function<std::int64_t()> nowSeconds) { m_nowSeconds = std::move(nowSeconds); }
    std::int64_t nowSeconds() const;

    Statement prepare(std::string_view sql);
    void exec(std::string_view sql);
    std::int64_t lastInsertRowId() const;
    int changes() const;

    // name(text, ...): a function that SQL statements may call, of
    // `arguments` texts (NULL arrives as nullopt), answering a text or NULL.
    // It runs under the statement's lock, and lives as long as the database.
    using TextFunction
        = std::function<std::optional<std::string>(const std::vector<std::optional<std::string_view>> &)>;
    void addTextFunction(const char *name, int arguments, TextFunction function);

    // The whole database written to a new, owner-only file; false when the
    // file exists already.
    bool saveCopy(const std::filesystem::path &file);
    // The whole database replaced by a copy that saveCopy() wrote.
    void restoreCopy(const std::filesystem::path &file);

    // Runs f inside BEGIN IMMEDIATE ... COMMIT, rolling back when it throws.
    // Called inside a transaction of this thread (a road whose request the
    // router runs in one already), f runs in a savepoint of it: what f wrote
    // is kept with the outer transaction, or rolled back alone when f throws,
    // so that a caller catching the refusal goes on as before.
    template<class F> auto transaction(F &&f)
    {
        auto guard = lock();
        const bool outermost = m_transactionDepth == 0;
        exec(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
        ++m_transactionDepth;
        bool open = true;
        try {
            if constexpr (std::is_void_v<decltype(f())>) {
                f();
                endTransaction(outermost, true);
                open = false;
            } else {
                auto result = f();
                endTransaction(outermost, true);
                open = false;
                return result;
            }
        } catch (...) {
            if (open)
                endTransaction(outermost, false);
            throw;
        }
    }
    // Whether this thread is inside transaction().
    bool inTransaction() const { return m_mutex.heldHere() && m_transactionDepth > 0; }

private:
    friend class Statement;
    explicit Database(sqlite3 *db);
    static std::unique_ptr<Database> open(const char *name, int flags);
    // A finished statement of prepare(), reset and kept for its SQL text
    // (whose hash prepare() gave it).
    void recycle(std::string sql, std::size_t hash, sqlite3_stmt *stmt);
    // Ends the innermost transaction: commits it (releases its savepoint)
    // or rolls it back. A commit that fails leaves it open for the rollback
    // that follows.
    void endTransaction(bool outermost, bool commit);

    sqlite3 *m_db = nullptr;
    DatabaseMutex m_mutex;
    // How deep the lock's holder is in transaction() (changed only under the lock).
    int m_transactionDepth = 0;
    std::list<TextFunction> m_functions; // what addTextFunction() registered
    std::function<std::int64_t()> m_nowSeconds;
    // Statements prepared before and idle now, by their SQL text: the seeding
    // and the lists ask the same few hundred texts again and again, and
    // SQLite's parsing is most of their cost. When the cache is full, the
    // statement idle the longest makes room: the texts of the seeding must
    // not keep those of the requests after it out.
    // A text with its hash, taken once per use of a statement.
    struct HashedSql
    {
        std::string text;
        std::size_t hash = 0;
        bool operator==(const HashedSql &other) const { return hash == other.hash && text == other.text; }
    };
    struct SqlHash
    {
        std::size_t operator()(const HashedSql &sql) const { return sql.hash; }
    };
    struct IdleStatement
    {
        const HashedSql *sql = nullptr; // the key of its entry in m_idle
        sqlite3_stmt *stmt = nullptr;
    };
    using IdleList = std::list<IdleStatement>; // the most recently used first
    std::mutex m_cacheMutex;
    IdleList m_recent;
    std::unordered_map<HashedSql, std::vector<IdleList::iterator>, SqlHash> m_idle; // oldest first
};

} // namespace localserver
