#pragma once

#include "records/CompanyContext.h"
#include "records/RecordStore.h"

namespace localserver {

class Api;

// POST maps/reverse-geocode {"lat", "lng"}, under "/api/app/":
// [{"address", "city", "state", "zip"}] of the nearest saved location with a
// pin, or ZIP code, within 25 miles (a ZIP gives an empty "address"); []
// when nothing is that near; 400 when either value is no number.
class ReverseGeocodeRoutes
{
public:
    static constexpr double reachMiles = 25;

    ReverseGeocodeRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    void registerOn(Api &api);

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
