#include "records/RecordSchema.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/SqlFragment.h"

#include <map>
#include <set>

namespace localserver {
namespace {

const char *sqlType(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
    case FieldType::Bool:
        return "INTEGER";
    case FieldType::Number:
        return "REAL";
    default:
        return "TEXT";
    }
}

// The columns of every table the database holds, read in one query.
std::map<std::string, std::set<std::string>> existingColumns(Database &db)
{
    std::map<std::string, std::set<std::string>> columns;
    auto info = db.prepare("SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p"
                           " WHERE m.type = 'table'");
    while (info.step())
        columns[info.text(0)].insert(info.text(1));
    return columns;
}

} // namespace

// Every ALTER TABLE makes SQLite parse the whole schema again, which at a few
// hundred tables costs seconds; so a new table is made whole in one CREATE
// TABLE, only a column missing from an older data folder is added by ALTER
// TABLE, and all of it runs as one script.
void RecordSchema::apply(Database &db, const KindRegistry &kinds)
{
    db.transaction([&] {
        auto existing = existingColumns(db);
        std::string script;
        for (const auto &kind : kinds.kinds()) {
            const std::string table = quotedName(kind->table());
            const auto found = existing.find(kind->table());
            if (found == existing.end()) {
                auto &columns = existing[kind->table()];
                columns = { "id", "tenant_id", "created_at", "updated_at" };
                script += "CREATE TABLE " + table
                    + " (id INTEGER PRIMARY KEY, tenant_id TEXT NOT NULL, created_at TEXT, updated_at TEXT";
                for (const FieldSpec &f : kind->fields) {
                    if (columns.insert(f.name).second)
                        script += ", " + quotedName(f.name) + " " + sqlType(f.type);
                }
                script += ");\n";
            } else {
                auto &columns = found->second;
                for (const FieldSpec &f : kind->fields) {
                    if (columns.insert(f.name).second)
                        script += "ALTER TABLE " + table + " ADD COLUMN " + quotedName(f.name) + " "
                            + sqlType(f.type) + ";\n";
                }
            }
            script += "CREATE INDEX IF NOT EXISTS " + quotedName(kind->table() + "_tenant") + " ON " + table
                + " (tenant_id, id);\n";
            for (const FieldSpec &f : kind->fields) {
                if (!f.indexed)
                    continue;
                const char *collation = f.type == FieldType::Text ? " COLLATE NOCASE" : "";
                script += "CREATE INDEX IF NOT EXISTS " + quotedName(kind->table() + "_" + f.name) + " ON "
                    + table + " (tenant_id, " + quotedName(f.name) + collation + ");\n";
            }
            for (const auto &fields : kind->indexes) {
                std::string suffix, columns = "tenant_id";
                for (const std::string &field : fields) {
                    const FieldSpec *f = kind->field(field);
                    suffix += "_" + field;
                    const bool text = f && f->type == FieldType::Text;
                    columns += ", " + quotedName(field) + (text ? " COLLATE NOCASE" : "");
                }
                script += "CREATE INDEX IF NOT EXISTS " + quotedName(kind->table() + suffix) + " ON " + table
                    + " (" + columns + ");\n";
            }
        }
        db.exec(script);
    });
}

} // namespace localserver
