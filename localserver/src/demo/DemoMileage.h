#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's past fifteen months on the road for the mileage, IFTA and
// tolls reports: completed loads NW-2001 onward of trucks 101-104, every two
// weeks a loaded leg out of Chicago or Dallas and its empty leg back, with
// the miles of each state; fuel bought along the lanes (truck 104 buys none)
// and tolls at the IL, IN, OH, OK and TX plazas on the trucks' transponders.
// NW Dedicated imports its IFTA miles from Samsara; truck 104 belongs to it.
// Written once, after the trucks, drivers, customers and companies.
class DemoMileage
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
