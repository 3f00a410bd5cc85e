#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The companies' partner accounts. Northwind: the EDI providers "Northwind
// EDI Hub" and the inactive "Old EDI Gateway", the Hub's partnerships
// "OBRIEN-EDI-204" (O'Brien Hauling, every 15 minutes) and "PRAIRIE-EDI"
// (Prairie Grain Co-op, daily); the service accounts Maps (Google, avoiding
// tolls), Macropoint (active), Twilio, Driveroo and Fourkites (inactive);
// the API keys "Dispatch board" (ApiV1, Read), "Accounting sync" (Write,
// inactive) and "Alerts applet" (IFTTT). Blue Canyon: the EDI provider
// "Canyon EDI Link", Maps (Trimble, Shortest) and Fourkites (active).
// Written once, after the demo companies and customers and before the rows
// that fill the lists no other demo set fills.
class DemoIntegrations
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
