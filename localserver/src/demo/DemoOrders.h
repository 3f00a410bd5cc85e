#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The demo orders of both companies (NW-1001 to NW-1025, BC-501 and BC-502)
// with their customers and statuses, written right after the customers so
// that they keep their record ids, and above the ids of Northwind's past
// loads (NW-2001 onward, written just before them); DemoOrderStory gives
// them the rest once the places, fleet and carriers they name exist.
// Written once.
class DemoOrders
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
