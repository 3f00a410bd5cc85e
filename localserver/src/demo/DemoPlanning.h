#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// What the planning screen shows of Northwind: Northwind Freight Lines posts
// to DAT, truck 104 is posted there, 105 has planning notes, 103's driver
// last wrote by chat, the delivered order NW-1010 has its POD and BOL, and
// this week truck 101 runs NW-1001 and NW-1011 overlapping while 102 picked
// NW-1012 up late.
// Written once, after the other demo sets.
class DemoPlanning
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

} // namespace localserver
