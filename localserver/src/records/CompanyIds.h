#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

class Database;
struct RecordKind;

// The ids the service gives, never twice: a deleted record's id names no
// new record. The ids of a kind that each company counts for itself (orders,
// whose id is the order number the company's people use): a company's next
// id is one above its own highest (held or deleted), or the number it chose to start from when that is
// higher; an id another company holds is stepped over, so that one company's
// numbers never move another's. No id passes recordid::highest. The caller holds the database lock.
namespace companyids {

// The id a new record of the company takes; nullopt when none is left.
std::optional<std::int64_t> next(Database &db, const RecordKind &kind, const std::string &tenantId);
// The id a new record of a kind whose ids every company shares takes: one
// above the highest any record of the kind holds or held; past
// recordid::highest (a record was given the highest id) the lowest id no
// record holds. Throws 409 when no id is left.
std::int64_t sharedNext(Database &db, const RecordKind &kind);
// The company's own highest id, 0 when it has none.
std::int64_t highest(Database &db, const RecordKind &kind, const std::string &tenantId);
// The highest id the kind has given, deleted records' included: the
// company's for the kinds each company counts, every company's for the
// others. 0 when none was given.
std::int64_t highestGiven(Database &db, const RecordKind &kind, const std::string &tenantId);
// Notes that a record of the kind was given `id`.
void given(Database &db, const RecordKind &kind, const std::string &tenantId, std::int64_t id);
// The company's next records start from `first` (above its highest).
void startFrom(Database &db, const RecordKind &kind, const std::string &tenantId, std::int64_t first);

} // namespace companyids
} // namespace localserver
