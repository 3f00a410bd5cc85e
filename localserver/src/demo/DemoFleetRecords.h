#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The trailers of the demo companies with their types, dimensions and tabs,
// matching the demo trucks and orders: Northwind's reefer 5301 on truck 101
// with engine-hour readings and an inspection report, dry van 5302 on truck
// 102 held by an order in progress, flatbed 5303 on truck 103, the old dry
// van 5304 without truck whose plate runs out soon, reefer 5305 in the yard;
// maintenance, a claim and an accident; inventory of Maria Lopez and truck
// 101; the transponders' toll providers. Blue Canyon's one trailer. Written
// once, after the fleet.
class DemoFleetRecords
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
