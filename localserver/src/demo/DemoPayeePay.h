#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// What the carrier and staff pay runs of Northwind Freight Lines show: Red
// River Carriers with its open charges and delivered legs, Prairie Wind
// Transport approved with its one leg, and the flat payments of Grace Kim
// (one of her charges paid in cash, marked paid) and Owen Brooks. Seeded
// after the order story, whose legs it reads.
class DemoPayeePay
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
