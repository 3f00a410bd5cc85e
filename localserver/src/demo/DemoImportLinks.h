#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The links an earlier ELD import left on Northwind's records: Maria Lopez
// is driver 5001 and truck 101 is "eld-101" of the "Demo ELD" account, so
// importing that account's lists again updates them. Written once, after
// the import sources.
class DemoImportLinks
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
