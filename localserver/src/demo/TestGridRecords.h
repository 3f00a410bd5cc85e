#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The rows of the "test-grid" list (only with --test-hooks): 120 per demo
// company, seq 1 to 120, with every kind of value the client's grid
// formats. Written once; a database that has them is left as it is.
class TestGridRecords
{
public:
    static constexpr int rowsPerCompany = 120;

    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
