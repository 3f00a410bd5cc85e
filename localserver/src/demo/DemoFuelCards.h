#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's fuel cards side: Maria Lopez's two transactions become a Fuel
// purchase entered by hand ("NW-FC-1001") and an EFS one from the provider
// ("EFS-55120"), truck 102 gets a Reefer purchase ("NW-FC-1002"), Aisha
// Khan's diesel ("FC-88120") is a Fuel purchase charged to her owner; cards
// 7083-0500-1001 to 1004 name their providers (EFS, Comdata, TCS, Motive);
// the provider connections "EFS Fleet" (SOAP), "TCS Mailbox" (the service's
// mailbox), "Motive Fuel" (not signed in) and "EFS Mailbox (old)" (IMAP);
// the express-code accounts "EFS Money Codes" and "Relay Lumper" get their
// logins. Written once, after the driver pay runs.
class DemoFuelCards
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
