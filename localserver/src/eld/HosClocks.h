#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

struct ListContext;
class RecordStore;

// The clocks an ELD provider reports for a truck's driver ("eld-hos-clocks",
// one row per truck): adds "status" and the remaining seconds "driveTime",
// "shiftTime", "cycleTime" and "breakTime" to an hours-of-service answer.
// A truck without such a row gets nothing added.
void addHosClocks(RecordStore &store, const std::string &tenantId, const ListContext &context,
    std::int64_t truckId, nlohmann::json &answer);

} // namespace localserver
