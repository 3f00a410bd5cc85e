#pragma once

#include "demo/DemoWriter.h"
#include "records/CompanyContext.h"
#include "records/RecordStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

// Writing the demo records of one tenant where a look-up takes the first
// match in the kind's own list order rather than the oldest.
class DemoTenant : public DemoWriter
{
public:
    using DemoWriter::DemoWriter;

    // The id of the first record of `path` whose `field` holds `value`; 0 when none.
    std::int64_t find(const std::string &path, const std::string &field, const nlohmann::json &value) const
    {
        return findListed(path, field, value);
    }
    std::int64_t find(const ListScope &scope, const std::string &field, const nlohmann::json &value) const
    {
        return findListed(scope, field, value);
    }
    // Fills in the record of `path` named `name`, or adds it when none is.
    std::int64_t complete(const std::string &path, const std::string &name, nlohmann::json fields);
};

} // namespace localserver
