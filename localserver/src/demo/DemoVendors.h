#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The demo vendors as the vendor page shows them: Northwind's Kim Payroll
// Services (the pay-to of the staff user Grace Kim) and Khan Trucking LLC
// (Aisha Khan's), both with bank data, a Staff contractor, Reyes Yard
// Services, and an inactive Driver vendor; Blue Canyon's Mesa Fuel Supply.
// Written once, after the staff users and drivers.
class DemoVendors
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
    // Every vendor of both companies without a vendor name of its own gets
    // its name, as its page saves it. Written after every set that adds
    // vendors.
    static bool named(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
