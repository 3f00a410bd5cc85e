#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Scheduled jobs of Northwind Freight Lines: a settlements export
// tomorrow over two pay runs, an invoicing export over two orders, one that
// ran (Successful) and one that failed (Error); Blue Canyon's one settlements
// job. Written once, after the pay runs and orders.
class DemoJobs
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
