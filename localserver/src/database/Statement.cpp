/*
 * Wraps one SQLite prepared statement from preparation to release and turns SQLite's error codes
 * into DatabaseError. A caller binds parameters, steps, then reads columns of the current row.
 * Binding and stepping go through requireLock first; the column readers do not check the lock
 * themselves. On destruction a statement with an owner is handed back to that Database, and one
 * without is finalized here.
 */
#include "database/Statement.h"

#include "database/Database.h"
#include "database/DatabaseError.h"

#include <sqlite3.h>

namespace localserver {

Statement::Statement(sqlite3 *db, std::string_view sql)
    : m_db(db)
{
    // The length is passed, so the SQL need not end in a NUL. With no tail pointer, text after the
    // first statement is ignored.
    if (sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(db));
}

Statement::Statement(Database *owner, sqlite3 *db, sqlite3_stmt *stmt, std::string sql, std::size_t hash)
    : m_db(db)
    , m_stmt(stmt)
    , m_owner(owner)
    , m_sql(std::move(sql))
    , m_hash(hash)
{ }

Statement::~Statement()
{
    // A moved-from object has a null m_stmt and releases nothing. The text and hash travel back
    // with the handle.
    if (m_stmt && m_owner)
        m_owner->recycle(std::move(m_sql), m_hash, m_stmt);
    else if (m_stmt)
        sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement &&other) noexcept
    : m_db(other.m_db)
    , m_stmt(other.m_stmt)
    , m_owner(other.m_owner)
    , m_sql(std::move(other.m_sql))
    , m_hash(other.m_hash)
{
    // Clearing the handle alone is enough, since the destructor tests it first; otherwise two
    // objects would release the same statement.
    other.m_stmt = nullptr;
}

namespace {
void check(sqlite3 *db, int rc)
{
    if (rc != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(db));
}
} // namespace

void Statement::requireLock() const
{
    // A statement built directly from a sqlite3 handle has no owner and passes unchecked.
    if (m_owner)
        m_owner->requireLock();
}

Statement &Statement::bind(int index, std::int64_t value)
{
    requireLock();
    check(m_db, sqlite3_bind_int64(m_stmt, index, value));
    return *this;
}

Statement &Statement::bind(int index, std::string_view text)
{
    requireLock();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's buffer may be gone
    // before step.
    check(m_db, sqlite3_bind_text(m_stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bind(int index, std::nullptr_t)
{
    requireLock();
    check(m_db, sqlite3_bind_null(m_stmt, index));
    return *this;
}

Statement &Statement::bind(int index, double value)
{
    requireLock();
    check(m_db, sqlite3_bind_double(m_stmt, index, value));
    return *this;
}

Statement &Statement::bindBlob(int index, std::string_view bytes)
{
    requireLock();
    check(m_db, sqlite3_bind_blob(m_stmt, index, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT));
    return *this;
}

bool Statement::step()
{
    requireLock();
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Busy and constraint errors end up here too, not just broken SQL.
    throw DatabaseError(sqlite3_errmsg(m_db));
}

void Statement::run()
{
    while (step()) { }
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

std::string Statement::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // The byte count is read after the text, so it fits the converted UTF-8. NULL and empty text
    // both give an empty string; isNull tells them apart.
    return data ? std::string(data, size_t(sqlite3_column_bytes(m_stmt, column))) : std::string();
}

std::string Statement::blob(int column) const
{
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    return data ? std::string(data, size_t(sqlite3_column_bytes(m_stmt, column))) : std::string();
}

std::optional<std::int64_t> Statement::optionalInteger(int column) const
{
    // Without this test a NULL would read as 0.
    if (isNull(column))
        return std::nullopt;
    return integer(column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

int Statement::columnType(int column) const
{
    return sqlite3_column_type(m_stmt, column);
}

std::string_view Statement::textView(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return data ? std::string_view(data, size_t(sqlite3_column_bytes(m_stmt, column))) : std::string_view();
}

} // namespace localserver
