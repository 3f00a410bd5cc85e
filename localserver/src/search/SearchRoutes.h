#pragma once

#include <cstddef>
#include <string>

namespace localserver {

class Api;
class CompanyContext;
class RecordStore;

// The main page's search over every kind of record:
//   GET main/search?s=<text>
// answers at most `limit` rows {"id", "text", "entityName", "tableName"}:
// orders by load number (or their own number, shown when they have no
// load number), customers and locations by name, drivers by full name,
// trucks and trailers by unit number (the text anywhere, any case, "%" and
// "_" as themselves), and for a number also the records with that id. An
// empty text finds nothing.
class SearchRoutes
{
public:
    static constexpr std::size_t limit = 20;

    SearchRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    void registerOn(Api &api);

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
