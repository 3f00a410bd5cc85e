#pragma once

#include <cstdint>

namespace localserver {

class DemoWriter;

// Northwind's vehicle and multipoint inspections. Truck 101 was handed to
// Maria Lopez (an Outbound inspection by Adam Admin) and came back (an
// Inbound inspection by Sam Safety that links it), each with its checklist,
// keys, gauges and stickers; truck 102 has an Outbound inspection that no
// inbound links yet. The shop's multipoint inspection of truck 101 with
// trailer 5301 for O'Brien Hauling follows.
class DemoInspections
{
public:
    struct Seeded
    {
        std::int64_t outbound = 0; // truck 101's Outbound inspection
        std::int64_t inbound = 0;
        std::int64_t multipoint = 0; // its two photos are the attachments' demo
    };
    static Seeded seed(DemoWriter &north);
};

} // namespace localserver
