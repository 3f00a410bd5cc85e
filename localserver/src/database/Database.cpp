/*
 * Owns one SQLite connection and serializes its use behind a recursive lock. Opening it registers
 * SQL functions for distances and calendar days. Prepared statements circulate: prepare() hands
 * out an idle one or compiles the text, and recycle() puts it back, up to a limit. Transactions
 * nest as savepoints, counted by a depth that endTransaction() lowers. Whole copies go out and
 * come back through SQLite's backup interface, under the same lock.
 */
#include "database/Database.h"

#include "database/DatabaseError.h"
#include "maps/GeoMath.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <sqlite3.h>

#include <chrono>

#include <fcntl.h>
#include <unistd.h>

namespace localserver {
namespace {

void milesFunction(sqlite3_context *context, int count, sqlite3_value **values)
{
    // The NULL test comes first because sqlite3_value_double() reads NULL as 0, which would
    // measure to a point on the equator.
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(values[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    const geo::LatLon a { sqlite3_value_double(values[0]), sqlite3_value_double(values[1]) };
    const geo::LatLon b { sqlite3_value_double(values[2]), sqlite3_value_double(values[3]) };
    sqlite3_result_double(context, geo::miles(a, b));
}

void zoneDateFunction(sqlite3_context *context, int, sqlite3_value **values)
{
    const auto *text = sqlite3_value_text(values[0]);
    const auto *zone = sqlite3_value_text(values[1]);
    const std::string day = text && zone
        ? TimeZone::dayOf(reinterpret_cast<const char *>(text), reinterpret_cast<const char *>(zone))
        : std::string();
    // A result that is not a ten-character date becomes NULL, so a comparison with it is not true
    // and a WHERE condition leaves the row out.
    if (!datetime::parseDate(day) || day.size() != 10) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_text(context, day.c_str(), int(day.size()), SQLITE_TRANSIENT);
}

void databaseTextFunction(sqlite3_context *context, int count, sqlite3_value **values)
{
    // The registered function is reached through the user data pointer. The views it gets point
    // into SQLite's own values, so it must not keep them after it returns.
    const auto &function = *static_cast<const Database::TextFunction *>(sqlite3_user_data(context));
    std::vector<std::optional<std::string_view>> texts;
    texts.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(values[i]) == SQLITE_NULL) {
            texts.emplace_back();
            continue;
        }
        // The text is fetched before its byte count, since fetching may convert the value and
        // change its length.
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(values[i]));
        texts.emplace_back(std::string_view(text ? text : "", std::size_t(sqlite3_value_bytes(values[i]))));
    }
    try {
        const std::optional<std::string> result = function(texts);
        if (result)
            sqlite3_result_text(context, result->data(), int(result->size()), SQLITE_TRANSIENT);
        else
            sqlite3_result_null(context);
    } catch (const std::exception &e) {
        // The exception becomes an error of the SQL statement, because it must not unwind through
        // SQLite's C code.
        sqlite3_result_error(context, e.what(), -1);
    }
}

// days_since(instant): whole UTC days from the date of a stored date-time
// to the service's today; NULL for no date-time.
void daysSinceFunction(sqlite3_context *context, int, sqlite3_value **values)
{
    const auto *text = sqlite3_value_text(values[0]);
    const auto ms = text ? datetime::parseDateTime(reinterpret_cast<const char *>(text), 0) : std::nullopt;
    if (!ms) {
        sqlite3_result_null(context);
        return;
    }
    const auto *database = static_cast<const Database *>(sqlite3_user_data(context));
    // Division rounds toward zero, so a negative remainder takes one more off: second -1 gives 0 -
    // 1 = day -1, the day before the epoch. The milliseconds below are floored the same way.
    const auto day = [](std::int64_t seconds) { return seconds / 86400 - (seconds % 86400 < 0); };
    const std::int64_t seconds = *ms / 1000 - (*ms % 1000 < 0);
    sqlite3_result_int64(context, day(database->nowSeconds()) - day(seconds));
}

} // namespace

