#include "records/RecordSchema.h"

#include "database/Database.h"
#include "records/KindRegistry.h"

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

} // namespace

void RecordSchema::apply(Database &db, const KindRegistry &kinds)
{
    db.transaction([&] {
        for (const auto &kind : kinds.kinds()) {
            const std::string table = "\"" + kind->table() + "\"";
            db.exec("CREATE TABLE IF NOT EXISTS " + table
                + " (id INTEGER PRIMARY KEY, tenant_id TEXT NOT NULL, created_at TEXT, updated_at TEXT)");
            std::set<std::string> existing;
            auto info = db.prepare("SELECT name FROM pragma_table_info(?1)");
            info.bind(1, kind->table());
            while (info.step())
                existing.insert(info.text(0));
            for (const FieldSpec &f : kind->fields) {
                if (existing.count(f.name))
                    continue;
                db.exec("ALTER TABLE " + table + " ADD COLUMN \"" + f.name + "\" " + sqlType(f.type));
            }
            db.exec("CREATE INDEX IF NOT EXISTS \"" + kind->table() + "_tenant\" ON " + table
                + " (tenant_id, id)");
            for (const FieldSpec &f : kind->fields) {
                if (!f.indexed)
                    continue;
                const char *collation = f.type == FieldType::Text ? " COLLATE NOCASE" : "";
                db.exec("CREATE INDEX IF NOT EXISTS \"" + kind->table() + "_" + f.name + "\" ON " + table
                    + " (tenant_id, \"" + f.name + "\"" + collation + ")");
            }
        }
    });
}

} // namespace localserver
