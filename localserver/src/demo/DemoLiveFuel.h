#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's diesel of the live legs (the order story's, not the past
// loads'): each leg that ended before today buys, on the day it ends, in
// each state it crossed, what its miles there take at its truck's miles per
// gallon, less what the named purchases of its truck in that state on that
// day (Maria's, Dana's, the providers' ...) already bought, so that the
// mileage and IFTA reports show each truck's miles per gallon in each state
// over any period. On the company's account: nothing of it is held from a
// driver's pay (marked paid, as the past loads' older fuel is). Written
// once, after every other fuel-card transaction.
class DemoLiveFuel
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
