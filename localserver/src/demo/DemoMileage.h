#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class CompanyContext;
class DemoWriter;
class FileStore;
class RecordStore;

// Northwind's past fifteen months on the road for the mileage, IFTA and
// tolls reports: completed loads NW-2001 onward of trucks 101-104, every two
// weeks a loaded leg out of Chicago or Dallas and the run on empty to where
// the truck's next leg starts, with the miles of each state, dispatched
// around the live work (DemoPastDispatch: each truck and trailer goes on
// from where its last leg left it, a load pulls a trailer of its type); diesel bought in each state a leg
// crosses, as much as its miles there take (truck 104's on the company's account; what a named purchase
// bought there that day comes off it, see DemoLiveFuel), and tolls at the IL, IN, OH, OK and TX plazas on the
// trucks' transponders. NW Dedicated imports its IFTA miles from Samsara; truck 104 belongs to it. Each load
// is a whole order of its lane's customer: its pickup and delivery at the lane's places, the truck's drivers
// and trailer, its history, its invoice and papers; the drivers' pay for them went out before the pay runs of
// the demo (the legs are marked paid). Written once, after the trucks, drivers, customers, companies and the
// order story; only the orders themselves are written before the live ones, by writeOrders, so that the
// history holds the lower ids and the orders list opens on the live work.
class DemoMileage
{
public:
    static void writeOrders(DemoWriter &w);
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);

    // Whether the order is one of the past loads (their fuel is their own).
    static bool pastLoad(const std::string &orderNumber);
    // The miles a gallon a truck's legs burn: its own figure, else 6.2.
    static double milesPerGallonOf(const nlohmann::json &truck);
    // Who buys a truck's diesel: its unit, the truck, its driver (none: the
    // company), and whether the purchase is paid already (no pay run holds
    // it).
    struct Diesel
    {
        std::string unit;
        std::int64_t truck = 0;
        std::int64_t driver = 0;
        bool paid = false;
    };
    // A fuel-card transaction of ULSD as the demo's trucks buy it: at the
    // Love's of the state they fuel in, the company's price.
    static nlohmann::json dieselBought(const Diesel &by, const std::string &state, double gallons,
        const std::string &at, const std::string &invoice);
};

} // namespace localserver
