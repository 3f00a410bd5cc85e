#pragma once

namespace localserver {

class CompanyContext;
class QboStandIn;
class RecordStore;

// The demo companies' QuickBooks connections: Northwind Freight Lines on
// QuickBooks Online and signed in (duplicates rewritten), Northwind
// Brokerage on Online but not signed in, NW Dedicated on Desktop, Blue
// Canyon Logistics on the sandbox and signed in. Freight Lines' QuickBooks
// company holds the terms, a few accounts, the linked Lone Star Steel, Kim
// Payroll Services, Red River Carriers and Maria Lopez, and the unlinked
// Prairie Grain Co-op.
class DemoQuickBooks
{
public:
    static constexpr const char *freightLinesRealm = "9130354917";
    static constexpr const char *brokerageRealm = "9130354918";
    static constexpr const char *blueCanyonRealm = "9130354919";

    // The provider records and links, written once.
    static bool seed(RecordStore &store, CompanyContext &companies);
    // The QuickBooks companies, which live in memory: filled at every start.
    static void seedRealms(QboStandIn &qbo);
};

} // namespace localserver
