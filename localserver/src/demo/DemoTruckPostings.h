#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's truck on the DAT board: 104's posting "DAT-104-77", a dry van
// from Chicago (60607) to Texas and Oklahoma, available from today for three
// days, with comments, to be called on the cell phone. Truck 101 (reefer
// 5301) is not posted; Blue Canyon has no DAT account.
class DemoTruckPostings
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
