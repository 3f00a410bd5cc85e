#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// The roadside inspections of the demo story. Northwind: Maria Lopez's two
// inspections, the first Open at Walkaround level with DataQ dates, a
// violation coded from the catalogue (393.45PC) and one whose code the
// catalogue lacks (392.2-SLLS2), and truck 101's ticket linked to it; that
// ticket is Paid with its amount, court date and defender, a file and a
// comment. Blue Canyon: one inspection with a violation and a linked
// ticket. Written once, after the fleet, drivers, tickets and vendors.
class DemoSafety
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

} // namespace localserver
