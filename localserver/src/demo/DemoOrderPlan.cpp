#include "demo/DemoOrderPlan.h"

#include <algorithm>
#include <array>

namespace localserver {
namespace {

constexpr const char *chicago = "Chicago Cross-Dock";
constexpr const char *demoOrderPlanPeoria = "Peoria Grain Terminal";
constexpr const char *demoOrderPlanHouston = "Houston Steel Yard";
constexpr const char *omaha = "Omaha Cold Storage";
constexpr const char *dallas = "ACME Distribution";
constexpr const char *demoOrderPlanIndianapolis = "Indianapolis Hub";
constexpr const char *demoOrderPlanStLouis = "St. Louis River Dock";
constexpr const char *demoOrderPlanMadison = "Madison Co-op Warehouse";
constexpr const char *greenBay = "Green Bay Mill";
constexpr const char *denver = "Denver Lumber Yard";

constexpr const char *demoOrderPlanCora = "coordinator@northwind.example.com";
constexpr const char *mia = "manager@northwind.example.com";

DemoStopPlan pickup(const char *at, int day, const char *from, const char *to, bool done = false)
{
    return { "OrderPickup", at, day, from, to, done };
}

DemoStopPlan delivery(const char *at, int day, const char *from, const char *to, bool done = false)
{
    return { "OrderDelivery", at, day, from, to, done };
}

DemoStopPlan call(
    const char *type, const char *at, int day, const char *from, const char *to, bool done = false)
{
    return { type, at, day, from, to, done };
}

DemoLegPlan leg(int from, int to, const char *truck, const char *driver, const char *trailer,
    const char *coDriver = nullptr)
{
    DemoLegPlan l { from, to };
    l.truck = truck;
    l.driver = driver;
    l.trailer = trailer;
    l.coDriver = coDriver;
    return l;
}

std::vector<DemoOrderPlan> demoOrderPlanNorthwind()
{
    std::vector<DemoOrderPlan> plans;
    auto add = [&plans](DemoOrderPlan plan) -> DemoOrderPlan & {
        plans.push_back(std::move(plan));
        return plans.back();
    };

    // Assigned: Maria Lopez on truck 101 takes packaged goods to St. Louis
    // tomorrow in her reefer; the load waits for its dispatch.
    {
        auto &o = add({ "NW-1001", "Assigned", "O'Brien Hauling", 1850, "Packaged goods", 38000, 24, "R",
            { pickup(chicago, 1, "07:00", "09:00"), delivery(demoOrderPlanStLouis, 2, "08:00", "12:00") },
            { leg(0, 1, "101", "Maria Lopez", "5301") }, {} });
        o.group = "Retail";
        o.salesRep = demoOrderPlanCora;
        o.loadNumber = "OB-44120";
        o.temperatureMin = "34";
        o.temperatureMax = "38";
        o.temperatureRange = "ContinuousT";
        o.notes = "Call 30 min before arrival; dock #1";
        o.driverNotes = "Gate 3; check in with security";
    }
    // Unassigned: the EDI load tender waiting for a truck.
    {
        auto &o = add({ "NW-1002", "Unassigned", "Heartland Foods", 2400, "Frozen foods", 36000, 20, "R",
            { pickup(omaha, 2, "06:00", "08:00"), delivery(chicago, 3, "10:00", "14:00") }, {}, {} });
        o.loadNumber = "EDI-77002";
        o.fromTender = true;
        o.temperatureMin = "-10";
        o.temperatureMax = "0";
        o.temperatureRange = "ContinuousT";
        o.group = "Retail";
        o.salesRep = mia;
    }
    // In progress: Aisha Khan and Samuel Reed as a team on truck 102 with
    // trailer 5302, paper picked up yesterday in Green Bay.
    {
        auto &o = add({ "NW-1003", "InProgress", "Great Lakes Paper", 2150, "Paper rolls", 42000, 0, "V",
            { pickup(greenBay, -1, "07:00", "09:00", true),
                delivery(demoOrderPlanIndianapolis, 1, "08:00", "12:00") },
            { leg(0, 1, "102", "Aisha Khan", "5302", "Samuel Reed") }, {} });
        o.salesRep = demoOrderPlanCora;
        o.loadNumber = "GLP-20931";
        o.driverNotes = "Team load: Samuel drives the night shift";
        o.lastSeen = "I-94, Kenosha, WI 53144, US";
        o.lastLatitude = 42.5847;
        o.lastLongitude = -87.8212;
    }
    // Paid: steel to Dallas a month ago, Maria on truck 101, who came down
    // empty from Dallas to the steel yard; the lumper paid at the door went
    // on the invoice.
    {
        DemoLegPlan empty { -1, 0 };
        empty.emptyFrom = dallas;
        empty.truck = "101";
        empty.driver = "Maria Lopez";
        empty.trailer = "5303";
        auto &o = add({ "NW-1004", "Paid", "Lone Star Steel", 1650, "Steel coils", 44000, 0, "F",
            { pickup(demoOrderPlanHouston, -30, "07:00", "09:00", true),
                delivery(dallas, -29, "08:00", "12:00", true) },
            { empty, leg(0, 1, "101", "Maria Lopez", "5303") },
            { { "Lumper", 120, 1, "Lumper at ACME", 0 } } });
        o.salesRep = mia;
        o.loadNumber = "LSS-5501";
        o.paid = 1770;
    }
    // Invoiced: corn to St. Louis two weeks ago, Aisha and Samuel on truck 102,
    // who came empty to Peoria from Indianapolis, where they delivered NW-1023.
    {
        auto &o = add({ "NW-1005", "Invoiced", "Prairie Grain Co-op", 1200, "Corn", 45000, 0, "V",
            { pickup(demoOrderPlanPeoria, -14, "06:00", "08:00", true),
                delivery(demoOrderPlanStLouis, -13, "09:00", "13:00", true) },
            { leg(0, 1, "102", "Aisha Khan", "5302", "Samuel Reed") }, {} });
        o.group = "Grain";
        o.salesRep = demoOrderPlanCora;
        o.loadNumber = "PG-3105";
    }
    // Void: the customer called the load off before it was picked up.
    {
        auto &o = add({ "NW-1006", "Void", "100% Organic Farms", 950, "Organic produce", 18000, 12, "V",
            { pickup(demoOrderPlanMadison, -2, "08:00", "10:00"), delivery(chicago, -1, "08:00", "12:00") },
            {}, {} });
        o.voidReason = "Customer canceled the load";
        o.salesRep = mia;
    }
    // Unassigned, from a tender: solvents to Dallas; carriers have bid on it.
    {
        auto &o = add(
            { "NW-1007", "Unassigned", "Gulf Coast Chemicals", 1350, "Industrial solvents", 40000, 20, "VZ",
                { pickup(demoOrderPlanHouston, 3, "07:00", "09:00"), delivery(dallas, 4, "08:00", "12:00") },
                {}, {} });
        o.loadNumber = "EDI-77007";
        o.fromTender = true;
        o.hazMat = "Flammable";
        o.salesRep = mia;
    }
    // Assigned to an outside carrier: steel beams to Denver by Red River Carriers.
    {
        DemoLegPlan carried { 0, 1 };
        carried.carrier = "Red River Carriers";
        auto &o = add({ "NW-1008", "Assigned", "Lone Star Steel", 3100, "Steel beams", 46000, 0, "F",
            { pickup(demoOrderPlanHouston, 2, "07:00", "10:00"), delivery(denver, 4, "08:00", "14:00") },
            { carried }, {} });
        o.salesRep = mia;
        o.loadNumber = "LSS-5544";
        o.fromTender = true;
    }
    // In progress and late: Tom Becker's flatbed reached the second pickup
    // three hours after its window (road works on I-55). A late reason belongs to a stop
    // between the shipper and the consignee: theirs are the order's own.
    {
        DemoStopPlan late = call("Pickup", demoOrderPlanPeoria, -1, "12:00", "14:00", true);
        late.lateReason = "BE";
        auto &o = add({ "NW-1009", "InProgress", "O'Brien Hauling", 1750, "Building materials", 40000, 22,
            "F", { pickup(chicago, -1, "06:00", "08:00", true), late, delivery(omaha, 1, "08:00", "12:00") },
            { leg(0, 2, "103", "Tom Becker", "5303") }, {} });
        o.group = "Retail";
        o.salesRep = demoOrderPlanCora;
        o.loadNumber = "OB-44133";
        o.lastSeen = "I-80, Iowa City, IA 52240, US";
        o.lastLatitude = 41.6611;
        o.lastLongitude = -91.5302;
    }
    // Delivered with its proof of delivery and bill of lading: soybeans for
    // seed, kept cool in Maria's reefer; she waited two hours at the receiver.
    // Truck 101 ran empty to Peoria from Chicago, where NW-1011 ended.
    {
        auto &o = add({ "NW-1010", "Delivered", "Prairie Grain Co-op", 1100, "Soybeans", 44000, 0, "R",
            { pickup(demoOrderPlanPeoria, -6, "06:00", "08:00", true),
                delivery(chicago, -5, "09:00", "11:00", true) },
            { leg(0, 1, "101", "Maria Lopez", "5301") },
            { { "Detention", 75, 2, "Detention at receiver", 50 } } });
        o.group = "Grain";
        o.salesRep = demoOrderPlanCora;
        o.loadNumber = "PG-3188";
        o.temperatureMin = "50";
        o.temperatureMax = "60";
        o.temperatureRange = "ContinuousT";
        o.notes = "Scale ticket needed at the receiver";
    }
    // Partially paid: Maria on truck 101 left the flatbed in Dallas, where
    // she delivered NW-1004, and came up empty with dry van 5306 to the mill
    // in Green Bay; the van stays at the Chicago Cross-Dock after it.
    {
        auto &o = add({ "NW-1011", "PartiallyPaid", "Great Lakes Paper", 1400, "Paper rolls", 41000, 0, "V",
            { pickup(greenBay, -25, "07:00", "09:00", true), delivery(chicago, -24, "08:00", "12:00", true) },
            { leg(0, 1, "101", "Maria Lopez", "5306") },
            { { "FuelSurcharge", 95, 1, "Fuel surcharge", 0 } } });
        o.salesRep = demoOrderPlanCora;
        o.loadNumber = "GLP-20850";
        o.paid = 1000;
    }
    // Quotes.
    {
        auto &o = add({ "NW-1012", "Quote", "Lone Star Steel", 2900, "Steel coils", 44000, 0, "F",
            { pickup(demoOrderPlanHouston, 6, "07:00", "09:00"),
                delivery(demoOrderPlanIndianapolis, 8, "08:00", "12:00") },
            {}, {} });
        o.salesRep = mia;
    }
    {
        auto &o = add({ "NW-1013", "Unassigned", "O'Brien Hauling", 1150, "Paper goods", 30000, 18, "V",
            { pickup(chicago, 4, "08:00", "10:00"), delivery(greenBay, 5, "08:00", "12:00") }, {}, {} });
        o.loadNumber = "EDI-77013";
        o.fromTender = true;
        o.group = "Retail";
        o.salesRep = demoOrderPlanCora;
    }
    // Assigned, less than a truckload: six pallets from Madison. Truck 103
    // leaves its flatbed in Omaha, where it delivers NW-1009, and takes on
    // the dry van 5304 that truck 104 left there after NW-1022's run.
    {
        auto &o = add({ "NW-1014", "Assigned", "100% Organic Farms", 650, "Organic produce", 6000, 6, "V",
            { pickup(demoOrderPlanMadison, 3, "07:00", "09:00"), delivery(chicago, 3, "14:00", "16:00") },
            { leg(0, 1, "103", "Tom Becker", "5304") }, {} });
        o.ltl = true;
        o.group = "Retail";
        o.salesRep = mia;
    }
    // In progress with several stops: Dana left her reefer in Chicago after
    // her dairy load, loaded dry van 5306 there, dropped ten pallets in Indianapolis last night and goes on
    // to St. Louis for tomorrow's window.
    {
        auto &o
            = add({ "NW-1015", "InProgress", "O'Brien Hauling", 2650, "Mixed retail freight", 39000, 26, "V",
                { pickup(chicago, -1, "13:00", "15:00", true),
                    call("Delivery", demoOrderPlanIndianapolis, -1, "18:00", "20:00", true),
                    delivery(demoOrderPlanStLouis, 1, "08:00", "12:00") },
                { leg(0, 2, "104", "Dana Whitfield", "5306") }, {} });
        o.group = "Retail";
        o.salesRep = demoOrderPlanCora;
        o.loadNumber = "OB-44140";
        o.notes = "Ten pallets come off in Indianapolis";
        o.driverNotes = "Drop the first ten pallets at door 4 in Indianapolis";
        o.lastSeen = "I-70, Plainfield, IN 46168, US";
        o.lastLatitude = 39.7042;
        o.lastLongitude = -86.3994;
    }
    // Delivered but on hold: the lumper receipt is missing. Tom Becker came
    // down empty from ACME Distribution in Dallas, where the flatbed stood
    // since Maria delivered NW-1004 with it.
    {
        DemoLegPlan empty { -1, 0 };
        empty.emptyFrom = dallas;
        empty.truck = "103";
        empty.driver = "Tom Becker";
        empty.trailer = "5303";
        auto &o = add({ "NW-1016", "Delivered", "Lone Star Steel", 1300, "Steel pipe", 42000, 0, "F",
            { pickup(demoOrderPlanHouston, -5, "07:00", "09:00", true),
                delivery(dallas, -4, "08:00", "12:00", true) },
            { empty, leg(0, 1, "103", "Tom Becker", "5303") },
            { { "Lumper", 150, 1, "Lumper at ACME", 0 } } });
        o.holdReason = "Waiting for the signed lumper receipt";
        o.notes = "Lumper receipt must be signed by the receiver";
        o.salesRep = mia;
        o.loadNumber = "LSS-5570";
    }
    // Invoiced: Red River Carriers hauled it; the factored invoice waits for
    // the factoring job.
    {
        DemoLegPlan carried { 0, 1 };
        carried.carrier = "Red River Carriers";
        auto &o = add({ "NW-1017", "Invoiced", "Heartland Foods", 1650, "Grocery pallets", 38000, 22, "V",
            { pickup(omaha, -12, "06:00", "08:00", true),
                delivery(demoOrderPlanStLouis, -11, "10:00", "14:00", true) },
            { carried }, {} });
        o.group = "Retail";
        o.salesRep = mia;
        o.loadNumber = "HF-9012";
    }
    {
        auto &o
            = add({ "NW-1018", "Quote", "Gulf Coast Chemicals", 3400, "Industrial solvents", 40000, 20, "VZ",
                { pickup(demoOrderPlanHouston, 9, "07:00", "09:00"), delivery(denver, 11, "08:00", "12:00") },
                {}, {} });
        o.hazMat = "Flammable";
        o.salesRep = mia;
    }
    {
        auto &o = add({ "NW-1019", "Unassigned", "Prairie Grain Co-op", 980, "Wheat", 45000, 0, "HB",
            { pickup(demoOrderPlanPeoria, 5, "06:00", "08:00"),
                delivery(demoOrderPlanIndianapolis, 6, "08:00", "12:00") },
            {}, {} });
        o.loadNumber = "EDI-77019";
        o.fromTender = true;
        o.group = "Grain";
        o.salesRep = demoOrderPlanCora;
    }
    // Assigned and split: truck 101 leaves its reefer in St. Louis, where it
    // delivers NW-1001, comes up empty with the dry van 5306 truck 104 left
    // there after NW-1015, drops it in Chicago, and truck 104 takes it on to
    // St. Louis.
    {
        DemoLegPlan empty { -1, 0 };
        empty.emptyFrom = demoOrderPlanStLouis;
        empty.truck = "101";
        empty.driver = "Maria Lopez";
        empty.trailer = "5306";
        auto &o = add({ "NW-1020", "Assigned", "Great Lakes Paper", 2300, "Paper rolls", 42000, 0, "V",
            { pickup(greenBay, 4, "07:00", "09:00"), call("SplitDrop", chicago, 4, "15:00", "17:00"),
                call("SplitPickup", chicago, 5, "06:00", "08:00"),
                delivery(demoOrderPlanStLouis, 5, "14:00", "16:00") },
            { empty, leg(0, 1, "101", "Maria Lopez", "5306"), leg(2, 3, "104", "Dana Whitfield", "5306") },
            {} });
        o.salesRep = demoOrderPlanCora;
        o.loadNumber = "GLP-21002";
    }
    // Ready to bill: a carrier took the small load from Madison.
    {
        DemoLegPlan carried { 0, 1 };
        carried.carrier = "Prairie Wind Transport";
        auto &o
            = add({ "NW-1021", "ReadyToBill", "100% Organic Farms", 780, "Organic produce", 12000, 10, "V",
                { pickup(demoOrderPlanMadison, -9, "07:00", "09:00", true),
                    delivery(chicago, -8, "08:00", "12:00", true) },
                { carried }, {} });
        o.group = "Retail";
        o.salesRep = mia;
    }
    // TONU: Dana came down to Houston with dry van 5304 after NW-2128 and
    // left it at the steel yard; the load (due in Dallas two days later)
    // was not ready; the customer pays the truck order not used and Dana her
    // time. Marked TONU with Omaha as its last location: the loaded leg,
    // never driven, is gone, and the order holds the empty run from Houston
    // to Omaha Cold Storage, which she reached early on the morning she
    // picked up NW-1024 there.
    {
        auto &o = add({ "NW-1022", "TONU", "Gulf Coast Chemicals", 1250, "Industrial solvents", 40000, 20,
            "VZ",
            { pickup(demoOrderPlanHouston, -4, "07:00", "09:00"), delivery(dallas, -2, "08:00", "12:00") },
            { leg(0, 1, "104", "Dana Whitfield", "5304") },
            { { "TONU", 250, 1, "Truck ordered, not used", 100 } } });
        o.hazMat = "Flammable";
        o.salesRep = mia;
        o.loadNumber = "GCC-118";
        o.lastLocation = DemoStopPlan { "Empty", omaha, -2, "04:00", "04:00" };
    }
    // Completed, with two pickups and two deliveries.
    {
        auto &o = add({ "NW-1023", "Completed", "Heartland Foods", 3250, "Grocery pallets", 40000, 26, "V",
            { pickup(omaha, -20, "06:00", "08:00", true),
                call("Pickup", demoOrderPlanMadison, -19, "07:00", "09:00", true),
                call("Delivery", chicago, -19, "15:00", "17:00", true),
                delivery(demoOrderPlanIndianapolis, -18, "09:00", "11:00", true) },
            { leg(0, 3, "102", "Aisha Khan", "5302", "Samuel Reed") },
            { { "AdditionalStops", 100, 2, "Two extra stops", 40 } } });
        o.group = "Retail";
        o.salesRep = mia;
        o.loadNumber = "HF-8870";
    }
    // Delivered yesterday: a reefer load in trailer 5305.
    {
        auto &o = add({ "NW-1024", "Delivered", "Heartland Foods", 2300, "Fresh dairy", 38000, 22, "R",
            { pickup(omaha, -2, "06:00", "08:00", true), delivery(chicago, -1, "09:00", "13:00", true) },
            { leg(0, 1, "104", "Dana Whitfield", "5305") }, {} });
        o.temperatureMin = "34";
        o.temperatureMax = "38";
        o.temperatureRange = "ContinuousT";
        o.group = "Retail";
        o.salesRep = mia;
        o.loadNumber = "HF-9101";
    }
    // Delivered by Red River Carriers, not settled with them yet.
    {
        DemoLegPlan carried { 0, 1 };
        carried.carrier = "Red River Carriers";
        auto &o = add({ "NW-1025", "Delivered", "Lone Star Steel", 1450, "Steel pipe", 41000, 0, "F",
            { pickup(demoOrderPlanHouston, -7, "07:00", "09:00", true),
                delivery(dallas, -6, "08:00", "12:00", true) },
            { carried }, {} });
        o.salesRep = mia;
        o.loadNumber = "LSS-5588";
    }
    // Unassigned, less than a truckload: four pallets more from Madison to
    // Chicago on the same day, a load of its own that NW-1014 may take on.
    {
        auto &o = add({ "NW-1026", "Unassigned", "100% Organic Farms", 420, "Organic produce", 4000, 4, "V",
            { pickup(demoOrderPlanMadison, 3, "09:00", "11:00"), delivery(chicago, 3, "15:00", "17:00") }, {},
            {} });
        o.ltl = true;
        o.group = "Retail";
        o.salesRep = mia;
    }
    return plans;
}

std::vector<DemoOrderPlan> demoOrderPlanBlueCanyon()
{
    std::vector<DemoOrderPlan> plans;
    const char *blake = "dispatch@bluecanyon.example.com";
    {
        DemoOrderPlan o { "BC-501", "Unassigned", "Mesa Copper Works", 4200, "Copper cathodes", 44000, 0, "F",
            { pickup("Phoenix Copper Yard", 2, "07:00", "09:00"),
                delivery("Toledo Port Warehouse", 5, "08:00", "12:00") },
            {}, {} };
        o.group = "Copper";
        o.salesRep = blake;
        o.loadNumber = "MCW-701";
        plans.push_back(o);
    }
    {
        DemoOrderPlan o { "BC-502", "Delivered", "High Desert Produce", 3900, "Dried chiles", 36000, 22, "V",
            { pickup("Albuquerque Produce Terminal", -6, "06:00", "08:00", true),
                delivery("Chicago South Terminal", -3, "08:00", "12:00", true) },
            { leg(0, 1, "701", "Rosa Vega", "8801") },
            { { "Detention", 80, 1, "Detention at receiver", 40 } } };
        o.salesRep = blake;
        o.loadNumber = "HDP-88";
        plans.push_back(o);
    }
    {
        // Rosa's next load, picked up this afternoon in the dry van she
        // delivered BC-502 with: the month's business from its first day on.
        DemoOrderPlan o { "BC-503", "Assigned", "Mesa Copper Works", 2650, "Copper rod coils", 42000, 0, "V",
            { pickup("Phoenix Copper Yard", 0, "14:00", "16:00"),
                delivery("Albuquerque Produce Terminal", 1, "10:00", "14:00") },
            { leg(0, 1, "701", "Rosa Vega", "8801") }, {} };
        o.group = "Copper";
        o.salesRep = blake;
        o.loadNumber = "MCW-702";
        plans.push_back(o);
    }
    return plans;
}

} // namespace

const std::vector<DemoOrderPlan> &demoOrderPlans(const std::string &tenant)
{
    static const std::vector<DemoOrderPlan> north = demoOrderPlanNorthwind();
    static const std::vector<DemoOrderPlan> blue = demoOrderPlanBlueCanyon();
    static const std::vector<DemoOrderPlan> none;
    return tenant == "northwind" ? north : tenant == "bluecanyon" ? blue : none;
}

const std::vector<DemoPlacePlan> &demoPlacePlans(const std::string &tenant)
{
    static const std::vector<DemoPlacePlan> north = {
        { chicago, "60608", 41.8492, -87.6698, "06:00", "22:00", true, "+13125550160" },
        { demoOrderPlanPeoria, "61602", 40.6936, -89.5890, "05:00", "17:00", false, "+13095550121" },
        { demoOrderPlanHouston, "77002", 29.7569, -95.3625, "06:00", "18:00", true, "+17135550190" },
        { omaha, "68102", 41.2587, -95.9378, "04:00", "20:00", true, "+14025550134", "1100 Jones St" },
        { dallas, "75201", 32.7876, -96.7994, "07:00", "19:00", false, "+12145550101" },
        { demoOrderPlanIndianapolis, "46204", 39.7710, -86.1580, "06:00", "20:00", false, "+13175550177" },
        { demoOrderPlanStLouis, "63101", 38.6317, -90.1928, "07:00", "17:00", false, "+13145550152" },
        { demoOrderPlanMadison, "53703", 43.0770, -89.3836, "07:00", "16:00", false, "+16085550119",
            "210 E Washington Ave" },
        { greenBay, "54301", 44.4931, -88.0148, "06:00", "18:00", true, "+19205550146" },
        { denver, "80202", 39.7527, -104.9993, "07:00", "17:00", false, "+13035550188", "1800 Wazee St" },
    };
    static const std::vector<DemoPlacePlan> blue = {
        { "Phoenix Copper Yard", "85034", 33.4310, -111.9970, "06:00", "16:00", false, "+16025550140",
            "2400 E Air Lane" },
        { "Albuquerque Produce Terminal", "87102", 35.0820, -106.6480, "05:00", "15:00", true, "+15055550163",
            "500 2nd St SW" },
        { "Chicago South Terminal", "60426", 41.58, -87.70, "00:00", "23:59", true, "+17085550102" },
        { "Toledo Port Warehouse", "43604", 41.6528, -83.5379, "07:00", "17:00", false, "+14195550117" },
    };
    static const std::vector<DemoPlacePlan> none;
    return tenant == "northwind" ? north : tenant == "bluecanyon" ? blue : none;
}

bool demoStatusHasMovements(const std::string &status)
{
    static constexpr std::array<const char *, 9> statuses { "Assigned", "InProgress", "Delivered",
        "ReadyToBill", "TONU", "Invoiced", "PartiallyPaid", "Paid", "Completed" };
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

bool demoStatusDelivered(const std::string &status)
{
    return status == "Delivered" || status == "ReadyToBill" || demoStatusInvoiced(status);
}

bool demoStatusInvoiced(const std::string &status)
{
    return status == "Invoiced" || status == "PartiallyPaid" || status == "Paid" || status == "Completed";
}

} // namespace localserver
