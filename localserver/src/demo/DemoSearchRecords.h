#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// What the search forms find among the Northwind demo records: orders
// picked up and delivered at zip codes near each other and in order groups,
// billed orders with both billing types, invoice numbers and bills sent 10,
// 45, 75 and 120 days ago (one on hold, one in a scheduled job), claims of
// each status and type with amounts, and trucks with a last known place.
// Written once, after the list records.
class DemoSearchRecords
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
