#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The demo records of both demo companies (listed in the README): customers,
// drivers and orders that use each other, highlight rules, dashboard widgets,
// message templates, map settings and edit-form settings. Written once, after
// the demo sign-ins; a database that has them is left as it is.
class DemoRecords
{
public:
    static constexpr const char *mapKey = "demo-map-key"; // sent only as a packet of the shared key

    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
