#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The first demo records of both demo companies (docs/demo-records.md):
// their invoicing companies with their settings, customers and drivers
// (DemoOrders writes the orders that use them), then the settings and pick
// lists of DemoCompanySettings. Written once, after the demo sign-ins; a
// database that has them is left as it is (its meta key keeps the name
// databases seeded before hold).
class DemoCompanyDirectory
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
