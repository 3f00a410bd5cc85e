#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Rows of the record pages' own tables at Northwind: the usage log of its
// first part (six rows, work and stock orders) and two recurring charges of
// Aisha Khan. Written once, after DemoListRecords.
class DemoRecordTables
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
