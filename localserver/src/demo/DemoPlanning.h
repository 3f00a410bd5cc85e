#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// What the planning screen shows of Northwind beside the orders: Northwind
// Freight Lines posts to DAT, truck 104 is posted there, 105 has planning
// notes.
// Written once, after the other demo sets.
class DemoPlanning
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
