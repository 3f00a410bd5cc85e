#pragma once

#include "records/ListEngine.h"

#include <cstdint>
#include <string>

namespace localserver {

class RecordStore;

namespace partusage {

// Rewrites the part log's rows of one work order from the order's part lines:
// one "Used" row per line, dated with the order, at the line's price; no row
// once the order or its lines are gone. Runs inside the caller's transaction.
void writeWorkOrder(
    RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t workOrderId);

} // namespace partusage
} // namespace localserver