std::int64_t Database::nowSeconds() const
{
    if (m_nowSeconds)
        return m_nowSeconds();
    return std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Database::Database(sqlite3 *db)
    : m_db(db)
{ }

namespace {
// At most this many idle statements are kept; more are finalized.
constexpr std::size_t maximumIdle = 512;
} // namespace

Database::~Database()
{
    // Idle statements are finalized first, because sqlite3_close_v2() keeps a connection alive
    // while it still has unfinalized statements.
    for (const IdleStatement &idle : m_recent)
        sqlite3_finalize(idle.stmt);
    sqlite3_close_v2(m_db);
}

std::unique_ptr<Database> Database::open(const char *name, int flags)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(name, &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the message and has to be
        // closed. It is null only when memory ran out.
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw DatabaseError("cannot open the database: " + message);
    }
    std::unique_ptr<Database> database(new Database(db));
    // exec() throws without the lock, even here where no other thread knows the connection yet.
    auto guard = database->lock();
    database->exec("PRAGMA foreign_keys = ON");
    // miles(lat1, lon1, lat2, lon2): the great-circle distance; NULL when a
    // coordinate is missing.
    sqlite3_create_function_v2(db, "miles", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &milesFunction,
        nullptr, nullptr, nullptr);
    // zone_date(value, zone): the calendar date ("YYYY-MM-DD") of a stored
    // date or date-time in the IANA zone, as TimeZone::dayOf() reads it (a
    // plain date as written); NULL for neither.
    sqlite3_create_function_v2(db, "zone_date", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
        &zoneDateFunction, nullptr, nullptr, nullptr);
    // Not marked deterministic, unlike the two above, because the answer moves with the clock. The
    // object's address is passed as user data and stays valid when the unique_ptr is moved.
    sqlite3_create_function_v2(
        db, "days_since", 1, SQLITE_UTF8, database.get(), &daysSinceFunction, nullptr, nullptr, nullptr);
    return database;
}

