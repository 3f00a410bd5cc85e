#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Where imports and group removals of the demo look: Northwind's ELD
// provider accounts ("Demo ELD" active, one switched off; Blue Canyon has
// none) and Northwind drivers and trucks assigned to its first driver and
// truck groups, some defaulting to them. Written once, after the other demo
// records.
class DemoImportSources
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
