#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// What the stored settlements of Northwind Freight Lines show on their page:
// Maria Lopez's latest settlement with its movement, driver group, an
// outdated PDF and an uploaded bill of lading; Aisha Khan's settlement paid
// to Khan Trucking LLC (whose bank account the NACHA files pay) with its
// owner's settlement beside it. Seeded after the pay runs, whose
// settlements it completes.
class DemoStoredSettlements
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

} // namespace localserver
