#pragma once

#include "records/ListEngine.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace localserver {

class RecordStore;

// The rows of a list request as JSON objects keyed by the requested field
// names (dotted names stay flat: "location.name"), for routes that answer
// with a shape of their own.
std::vector<nlohmann::json> queryRows(
    RecordStore &store, const ListScope &scope, const ListRequest &request, const ListContext &context);

} // namespace localserver
