#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// Northwind's driver records beyond the demo drivers themselves: every
// driver saveable as stored (a phone, "USA", an SSN in its form), Maria
// Lopez's truck 101 reporting hours of service through Samsara, her express
// codes, her newer settlement paid to a vendor with an e-mail address and
// the older marked e-mailed, Samuel Reed without Allow Checks, fuel-card
// transactions, tolls and inspections that no driver holds yet, and two
// highlighting presets, one of them on the "Reefers" truck group. Written
// once, after the other demo sets; its meta key keeps the name databases
// seeded before hold.
class DemoDriverRecords
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

} // namespace localserver
