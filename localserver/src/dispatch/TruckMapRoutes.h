#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The fleet at its last reported positions:
//   GET trucks-planning/truck-map
// one row per active truck, by unit number: "truckId", "unitNumber",
// "address" (the last known address), "lastDateUpdated", "driverName",
// "coDriverName", "trailerUnitNumber", "trailerType", "provider" (the ELD
// that reported the position; empty for our own), "latitude" and
// "longitude" (null when the truck has not reported one). A truck moves
// when its record's "latitude", "longitude" and "locationFullAddress" change.
class TruckMapRoutes
{
public:
    TruckMapRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
