/*
 * Sets up the SQLite structures that let a query find order legs by date. One select template
 * computes a leg's span for the first fill and for the insert and update triggers, so they follow
 * the same rule. A later call finds the span table there and leaves it as it is.
 */
#include "reports/MovementPeriods.h"

#include "database/Database.h"

namespace localserver::MovementPeriods {
namespace {

// A leg without a start or an end spans the one moment it has; one with
// dates that are no dates has no span and is in no period.
constexpr const char *spanOf = "SELECT %1.id, "
                               "min(julianday(COALESCE(%1.\"dateFrom\", %1.\"dateTo\")), "
                               "julianday(COALESCE(%1.\"dateTo\", %1.\"dateFrom\"))), "
                               "max(julianday(COALESCE(%1.\"dateFrom\", %1.\"dateTo\")), "
                               "julianday(COALESCE(%1.\"dateTo\", %1.\"dateFrom\"))) "
                               "WHERE julianday(COALESCE(%1.\"dateFrom\", %1.\"dateTo\")) IS NOT NULL "
                               "AND julianday(COALESCE(%1.\"dateTo\", %1.\"dateFrom\")) IS NOT NULL";

std::string spanSelect(const std::string &row)
{
    std::string sql = spanOf;
    for (std::size_t at = sql.find("%1"); at != std::string::npos; at = sql.find("%1", at + row.size()))
        sql.replace(at, 2, row);
    return sql;
}

} // namespace

void prepare(Database &db)
{
    const std::string span = spanTable;
    auto guard = db.lock();
    bool exists = false;
    {
        Statement s = db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
        s.bind(1, span);
        exists = s.step();
    }
    // One transaction, because the next call takes an existing span table as filled and with its
    // triggers.
    db.transaction([&] {
        db.exec("CREATE INDEX IF NOT EXISTS rec_movements_start_day ON rec_movements "
                "(tenant_id, substr(\"dateFrom\", 1, 10))");
        db.exec("CREATE INDEX IF NOT EXISTS rec_movements_end_day ON rec_movements "
                "(tenant_id, substr(\"dateTo\", 1, 10))");
        // The indexes come before this test, so a folder that already has the R-tree still gets
        // them.
        if (exists)
            return;
        db.exec("CREATE VIRTUAL TABLE " + span + " USING rtree(id, lo, hi)");
        std::string fill = spanSelect("m");
        // The template has no FROM, since a trigger reads its new row directly; the fill must name
        // the table ahead of WHERE.
        fill.insert(fill.find(" WHERE "), " FROM rec_movements m");
        db.exec("INSERT INTO " + span + " " + fill);
        db.exec("CREATE TRIGGER rec_movements_span_insert AFTER INSERT ON rec_movements BEGIN "
                "INSERT OR REPLACE INTO "
            + span + " " + spanSelect("new") + "; END");
        // The old span goes first: when the new dates are no dates the select gives no row, and a
        // replace alone would leave the former span in place.
        db.exec("CREATE TRIGGER rec_movements_span_update AFTER UPDATE OF \"dateFrom\", \"dateTo\" "
                "ON rec_movements BEGIN DELETE FROM "
            + span
            + " WHERE id = old.id; "
              "INSERT OR REPLACE INTO "
            + span + " " + spanSelect("new") + "; END");
        db.exec("CREATE TRIGGER rec_movements_span_delete AFTER DELETE ON rec_movements BEGIN "
                "DELETE FROM "
            + span + " WHERE id = old.id; END");
    });
}

} // namespace localserver::MovementPeriods
