#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

// The stand-in for a map provider's place search: a small fixed table of
// places around the south-west. A place matches when its name (byName) or
// one of its street, city, state and ZIP (byAddress) holds the text, in
// any case. Rows as "locations/search" answers them, source "places".
class PlaceTable
{
public:
    static nlohmann::json search(const std::string &text, bool byName, bool byAddress, int limit);
};

} // namespace localserver
