#pragma once

#include "records/ListEngine.h"
#include "records/SqlFragment.h"

#include <cstdint>
#include <string>

namespace localserver::scopesql {

// " WHERE <the scope>": the scope's company and, for an owned kind, its owner.
SqlFragment scopeCondition(const ListScope &scope);
// "<verb> <table> WHERE <the scope> AND id = ?"
SqlFragment recordCondition(const std::string &verb, const ListScope &scope, std::int64_t id);

} // namespace localserver::scopesql
