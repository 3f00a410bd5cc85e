#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// The demo carriers as the carrier page shows them: Northwind's Red River
// Carriers (Satisfactory, tracked through Macropoint) with two contacts (one
// primary), cargo and liability policies, eight charges (two open, five
// settled, one carried from a negative settlement), three settlements that
// pay their periods' charges (one e-mailed, one with two files of its own,
// the latest negative), two scored comments and a file; Prairie
// Wind Transport (Conditional, nothing under it) and Old Route Trucking
// (inactive, Unsatisfactory); Blue Canyon's Mesa Haulers. Written once.
class DemoCarriers
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

} // namespace localserver
