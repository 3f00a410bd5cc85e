#pragma once

#include "records/ListEngine.h"

#include <cstdint>
#include <string>

namespace localserver {

class Database;
class KindRegistry;
struct ChangeAuthor;

// The entries of the change log ("changes-logs") that the store writes for a
// user's change of a record, with the record's states before and after it.
class ChangeLogWriter
{
public:
    ChangeLogWriter(Database &db, const KindRegistry &kinds)
        : m_db(db)
        , m_kinds(kinds)
    { }

    // Whether a change of the scope's records by `author` goes to the change log.
    bool logs(const ListScope &scope, const ChangeAuthor *author) const;
    // The stored record as the change log keeps it: "field=value" parts joined
    // by ";", in the order of the table's columns; empty when there is none.
    // The store's own bookkeeping, file contents and what no client may read
    // (credentials, the server's internal fields) are no part of it; a field
    // guarded by a right of its own (an SSN, a bank account) shows as a mask.
    std::string stateOf(const ListScope &scope, std::int64_t id) const;
    // Writes one entry for a change `author` made (nothing when logs() says no).
    void write(const ListScope &scope, std::int64_t id, const char *action, const ChangeAuthor *author,
        const std::string &before, const std::string &after) const;

private:
    Database &m_db;
    const KindRegistry &m_kinds;
};

} // namespace localserver
