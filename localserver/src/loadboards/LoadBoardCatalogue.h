#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

// The loads the stand-in load boards offer: a fixed table per provider key
// ("DAT", "TruckStop", "CHRobinson", "UberFreight", "Coyote"), around
// Chicago and Dallas, their days counted from `today` (days since
// 1970-01-01 of the company's date). A load carries every key a search reply
// holds except the account's own ("providerId", "customerId",
// "_bookDetails"), which the search adds.
namespace loadboards {

struct DemoLoad
{
    std::string source;     // the provider key
    std::string loadNumber;
    bool bookable = true;
    bool failsToBook = false; // the board answers the booking "Failed"
    nlohmann::json load;      // the load object of a search reply
};

std::vector<DemoLoad> demoLoads(std::int64_t today);

// Miles between two points (great circle).
double milesBetween(double lat1, double lon1, double lat2, double lon2);

} // namespace loadboards
} // namespace localserver