std::unique_ptr<Database> Database::openFile(const std::filesystem::path &file)
{
    // Create the file owner-only before SQLite does (it would follow the
    // umask); its journal files take the same permissions.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DatabaseError("cannot create the database file " + file.string());
    ::close(fd);
    auto database = open(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    auto guard = database->lock();
    // With a write-ahead log, synchronous NORMAL syncs less often: a power loss may drop the
    // latest commits but does not corrupt the file. The busy timeout waits up to 5000 ms for
    // another connection's lock.
    database->exec("PRAGMA journal_mode = WAL");
    database->exec("PRAGMA synchronous = NORMAL");
    database->exec("PRAGMA busy_timeout = 5000");
    return database;
}

std::unique_ptr<Database> Database::openMemory()
{
    return open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
}

void Database::requireLock() const
{
    if (!m_mutex.heldHere())
        throw DatabaseError("the database was used without its lock");
}

Statement Database::prepare(std::string_view sql)
{
    requireLock();
    // The hash travels with the statement and comes back to recycle(), so the text is hashed once
    // per use.
    HashedSql key { std::string(sql), std::hash<std::string_view>()(sql) };
    {
        std::lock_guard guard(m_cacheMutex);
        const auto it = m_idle.find(key);
        if (it != m_idle.end()) {
            // An idle statement leaves both the list and the map while in use, so two live
            // statements of the same text never share one sqlite3_stmt.
            const IdleList::iterator newest = it->second.back();
            sqlite3_stmt *stmt = newest->stmt;
            m_recent.erase(newest);
            it->second.pop_back();
            if (it->second.empty())
                m_idle.erase(it);
            return Statement(this, m_db, stmt, std::move(key.text), key.hash);
        }
    }
    sqlite3_stmt *stmt = nullptr;
    // The persistent flag tells SQLite that the statement will be kept for long and reused.
    if (sqlite3_prepare_v3(
            m_db, key.text.data(), int(key.text.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw DatabaseError(sqlite3_errmsg(m_db));
    }
    return Statement(this, m_db, stmt, std::move(key.text), key.hash);
}

void Database::recycle(std::string sql, std::size_t hash, sqlite3_stmt *stmt)
{
    // A statement may outlive the lock it was used under (declared before
    // its guard): its reset takes the lock of its own.
    std::lock_guard lock(m_mutex);
    // The reset ends a read that was not stepped to its end, and clearing the bindings keeps this
    // use's values out of the next one.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    sqlite3_stmt *evicted = nullptr;
    {
        std::lock_guard guard(m_cacheMutex);
        // With 512 idle, the one at the list's end goes before the new one enters, so the count
        // stays at 512.
        if (m_recent.size() >= maximumIdle) {
            const IdleList::iterator oldest = std::prev(m_recent.end());
            // The entry is looked up before the list node is erased, as the node holds the pointer
            // to the key.
            const auto it = m_idle.find(*oldest->sql);
            it->second.erase(it->second.begin()); // the oldest of its text, too
            evicted = oldest->stmt;
            m_recent.erase(oldest);
            if (it->second.empty())
                m_idle.erase(it);
        }
        // An entry that exists for the text is reused. The pointer to its key survives rehashing,
        // and the entry is erased only once its vector is empty, so no idle statement is left with
        // a dangling key.
        auto &entry = *m_idle.try_emplace(HashedSql { std::move(sql), hash }).first;
        m_recent.push_front({ &entry.first, stmt });
        entry.second.push_back(m_recent.begin());
    }
    if (evicted)
        sqlite3_finalize(evicted);
}

void Database::exec(std::string_view sql)
{
    requireLock();
    char *error = nullptr;
    // SQLite wants a terminated string, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError(message);
    }
}

void Database::endTransaction(bool outermost, bool commit)
{
    // The depth falls only after a successful COMMIT or RELEASE. If that throws, transaction()
    // still counts as open and calls again to roll back.
    if (commit) {
        exec(outermost ? "COMMIT" : "RELEASE nested");
        --m_transactionDepth;
        return;
    }
    --m_transactionDepth;
    if (outermost) {
        exec("ROLLBACK");
    } else {
        // ROLLBACK TO undoes the writes but leaves the savepoint in place, so RELEASE has to
        // remove it. All levels share one name, and SQLite picks the innermost.
        exec("ROLLBACK TO nested");
        exec("RELEASE nested");
    }
}

std::int64_t Database::lastInsertRowId() const
{
    // The value belongs to the connection, so hold the lock from the insert up to this call, or
    // another thread's insert may be the one reported. The same goes for changes().
    requireLock();
    return sqlite3_last_insert_rowid(m_db);
}

int Database::changes() const
{
    requireLock();
    return sqlite3_changes(m_db);
}

void Database::addTextFunction(const char *name, int arguments, TextFunction function)
{
    requireLock();
    // SQLite keeps the element's address, and a list does not move its elements when more are
    // added.
    m_functions.push_back(std::move(function));
    if (sqlite3_create_function_v2(m_db, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
            &m_functions.back(), &databaseTextFunction, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(m_db));
}

namespace {

// The whole of one connection's main database copied into another's.
int copyWhole(sqlite3 *to, sqlite3 *from)
{
    sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        return sqlite3_errcode(to);
    // -1 copies all pages in one step, and success is SQLITE_DONE, not SQLITE_OK. An error of the
    // step is kept over one from finishing.
    int result = sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK && result == SQLITE_DONE)
        result = sqlite3_errcode(to);
    return result;
}

// Opens a copy's file; `what` names the step in the error.
sqlite3 *openCopy(const std::filesystem::path &file, int flags, const char *what)
{
    sqlite3 *copy = nullptr;
    if (sqlite3_open_v2(file.c_str(), &copy, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string message = copy ? sqlite3_errmsg(copy) : "out of memory";
        sqlite3_close_v2(copy);
        throw DatabaseError(std::string(what) + message);
    }
    return copy;
}

} // namespace

bool Database::saveCopy(const std::filesystem::path &file)
{
    // Made owner-only here; SQLite then writes into the empty file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    sqlite3 *copy = openCopy(file, SQLITE_OPEN_READWRITE, "cannot write the copy: ");
    int result = SQLITE_OK;
    {
        // The lock spans the whole copy, so no other thread writes through this connection
        // halfway. The copy is closed before the result is checked, so a throw does not leak it.
        auto guard = lock();
        result = copyWhole(copy, m_db);
    }
    sqlite3_close_v2(copy);
    if (result != SQLITE_DONE)
        throw DatabaseError(std::string("cannot write the copy: ") + sqlite3_errstr(result));
    return true;
}

void Database::restoreCopy(const std::filesystem::path &file)
{
    sqlite3 *source = openCopy(file, SQLITE_OPEN_READONLY, "cannot open the copy: ");
    int result = SQLITE_OK;
    {
        // Do not call this inside transaction(): SQLite refuses a backup into a connection with an
        // open transaction, and that ends in a DatabaseError.
        auto guard = lock();
        result = copyWhole(m_db, source);
    }
    sqlite3_close_v2(source);
    if (result != SQLITE_DONE)
        throw DatabaseError(std::string("cannot read the copy: ") + sqlite3_errstr(result));
}

} // namespace localserver
