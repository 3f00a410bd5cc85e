#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's EDI tenders beside those its orders came from: three
// Available without an order (EDI-88101 with the partner's warnings,
// EDI-88102 power only with the trailer's number and sizes, EDI-88103
// whose offer runs out two hours after seeding), EDI-88104 Rejected and
// EDI-88105 Expired; and the two tenders the partnerships OBRIEN-EDI-204
// (EDI-88201) and PRAIRIE-EDI (EDI-88202) hold until the service retrieves
// them. Written after the order story, whose places they name.
class DemoTenders
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
