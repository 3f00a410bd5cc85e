#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver::gate {

// The rights a protected path needs before its handler runs (one of them),
// by method and pattern as the path was registered ("GET", "orders/groups");
// {0} lets every signed-in user of the company through to a handler that
// checks the rights of the records it touches itself. nullopt: the path
// declares no right.
std::optional<std::vector<int>> routeRight(std::string_view method, std::string_view pattern);
// The kind whose records a path answers outside the kind's own paths (a
// part's log: "part-log"), read with that kind's view right; empty for none.
std::string_view routeReads(std::string_view method, std::string_view pattern);

// Every declared path, as "METHOD pattern" ("PUT work-orders/(\\d+)/total"):
// what a test sends to each one.
std::vector<std::string> declaredRoutes();

} // namespace localserver::gate
