#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// What Northwind's driver page and group pages meet beyond the demo
// drivers: an annual and a later pre-employment MVR filed for Maria Lopez,
// her truck 101 reporting hours of service through Samsara, her express
// codes and a settlement paid to a vendor with an e-mail address (another
// marked e-mailed), Samuel Reed without Allow Checks, fuel-card
// transactions, tolls and inspections that no driver holds yet, and two
// highlighting presets, one of them on the "Reefers" truck group. Written
// once, after the other demo sets.
class DemoDriverPage
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

} // namespace localserver
