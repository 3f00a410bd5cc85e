#pragma once

namespace localserver {

class CompanyContext;
class RecordStore;

// Northwind's places as the location pages show them: the Chicago
// Cross-Dock a terminal open Monday to Friday 07:00-18:00 and Saturday
// 9:00-13:00 (stored with seconds and a one-digit hour, as older clients
// saved it), the "Absarokee Depot" at 59001 (a zip the geocoder finds no
// place for), and the "Northwind Shop Yard", a warehouse location, where the
// "Shop Warehouse" stands with a margin of 15 percent. Written once, after
// the order story has written the places' hours.
class DemoLocations
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies);
    // Every place of both companies in its state's time zone (Eastern,
    // Central or Mountain), as the order page and the planning lists show
    // a stop's zone. Written once, after every set that adds places.
    static bool zones(RecordStore &store, CompanyContext &companies);
};

} // namespace localserver
