#pragma once

#include <cstdint>

namespace localserver {

class CompanyContext;
class DemoWriter;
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
    // Last of the demo: every settlement keeps what it is counted by, as a
    // post keeps it (SettlementLedger), its figures (paycheck, miles,
    // charges, fuel, express codes, tolls and total) are those of the lines
    // it holds, and a settlement below 0 carries its balance as the post
    // books it.
    static bool sumUpAll(RecordStore &store, CompanyContext &companies);
    // The same for one settlement, for a set that seeds a balance carried
    // before records of the same kinds that follow it.
    static void sumUpAndCarry(DemoWriter &w, std::int64_t settlement);
};

} // namespace localserver
