#pragma once

#include "records/ListRequest.h"
#include "records/RecordKind.h"
#include "records/SqlFragment.h"

#include <string>

namespace localserver {

class Database;
class KindRegistry;

// The conditions of a list request's nearby and id-list query items
// (RecordKind::nearbyFilters, idListFilters) on the kind's rows (alias t0),
// each " AND (...)"; empty when none applies. The place a radius counts
// from is read here, under the caller's database lock. Bad numbers or ids
// answer 400.
SqlFragment placeConditions(Database &db, const KindRegistry &kinds, const RecordKind &kind,
    const ListRequest &request, const std::string &tenantId);

} // namespace localserver
