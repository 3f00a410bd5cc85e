#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

class Database;

// One prepared SQLite statement. Values are always bound, never spliced into
// the SQL text. Use it while holding the lock of the Database it came from:
// binding or stepping without it throws DatabaseError.
class Statement
{
public:
    Statement(sqlite3 *db, std::string_view sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    Statement(Statement &&other) noexcept;

    // Parameters are numbered from 1, as in SQLite.
    Statement &bind(int index, std::int64_t value);
    Statement &bind(int index, int value) { return bind(index, std::int64_t(value)); }
    Statement &bind(int index, bool value) { return bind(index, std::int64_t(value ? 1 : 0)); }
    Statement &bind(int index, std::string_view text);
    Statement &bind(int index, const std::string &text) { return bind(index, std::string_view(text)); }
    Statement &bind(int index, const char *text) { return bind(index, std::string_view(text)); }
    Statement &bind(int index, std::nullptr_t);
    Statement &bind(int index, double value);
    Statement &bindBlob(int index, std::string_view bytes);
    template<class T> Statement &bind(int index, const std::optional<T> &value)
    {
        return value ? bind(index, *value) : bind(index, nullptr);
    }

    // Binds the arguments to parameters 1, 2, ... in order.
    template<class... Args> Statement &bindAll(const Args &...args)
    {
        int index = 0;
        (bind(++index, args), ...);
        return *this;
    }

    bool step(); // true while a row is available
    void run();  // steps to the end, for statements without rows

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;
    std::string blob(int column) const;
    std::optional<std::int64_t> optionalInteger(int column) const;
    double real(int column) const;
    int columnType(int column) const; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    std::string_view textView(int column) const; // valid until the next step

private:
    friend class Database;
    void requireLock() const; // a statement of a Database is used under its lock
    // A statement of the database's cache: handed back to it when done.
    Statement(Database *owner, sqlite3 *db, sqlite3_stmt *stmt, std::string sql, std::size_t hash);

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    Database *m_owner = nullptr;
    std::string m_sql;
    std::size_t m_hash = 0; // of m_sql, as the database's cache keeps it
};

} // namespace localserver
