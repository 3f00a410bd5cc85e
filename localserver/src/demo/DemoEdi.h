#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's EDI providers, the "Northwind EDI Hub" and the inactive "Old
// EDI Gateway", and the Hub's partnerships "OBRIEN-EDI-204" (O'Brien
// Hauling, every 15 minutes) and "PRAIRIE-EDI" (Prairie Grain Co-op, once a
// day). Written once, after the demo customers and companies.
class DemoEdi
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
