#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// What the stored settlements of Northwind Freight Lines show on their page:
// Maria Lopez's latest settlement with its movement, driver group, an
// outdated PDF and an uploaded bill of lading; Aisha Khan's settlement paid
// to Khan Trucking LLC (whose bank account the NACHA files pay) with its
// owner's settlement beside it; Tom Becker's week of truck 103 with its
// toll. Seeded after the pay runs, whose
// settlements it completes.
class DemoStoredSettlements
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
    // Last of the demo: every settlement's figures (paycheck, miles, charges,
    // fuel, express codes, tolls and total) are those of the lines it holds.
    static bool sumUpAll(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
