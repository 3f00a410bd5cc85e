#pragma once

#include "database/Statement.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace localserver {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

// A table or column name as SQL names it, in double quotes: the server's own
// names only (a kind's description checks that they are identifiers).
inline std::string quotedName(const std::string &name)
{
    return "\"" + name + "\"";
}

// A piece of SQL built by the server's own code with its values beside it:
// request data only ever travels in `values`, bound to the "?" of `sql` in order.
struct SqlFragment
{
    std::string sql;
    std::vector<SqlValue> values;

    SqlFragment &append(const SqlFragment &other)
    {
        sql += other.sql;
        values.insert(values.end(), other.values.begin(), other.values.end());
        return *this;
    }
    SqlFragment &append(const std::string &text)
    {
        sql += text;
        return *this;
    }
    SqlFragment &value(SqlValue v)
    {
        sql += '?';
        values.push_back(std::move(v));
        return *this;
    }
};

// Binds the values to parameters from `first` on; returns the next free index.
inline int bindValues(Statement &statement, const std::vector<SqlValue> &values, int first = 1)
{
    for (const SqlValue &v : values) {
        std::visit([&](const auto &x) { statement.bind(first, x); }, v);
        ++first;
    }
    return first;
}

// The fragment prepared on a database and bound.
template<class Database> Statement prepared(Database &db, const SqlFragment &sql)
{
    Statement statement = db.prepare(sql.sql);
    bindValues(statement, sql.values);
    return statement;
}

} // namespace localserver
