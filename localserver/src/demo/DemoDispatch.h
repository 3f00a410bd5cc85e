#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The demo orders of the dispatch window (listed in the README): Northwind's
// DW-2001 ... DW-2008 (an assigned order whose truck stands away from the
// pickup, a carrier order, a route-planning order, an order after a truck's
// previous order without a carrier, a suborder from a split pickup to a split
// drop with two LTL orders, a late checked-in stop and a locked stop, an order
// to roll back) and Blue Canyon's BC-501, assigned, on the Trimble map.
class DemoDispatch
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
