#pragma once

#include "shapes/BodyShape.h"

#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace localserver {

// The query items the service reads, each with its domain, as bodies
// declare their members: paging, flags, report periods, ids. The router
// checks every request's query against the items declared for its path
// before the handler runs, and refuses one outside its domain with 400 and
// a sentence naming the item. An item given empty is no value, as its
// readers take it. A handler reads only the items its path declares
// (shapes/QueryReading.h): the router drops the others before it runs.
struct QueryItem
{
    // How the item's text holds its value.
    enum class Form {
        Value,     // the value itself, as a query spells it ("12", "true", "2027-01-04")
        Commas,    // values joined by commas ("1,4,7"), each of the domain
        Json,      // a JSON text whose value is of the domain ("[\"name\"]")
        Filter,    // a JSON object of the list language, whose fields the list reads
        Relations, // a JSON object of relation names, each true, false or an object of its own
    };
    std::regex paths; // the paths under the base it is declared for
    std::string name;
    BodyDomain domain;
    Form form = Form::Value;
};

// Two date items of one period: the first does not lie after the second.
struct QueryPeriod
{
    std::regex paths;
    std::string from;
    std::string to;
};

// Which items of a shape a request path declares under each name, as the
// paths' patterns answered: every request asks it for each item it sends
// or reads, and a shape holds a pattern of each name for every kind.
class QueryMatches
{
public:
    std::vector<std::size_t> of(
        const std::vector<QueryItem> &items, const std::string &path, const std::string &name);

private:
    std::mutex m_mutex;
    std::unordered_map<std::string, std::vector<std::size_t>> m_known; // "<name>\n<path>"
    std::unordered_map<std::string, std::vector<std::size_t>> m_byName;
    const QueryItem *m_of = nullptr; // the items known, as they stood
    std::size_t m_count = 0;
};

struct QueryShape
{
    std::vector<QueryItem> items;
    std::vector<QueryPeriod> periods;
    // Shared by the copies of a shape, which hold the same items.
    std::shared_ptr<QueryMatches> matches = std::make_shared<QueryMatches>();
};

// Refuses a query (its items by name; a name may repeat) of the request
// path `path` (under the base) that is not the shape declared for it:
// HttpError 400 naming the item.
void checkQuery(const QueryShape &shape, const std::string &path,
    const std::multimap<std::string, std::string> &items, const BodyContext &context);

// The names of the items declared for the request path `path`.
std::set<std::string> declaredQuery(const QueryShape &shape, const std::string &path);
// Whether an item `name` is declared for the request path `path`.
bool declaresQuery(const QueryShape &shape, const std::string &path, const std::string &name);

} // namespace localserver
