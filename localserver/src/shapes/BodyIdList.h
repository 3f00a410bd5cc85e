#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace localserver::body {

// Refuses a member that is not a list of record ids (whole numbers or their
// digits, 1 to 2^53 - 1) of at most maxBodyIds, naming the member, for a
// list whose kind the stored record chooses (a scheduled job's items, a
// report's rows): the handler finds each among the records of that kind.
// A member left out passes.
void requireIdList(const nlohmann::json &object, const std::string &member);

} // namespace localserver::body
