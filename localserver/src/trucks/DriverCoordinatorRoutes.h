#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The coordinator of a driver, asked when a truck's page picks him:
//   GET drivers/<id>/coordinator?dispatcherId=<the truck's coordinator>
//       {"dispatcherId" (the driver's, null without), "driverDispatcher",
//        "truckDispatcher" (the names of both coordinators)}
// 404 for a driver of no record of the company.
class DriverCoordinatorRoutes
{
public:
    DriverCoordinatorRoutes(RecordStore &store, CompanyContext &companies)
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
