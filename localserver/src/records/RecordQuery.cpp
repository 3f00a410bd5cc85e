/*
 * Gathers the rows the store's list engine hands over one by one into a vector of JSON objects, so
 * the whole result is in memory at once.
 */
#include "records/RecordQuery.h"

#include "records/RecordStore.h"

namespace localserver {

std::vector<nlohmann::json> queryRows(
    RecordStore &store, const ListScope &scope, const ListRequest &request, const ListContext &context)
{
    std::vector<ListColumn> columns;
    std::vector<nlohmann::json> found;
    store.lists().forEachRow(
        scope, request, context, [&](const std::vector<ListColumn> &c) { columns = c; },
        [&](std::vector<nlohmann::json> &values) {
            nlohmann::json row = nlohmann::json::object();
            // Values meet their names by position, so the columns must have been given before the
            // first row.
            for (std::size_t i = 0; i < columns.size() && i < values.size(); ++i)
                row[columns[i].name] = std::move(values[i]);
            found.push_back(std::move(row));
            return true;
        });
    return found;
}

} // namespace localserver
