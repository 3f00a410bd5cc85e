#pragma once

#include <cstdint>
#include <vector>

namespace localserver {

class DemoTenantSeeder;

// What each demo company has set up and picks from: highlight rules,
// dashboard widgets, message templates, edit-form settings and map settings;
// at Northwind also its driver, truck and order groups, fuel cards,
// transponders and a few change-log entries. Written by DemoCompanyDirectory
// after both companies' records.
class DemoCompanySettings
{
public:
    static constexpr const char *mapKey = "demo-map-key"; // sent only as a packet of the shared key

    // `drivers`: Northwind's drivers, in the order written.
    static void writeNorthwind(DemoTenantSeeder &s, const std::vector<std::int64_t> &drivers);
    static void writeBlueCanyon(DemoTenantSeeder &s);
};

} // namespace localserver
