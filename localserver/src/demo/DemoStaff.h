#pragma once

namespace localserver {

class AccountStore;
class CompanyContext;
class RecordStore;

// The staff users of both demo companies: every demo sign-in as a system user
// of its companies (Northwind's coordinator paid 5 % of the gross through
// "Northwind Freight Lines"), and at Northwind two staff members who do not
// sign in: "Grace Kim" (1099, paid to a vendor, with charges, a weekly and a
// monthly recurring charge and three settlements of two weeks each, one
// e-mailed, each paying its period's flat pay, parking and charges, the
// latest negative) and "Owen
// Brooks" (W2, nothing else). Northwind Freight Lines has default charges.
// Written once, after DemoCompanyDirectory.
class DemoStaff
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, AccountStore &accounts);
};

} // namespace localserver
