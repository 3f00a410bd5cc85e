#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// What the driver pay runs of Northwind Freight Lines show: a co-driver on
// one of Maria Lopez's legs, the fuel card of Aisha Khan that her owner
// pays, express codes with and without an amount used, a toll, a charge due
// from a recurring one, a charge and a leg marked paid, and Nick Foster, a
// new flat-salary driver. Seeded after the order story, whose legs it reads.
class DemoDriverPay
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
