#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// The demo records of both demo companies (listed in the README): companies,
// customers and drivers (DemoOrders writes the orders that use them),
// highlight rules, dashboard widgets, message templates, map settings and
// edit-form settings. Written once, after
// the demo sign-ins; a database that has them is left as it is.
class DemoRecords
{
public:
    static constexpr const char *mapKey = "demo-map-key"; // sent only as a packet of the shared key

    static bool seed(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
