#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace httplib {
struct Request;
}

namespace localserver {

struct QueryShape;

// A read of a query item that the request's path does not declare
// (records/QueryDomains.h): a fault of the handler, which could only ever
// find the item absent (the router drops undeclared items before it runs).
// The router answers it 500 with its sentence, naming the route and item.
class QueryReadingUndeclared : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// The query of a request as a handler reads it: the items its path
// declares, each already checked against its domain by the router. A read
// of an item the path does not declare throws QueryReadingUndeclared.
//
//   const QueryReading query = QueryReading::of(req);
//   if (query.has("relations")) ... query.value("relations") ...
//
// A copy of the request that a handler rewrites (another "relations" for an
// embedded read) is read by the items of the request being served. Outside
// the router (the test hooks) every item is read freely.
class QueryReading
{
public:
    static QueryReading of(const httplib::Request &req);
    // Forgets what the last request's path declared (each worker thread keeps
    // the path of the request it serves).
    static void begin();
    // Keeps the items `shape` (which outlives the request) declares for the
    // request path `path` under the base, for the handler of `route`
    // ("GET orders/(\\d+)").
    static void keep(std::string route, const QueryShape &shape, std::string path);

    bool has(const std::string &name) const;
    // The item's first value ("" when absent), or its `index`th.
    std::string value(const std::string &name, std::size_t index = 0) const;
    std::size_t count(const std::string &name) const;
    // The declared items the request holds, each with its values.
    std::multimap<std::string, std::string> items() const;

private:
    struct Kept
    {
        std::string route;
        const QueryShape *shape;
        std::string path;
    };
    QueryReading(const httplib::Request &req, std::shared_ptr<const Kept> kept);
    void check(const std::string &name) const;

    const httplib::Request &m_req;
    std::shared_ptr<const Kept> m_kept; // null: any item
};

} // namespace localserver
