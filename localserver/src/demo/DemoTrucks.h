#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The demo trucks' own story, matching the demo drivers, trailers and
// orders. Northwind: 101 Maria Lopez's with reefer 5301, a fuel card, a
// transponder and the group Reefers, with rows in every tab; 102 Aisha
// Khan's with co-driver Samuel Reed and dry van 5302, which an order in
// progress holds, in both groups; 103 Tom Becker's with flatbed 5303 and a coordinator
// other than Tom's; 104 without driver or coordinator, its plate running
// out in 10 days, its form 2290 due and a posting on DAT (the company's DAT
// account); 105 inactive. Blue Canyon (which keeps its trailers with their
// orders in progress): Rosa Vega on 701 with trailer 8801, 702 free.
// Written once, after the trailers.
class DemoTrucks
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
