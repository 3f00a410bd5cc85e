#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// What Northwind's load-board searches start from and end at: the ZIP code
// 60607 (Chicago, the West Loop) and the West Loop Yard, the saved place
// whose street reverse geocoding gives the board's pin-only pickup.
// The loads themselves are the stand-in boards' (loadboards/).
class DemoLoadBoards
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
