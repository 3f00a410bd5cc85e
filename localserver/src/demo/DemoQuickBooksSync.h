#pragma once

namespace localserver {

class CompanyContext;
class QboStandIn;
class RecordStore;

// What the QuickBooks page's sync runs meet in Northwind Freight Lines'
// connection. Its QuickBooks company holds vendors (Midwest Tire Supply,
// Great Plains Fuel) and customers (Heartland Foods, Badger State Dairy)
// the service lacks, a newer phone and the Net 60 terms for Lone Star Steel,
// and accounts of every type (its bank account "Operating checking" is never
// imported; "Detention income" is a sub-account of "Freight income"); its
// account 12 is the service's "Fuel cards". In the service the accounts of
// the charges codes get their QuickBooks types, "Money codes clearing" is
// linked, "Fuel" and its sub-account "Fuel - Reefer" are not exported yet,
// and the Invoiced order NW-1005 is linked to an invoice QuickBooks shows
// paid, so a paid-invoice import completes it.
class DemoQuickBooksSync
{
public:
    static constexpr const char *paidInvoiceId = "60";
    static constexpr const char *loneStarPhone = "(713) 555-0199";

    // The service's records, written once.
    static bool seed(RecordStore &store, CompanyContext &companies);
    // The QuickBooks records, which live in memory: filled at every start.
    static void seedRealms(QboStandIn &qbo);
};

} // namespace localserver
