#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

class Database;
struct RecordKind;

// The ids of a kind that each company counts for itself (orders, whose id is
// the order number the company's people use). A company's next id is one
// above its own highest, or the number it chose to start from when that is
// higher; an id another company holds is stepped over, so that one company's
// numbers never move another's. No id passes recordid::highest. The caller holds the database lock.
namespace companyids {

// The id a new record of the company takes; nullopt when none is left.
std::optional<std::int64_t> next(Database &db, const RecordKind &kind, const std::string &tenantId);
// The id a new record of a kind whose ids every company shares takes when
// SQLite's own choice, one above the highest, would pass recordid::highest
// (a record was given the highest id): the lowest id no record holds.
// nullopt when SQLite's choice fits; throws 409 when no id is left.
std::optional<std::int64_t> sharedPastRange(Database &db, const RecordKind &kind);
// The company's own highest id, 0 when it has none.
std::int64_t highest(Database &db, const RecordKind &kind, const std::string &tenantId);
// The company's next records start from `first` (above its highest).
void startFrom(Database &db, const RecordKind &kind, const std::string &tenantId, std::int64_t first);

} // namespace companyids
} // namespace localserver
