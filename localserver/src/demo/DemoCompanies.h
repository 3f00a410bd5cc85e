#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// The invoicing companies as the company page shows them: their profile,
// tax id and the bank data of their NACHA payment files, and a W-9 filed
// for each of Northwind's companies. Written once, after the demo fleet.
class DemoCompanies
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

} // namespace localserver
