#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Rows of the record pages' own tables at Northwind: the usage log of its
// first part (six rows, work and stock orders) and two recurring charges of
// Aisha Khan, and her four settlements with the movements they pay (the
// last an owner settlement paired with the third), and the trailers dropped
// at the Chicago Cross-Dock. Written once.
class DemoRecordTables
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
