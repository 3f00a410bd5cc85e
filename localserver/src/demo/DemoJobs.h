#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Scheduled jobs of Northwind Freight Lines: tomorrow's export of Grace
// Kim's pay runs, the export of the invoice billed directly, the e-mail of
// Maria Lopez's settlement that ran, and the factored invoices whose batch
// was refused last night and goes again tomorrow morning; Blue Canyon's
// settlements export. A job waiting to run holds its items alone, and each
// names it. Written once, after the pay runs and orders.
class DemoJobs
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
