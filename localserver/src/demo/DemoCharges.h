#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's charges and recurring charges: Samuel Reed a weekly deduction
// that pauses in his time off next week, Tom Becker leasing per mile, Aisha
// Khan an owner charge, one paid in a stored settlement and one of an order's
// extra pay, James O'Connor (with his escrow of 500 and Maria Lopez's
// advance from the demo drivers) a charge of a claim; the charges booked
// from the recurring ones; truck 101 a monthly lease and a quarterly permit;
// trailer 5301 a reefer charge. Written after the demo drivers and fleet
// records.
class DemoCharges
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
