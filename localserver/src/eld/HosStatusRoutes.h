#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// A truck's hours-of-service status as its ELD provider reports it:
//   GET eld-providers/hos-status?truckId=<id>
// one object: "eldProvider" (the provider kind of the truck, "None" when it
// reports through none), "providerId" (the company's active account at that
// provider, 0 when there is none), "truckEld" (the truck's id at the
// provider), "driverEld" (its driver's, when the driver has one), "unitId",
// "location" (the truck's last reported address) and, where the provider
// reports them, the driver's "status" and clocks (eld/HosClocks.h). An unknown
// truck gets 404, a missing or malformed "truckId" 400.
class HosStatusRoutes
{
public:
    HosStatusRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
