#pragma once

#include <string>
#include <string_view>

namespace localserver {

// The types of an order's accessorial charges: the keys the service stores
// ("AdditionalStops") and the names its users read ("Additional Stops"), in
// the order of the program's list.
class OrderChargeTypes
{
public:
    static bool known(std::string_view key);
    // The name of a key; the key itself for one that is no type.
    static std::string nameOf(const std::string &key);
};

} // namespace localserver
