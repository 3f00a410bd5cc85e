#pragma once

namespace localserver {

class CompanyContext;
class FileStore;
class RecordStore;

// The demo carriers as the carrier page shows them: Northwind's Red River
// Carriers (Satisfactory, tracked through Macropoint) with two contacts (one
// primary), cargo and liability policies, four charges (two open, one
// settled, one on a negative settlement), three settlements (one e-mailed,
// one with two files of its own), two scored comments and a file; Prairie
// Wind Transport (Conditional, nothing under it) and Old Route Trucking
// (inactive, Unsatisfactory); Blue Canyon's Mesa Haulers. Written once.
class DemoCarriers
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

} // namespace localserver
