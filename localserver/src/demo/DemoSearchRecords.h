#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// What the search forms find among the Northwind demo records: claims of
// each status and type with amounts, and trucks with a last known place
// (the orders' places, groups and bills are the order story's).
// Written once, after the list records.
class DemoSearchRecords
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
