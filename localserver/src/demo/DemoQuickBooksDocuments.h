#pragma once

namespace localserver {

class CompanyContext;
class QboStandIn;
class RecordStore;

// What the demo's QuickBooks document exports need in Northwind Freight
// Lines' connection: the invoice items ("Freight" for company and lease
// drivers, "Freight - Owner" for owner-operators), invoice files written on
// export, and in its QuickBooks company the two items and the tax codes
// "TAX", "NON" and "IL Sales Tax"; the settlements' pay accounts (all linked
// but the lease drivers' tolls, so that its own settlements export), Tom Becker's settlement
// and a charge of Maria Lopez's booked on a bank account; the shop's
// accounts and tax code ("IL Sales Tax") as Freight Lines' settings. The
// accounts are the demo's own, so no other account becomes exported.
class DemoQuickBooksDocuments
{
public:
    static constexpr const char *freightItemId = "30";
    static constexpr const char *ownerFreightItemId = "31";
    static constexpr const char *driverPayAccountId = "14";
    static constexpr const char *tollsAccountId = "15";
    static constexpr const char *advancesBankId = "16";
    static constexpr const char *shopIncomeAccountId = "17";
    static constexpr const char *partsCostAccountId = "18";
    static constexpr const char *partsInventoryAccountId = "19";
    static constexpr const char *staffPayAccountId = "40";
    static constexpr const char *carrierSettlementsAccountId = "41";
    static constexpr const char *staffAccountId = "42";
    static constexpr const char *parkingAccountId = "43";
    static constexpr const char *phoneAccountId = "44";

    // The provider's settings, written once.
    static bool seed(RecordStore &store, CompanyContext &companies);
    // The items and tax codes, which live in memory: filled at every start.
    static void seedRealms(QboStandIn &qbo);
};

} // namespace localserver
