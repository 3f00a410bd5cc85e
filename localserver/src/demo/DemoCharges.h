#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's charges and recurring charges: Maria Lopez a weekly deduction
// that pauses in her time off next week, Tom Becker leasing per mile, James
// O'Connor an escrow up to 500 and an advance, Aisha Khan an owner charge;
// charges booked from recurring ones, one paid in a stored settlement, one of
// an order's extra pay and one of a claim; truck 101 a monthly lease and a
// quarterly permit; trailer 5301 a reefer charge. Written after the demo
// drivers and fleet records.
class DemoCharges
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
