#pragma once

#include "shapes/QueryShape.h"

namespace localserver {

class KindRegistry;

// The query items of the service's paths with their domains, which the
// router checks before any handler reads them (shapes/QueryShape.h) and
// which are the only items a handler can read (shapes/QueryReading.h): the
// paging, fields and filters of every list, a record's relations, the
// periods and ids of the reports, each area's own items, and the filter
// items the kinds declare (RecordKind::queryFilters, nearbyFilters,
// idListFilters, the items their computed columns read).
QueryShape queryDomains(const KindRegistry &kinds);

} // namespace localserver
