/*
 * Writes a record by name, updating the first one listed under it or adding one when there is
 * none.
 */
#include "demo/DemoTenant.h"

namespace localserver {

std::int64_t DemoTenant::complete(const std::string &path, const std::string &name, nlohmann::json fields)
{
    fields["name"] = name;
    if (const std::int64_t id = find(path, "name", name)) {
        update(path, id, fields);
        return id;
    }
    return add(path, fields);
}

} // namespace localserver
