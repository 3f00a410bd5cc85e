#pragma once

#include <string_view>

namespace localserver {

// us-atlas's states-10m.json, built into the program (generated at build time).
std::string_view usStatesTopology();

} // namespace localserver
