#pragma once

#include "http/BodyShape.h"

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace localserver {

// The query items the service reads, each with its domain, as bodies
// declare their members: paging, flags, report periods, ids. The router
// checks every request's query against the items declared for its path
// before the handler runs, and refuses one outside its domain with 400 and
// a sentence naming the item. An item given empty is no value, as its
// readers take it; an item no row declares is the handler's to read.
struct QueryItem
{
    std::regex paths; // the paths under the base it is declared for
    std::string name;
    BodyDomain domain;
};

// Two date items of one period: the first does not lie after the second.
struct QueryPeriod
{
    std::regex paths;
    std::string from;
    std::string to;
};

struct QueryShape
{
    std::vector<QueryItem> items;
    std::vector<QueryPeriod> periods;
};

// Refuses a query (its items by name; a name may repeat) of the request
// path `path` (under the base) that is not the shape declared for it:
// HttpError 400 naming the item.
void checkQuery(const QueryShape &shape, const std::string &path,
    const std::multimap<std::string, std::string> &items, const BodyContext &context);

} // namespace localserver
