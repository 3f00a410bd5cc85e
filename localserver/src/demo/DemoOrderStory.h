#pragma once

#include "demo/DemoOrderPlan.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

class CompanyContext;
class DemoWriter;
class FileStore;
class RecordStore;

// What the story wrote for one demo order, for the parts written after it.
struct DemoOrderRecords
{
    const DemoOrderPlan *plan = nullptr;
    std::int64_t id = 0;
    std::vector<nlohmann::json> stops;     // the stored stops, in order
    std::vector<nlohmann::json> locations; // the location of each stop
    std::vector<nlohmann::json> movements; // the stored movements, in order
    double loadedMiles = 0;
    double emptyMiles = 0;
    double grossPay = 0;     // what the drivers or the carrier earn for the trip
    double accessorials = 0; // billed to the customer beside the rate
    double extraPay = 0;     // paid to the drivers beside the trip
    bool dispatched = false;
};

// The demo orders' stops, movements, charges, files and history, written
// after the records they name (customers, locations, fleet, carriers, users):
// every order gets its stops; from Assigned on its movements with the route
// and miles per state; delivered ones their charges, extra pay and papers.
// Written once; a database that has them is left as it is.
class DemoOrderStory
{
public:
    static bool seed(RecordStore &store, CompanyContext &companies, FileStore &files);
};

// The parts of the story, in the order they are written.
namespace demoorders {

// The coordinates, ZIP codes, phones and opening hours of the locations the
// orders call at (the missing ones are added).
void writePlaces(DemoWriter &w);
// The stops of one order, checked in as far as its status has come.
void writeStops(DemoWriter &w, DemoOrderRecords &order);
// The movements of one order, its route and the trucks' last known places.
void writeMovements(DemoWriter &w, DemoOrderRecords &order);
// Accessorial charges, the drivers' extra pay, bids and load tenders.
void writeCharges(DemoWriter &w, DemoOrderRecords &order);
// The company that bills the order, by name.
const char *invoicingCompanyOf(const DemoOrderPlan &plan, const std::string &tenant);
// The order's own fields, as its list and page show them.
void writeOrderFields(DemoWriter &w, DemoOrderRecords &order);
// One entry of an order's history.
struct DemoHistoryEntry
{
    std::string date;
    std::int64_t userId = 0;
    std::string action;
    std::string comment;
    bool statusChange = false;
};
// What happened to the order, oldest first: one entry per status change
// (with the user and time), assignments, holds, charges.
std::vector<DemoHistoryEntry> historyOf(DemoWriter &w, const DemoOrderRecords &order);
void writeHistory(DemoWriter &w, const DemoOrderRecords &order);
// The day (from today) an invoiced order was invoiced.
int invoiceDay(const DemoOrderPlan &plan);
// The proof of delivery and bill of lading of a delivered order.
void writeDocuments(DemoWriter &w, FileStore &files, const DemoOrderRecords &order);

// A stop's appointment or check-in time ("2026-05-04T07:00:00").
std::string stopTime(const DemoWriter &w, int day, const std::string &time, int minutesLater = 0);
// The id of a driver by "First Last", 0 when there is none.
std::int64_t driverId(DemoWriter &w, const char *name);
// The delivery of the previous demo load of the truck (by unit number)
// before the order's first stop, where the truck starts the order; null
// when it has none.
const DemoStopPlan *previousDelivery(
    const DemoOrderPlan &plan, const std::string &truckUnit, const std::string &tenant);

} // namespace demoorders

} // namespace localserver
