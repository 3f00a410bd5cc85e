#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// One invoiced Northwind order whose invoice went to QuickBooks under
// "Northwind Brokerage" while it is invoiced by "Northwind Freight Lines":
// sending it again or unlinking it must use the brokerage. Written once.
class DemoQuickBooksLinks
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
