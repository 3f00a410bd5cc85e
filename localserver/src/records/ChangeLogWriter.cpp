/*
 * Writes change-log entries and builds the text of a record's state that goes into them. stateOf()
 * reads the row as it is stored at that moment, so a caller takes one state before its change and
 * another after it, then passes both to write(). Both logs() and write() look the log's kind up in
 * the registry, and without that kind nothing is written.
 */
#include "records/ChangeLogWriter.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "records/ScopeSql.h"
#include "util/DateTimeText.h"

#include <sqlite3.h>

#include <vector>

namespace localserver {

// Changes without an author are not logged, nor are changes of the log's own records, which would
// otherwise produce entries about entries.
bool ChangeLogWriter::logs(const ListScope &scope, const ChangeAuthor *author) const
{
    const RecordKind *log = m_kinds.find("changes-logs");
    return author && log && scope.kind != log;
}

std::string ChangeLogWriter::stateOf(const ListScope &scope, std::int64_t id) const
{
    // The two vectors run in parallel: guarded[i] belongs to columns[i], and i is also the
    // column's place in the SELECT below.
    std::vector<std::string> columns;
    std::vector<bool> guarded; // kept as a mask: its value is for those who hold its right
    auto info = m_db.prepare("SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    info.bind(1, scope.kind->table());
    while (info.step()) {
        const std::string name = info.text(0);
        // A table column the kind does not declare has no spec; unless its name is listed here, it
        // is kept and unguarded.
        const FieldSpec *spec = scope.kind->field(name);
        if (name == "id" || name == "tenant_id" || name == "created_at" || name == "updated_at"
            || name == KindRegistry::ownerKindField || name == KindRegistry::ownerIdField
            || (spec && (spec->internal || spec->isCredential())))
            continue;
        columns.push_back(name);
        guarded.push_back(spec && spec->guarded);
    }
    // Without columns the SELECT would have an empty list, which is no valid SQL.
    if (columns.empty())
        return {};
    std::string list;
    for (const std::string &column : columns)
        list += (list.empty() ? "" : ", ") + quotedName(column);
    auto row = prepared(m_db, scopesql::recordCondition("SELECT " + list + " FROM ", scope, id));
    if (!row.step())
        return {};
    std::string state;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // A skipped blob leaves out its name as well, so it adds no empty part or stray separator.
        if (row.columnType(int(i)) == SQLITE_BLOB)
            continue;
        if (!state.empty())
            state += ';';
        const std::string value = row.isNull(int(i)) ? std::string() : row.text(int(i));
        // A null and an empty text both give "field=". The marker replaces only a value that is
        // there, so the log shows that a guarded field was filled or cleared, but a change from
        // one value to another looks the same on both sides.
        state += columns[i] + '=' + (guarded[i] && !value.empty() ? std::string(credentialMarker) : value);
    }
    return state;
}

void ChangeLogWriter::write(const ListScope &scope, std::int64_t id, const char *action,
    const ChangeAuthor *author, const std::string &before, const std::string &after) const
{
    // Past this check author and log are both non-null, which the code below relies on.
    if (!logs(scope, author))
        return;
    const RecordKind *log = m_kinds.find("changes-logs");
    std::string table;
    // Makes a table-like name of the path: "trucks/charges" becomes "trucks_charges".
    for (char c : scope.kind->path)
        table += (c == '-' || c == '/') ? '_' : c;
    const std::string now = datetime::nowUtc();
    SqlFragment sql;
    sql.append("INSERT INTO " + quotedName(log->table())
        + " (tenant_id, created_at, updated_at, \"TableName\", \"RecordID\", \"Action\", \"UserID\", "
          "\"Email\", \"CreatedAt\", \"stateBefore\", \"stateAfter\") VALUES (");
    // The values follow the order of the column list above; a new column has to be added at the
    // same place in both.
    sql.value(scope.tenantId).append(", datetime('now'), datetime('now'), ");
    sql.value(table).append(", ").value(id).append(", ").value(std::string(action)).append(", ");
    sql.value(author->userId).append(", ").value(author->email).append(", ").value(now).append(", ");
    sql.value(before).append(", ").value(after).append(")");
    prepared(m_db, sql).run();
}

} // namespace localserver
