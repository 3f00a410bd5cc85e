#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// What the trailer reports show at Northwind in the weeks around today, at
// Fleet Yard D&H, where its yard trailers stand: 5401 dropped twice this
// month (empty, then loaded, and still there), 5402 dropped loaded six days
// ago and released by Cora Coordinator three days ago. Written once, after
// the trucks, trailers, drivers, places and orders.
class DemoReports
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
