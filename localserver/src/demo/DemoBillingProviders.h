#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Who bills the invoicing companies' orders: Northwind Freight Lines through
// TAFS, Northwind Brokerage through Saint John Capital, NW Dedicated through
// nobody; Blue Canyon Logistics mails its invoices to its factoring company.
// Written once, after the companies.
class DemoBillingProviders
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
