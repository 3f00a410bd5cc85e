#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace httplib {
struct Request;
}

namespace localserver {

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
// embedded read) is read by the names of the request being served. Outside
// the router (the test hooks) every item is read freely.
class QueryReading
{
public:
    static QueryReading of(const httplib::Request &req);
    // Forgets the last request's names (each worker thread keeps those of the
    // request it serves).
    static void begin();
    // Keeps the names `route` ("GET orders/(\\d+)") declares for the request.
    static void keep(std::string route, std::set<std::string> declared);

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
        std::set<std::string> declared;
    };
    QueryReading(const httplib::Request &req, std::shared_ptr<const Kept> kept);
    void check(const std::string &name) const;

    const httplib::Request &m_req;
    std::shared_ptr<const Kept> m_kept; // null: any item
};

} // namespace localserver
