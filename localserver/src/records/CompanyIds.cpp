#include "records/CompanyIds.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "records/RecordId.h"
#include "records/RecordKind.h"
#include "records/SqlFragment.h"

#include <algorithm>
#include <limits>

namespace localserver::companyids {
namespace {

// Where the highest id given is kept: the company's row for the kinds each
// company counts, the row of no company ('') for the others.
std::string companyIdsCounter(const RecordKind &kind, const std::string &tenantId)
{
    return kind.idsPerCompany ? tenantId : std::string();
}

} // namespace

std::int64_t highestGiven(Database &db, const RecordKind &kind, const std::string &tenantId)
{
    auto s = db.prepare("SELECT high FROM record_id_highs WHERE kind = ?1 AND tenant_id = ?2");
    s.bindAll(kind.table(), companyIdsCounter(kind, tenantId));
    return s.step() ? s.integer(0) : 0;
}

void given(Database &db, const RecordKind &kind, const std::string &tenantId, std::int64_t id)
{
    db.prepare("INSERT INTO record_id_highs (kind, tenant_id, high) VALUES (?1, ?2, ?3)"
               " ON CONFLICT (kind, tenant_id) DO UPDATE SET high = MAX(high, excluded.high)")
        .bindAll(kind.table(), companyIdsCounter(kind, tenantId), id)
        .run();
}

std::int64_t highest(Database &db, const RecordKind &kind, const std::string &tenantId)
{
    auto s = db.prepare(
        "SELECT COALESCE(MAX(id), 0) FROM " + quotedName(kind.table()) + " WHERE tenant_id = ?1");
    s.bindAll(tenantId);
    s.step();
    return s.integer(0);
}

std::optional<std::int64_t> next(Database &db, const RecordKind &kind, const std::string &tenantId)
{
    // Above every id the company holds or held: a deleted record's id names
    // no new one.
    const std::int64_t own = std::max(highest(db, kind, tenantId), highestGiven(db, kind, tenantId));
    if (own >= recordid::highest)
        return std::nullopt;
    std::int64_t first = own + 1;
    auto floor = db.prepare("SELECT next_id FROM company_id_floors WHERE kind = ?1 AND tenant_id = ?2");
    floor.bindAll(kind.path, tenantId);
    if (floor.step())
        first = std::max(first, floor.integer(0));
    // The first id from there that no company holds: `first` itself, or one
    // above the end of the run of held ids that starts at it.
    if (first > recordid::highest)
        return std::nullopt;
    const std::string table = quotedName(kind.table());
    auto held = db.prepare("SELECT 1 FROM " + table + " WHERE id = ?1");
    held.bindAll(first);
    if (!held.step())
        return first;
    // In id order with a limit, the walk stops at the run's end.
    auto gap = db.prepare("SELECT a.id FROM " + table + " a WHERE a.id >= ?1 AND NOT EXISTS (SELECT 1 FROM "
        + table + " b WHERE b.id = a.id + 1) ORDER BY a.id LIMIT 1");
    gap.bindAll(first);
    if (!gap.step())
        return std::nullopt;
    const std::int64_t end = gap.integer(0);
    if (end >= recordid::highest)
        return std::nullopt;
    return end + 1;
}

std::int64_t sharedNext(Database &db, const RecordKind &kind)
{
    const std::string table = quotedName(kind.table());
    auto top = db.prepare("SELECT COALESCE(MAX(id), 0) FROM " + table);
    top.step();
    const std::int64_t high = std::max(top.integer(0), highestGiven(db, kind, std::string()));
    if (high < recordid::highest)
        return high + 1;
    auto first = db.prepare("SELECT 1 FROM " + table + " WHERE id = 1");
    if (!first.step())
        return 1;
    auto gap = db.prepare("SELECT a.id FROM " + table + " a WHERE NOT EXISTS (SELECT 1 FROM " + table
        + " b WHERE b.id = a.id + 1) ORDER BY a.id LIMIT 1");
    if (!gap.step() || gap.integer(0) >= recordid::highest)
        throw HttpError(409, "No " + kind.path + " ids are left.");
    return gap.integer(0) + 1;
}

void startFrom(Database &db, const RecordKind &kind, const std::string &tenantId, std::int64_t first)
{
    db.prepare("INSERT INTO company_id_floors (kind, tenant_id, next_id) VALUES (?1, ?2, ?3)"
               " ON CONFLICT (kind, tenant_id) DO UPDATE SET next_id = excluded.next_id")
        .bindAll(kind.path, tenantId, first)
        .run();
}

} // namespace localserver::companyids
