#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The accounts of the invoicing companies with a money-codes account for the
// main one, and the charges and wire codes on them: Northwind's "Fuel
// advance", "Lumper" (two system users, issued while Assigned or
// Delivered) and an inactive code; the wire codes "Comcheck" and "EFS
// Check" (not added to settlements); one of each at Blue Canyon. Written
// once, after the demo companies and staff.
class DemoCodes
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
