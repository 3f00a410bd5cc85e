#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// What the driver pay runs of Northwind Freight Lines show: a co-driver on
// one of Maria Lopez's legs, the fuel card of Aisha Khan that her owner
// pays, express codes with and without an amount used, a toll, Dana
// Whitfield's charge due from a recurring one, her charge and her leg
// marked paid, and Nick Foster, a new flat-salary driver. Seeded after the
// order story, whose legs it reads.
class DemoDriverPay
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
