#pragma once

namespace localserver {

class CompanyContext;
class QboStandIn;
class RecordStore;

// What the demo's QuickBooks document exports need in Northwind Freight
// Lines' connection: the invoice items ("Freight" for company and lease
// drivers, "Freight - Owner" for owner-operators), invoice files written on
// export, and in its QuickBooks company the two items and the tax codes
// "TAX", "NON" and "IL Sales Tax"; the settlements' pay accounts and the
// accounts their charges book on, all linked, so that its own settlements
// export; the shop's accounts and tax code ("IL Sales Tax") as Freight
// Lines' settings. The accounts are the demo's own, so no other account
// becomes exported. Their QuickBooks Ids are apart from those of the
// accounts the QuickBooks company holds for the accounts import.
class DemoQuickBooksDocuments
{
public:
    static constexpr const char *freightItemId = "30";
    static constexpr const char *ownerFreightItemId = "31";
    static constexpr const char *driverPayAccountId = "14";
    static constexpr const char *tollsAccountId = "15";
    static constexpr const char *driverAdvancesAccountId = "16";
    static constexpr const char *shopIncomeAccountId = "17";
    static constexpr const char *partsCostAccountId = "18";
    static constexpr const char *partsInventoryAccountId = "19";
    static constexpr const char *staffPayAccountId = "52";
    static constexpr const char *carrierSettlementsAccountId = "53";
    static constexpr const char *staffAccountId = "54";
    static constexpr const char *parkingAccountId = "55";
    static constexpr const char *phoneAccountId = "56";
    static constexpr const char *leaseTollsAccountId = "57";
    static constexpr const char *driverDeductionsAccountId = "58";
    static constexpr const char *lumperReimbursementsAccountId = "59";
    static constexpr const char *driverExtraPayAccountId = "61";

    // The provider's settings, written once.
    static bool seed(RecordStore &store, CompanyContext &companies);
    // The items and tax codes, which live in memory: filled at every start.
    static void seedRealms(QboStandIn &qbo);
};

} // namespace localserver
