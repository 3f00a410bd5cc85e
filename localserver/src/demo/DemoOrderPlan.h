#pragma once

#include <optional>
#include <string>
#include <vector>

namespace localserver {

// One call of a demo order: its type key, the demo location by name and the
// appointment window (days from today, local times). `done` stops are
// checked in and out; a stop with a late reason was checked in late.
struct DemoStopPlan
{
    const char *type;
    const char *location;
    int day;
    const char *from;
    const char *to;
    bool done = false;
    const char *lateReason = nullptr;
};

// One movement: from stop `from` to stop `to` (indexes into the stops), or
// an empty move from `emptyFrom` (a location name) to stop `to`. Who drives
// it is named: a truck by unit number, drivers by first and last name, an
// outside carrier by name.
struct DemoLegPlan
{
    int from;
    int to;
    const char *truck = nullptr;
    const char *driver = nullptr;
    const char *coDriver = nullptr;
    const char *trailer = nullptr;
    const char *carrier = nullptr;
    const char *emptyFrom = nullptr;
};

struct DemoChargePlan
{
    const char *type;
    double rate;
    int quantity;
    const char *description;
    double driverPay; // the extra pay of the movement's driver, 0: none
};

// A demo order as the story tells it: who pays, what moves where and when,
// who drives, what was charged and what happened to it.
struct DemoOrderPlan
{
    const char *number;
    const char *status; // the service's status key
    const char *customer;
    double rate;
    const char *commodity;
    int weight;
    int pallets;
    const char *equipment; // the equipment type code ("V" van, "R" reefer, "F" flatbed ...)
    std::vector<DemoStopPlan> stops;
    std::vector<DemoLegPlan> legs;
    std::vector<DemoChargePlan> charges;
    const char *group = nullptr;          // the order group by name
    const char *salesRep = nullptr;       // a user's e-mail address
    const char *loadNumber = nullptr;     // the customer's reference; "EDI-..." for a tender
    bool fromTender = false;              // came in as an EDI load tender
    const char *temperatureMin = nullptr; // reefer loads only, in °F
    const char *temperatureMax = nullptr;
    const char *temperatureRange = nullptr;
    const char *hazMat = nullptr;
    bool ltl = false;
    const char *holdReason = nullptr; // on hold
    const char *voidReason = nullptr;
    double paid = 0;                   // what the customer has paid of the invoice
    const char *notes = nullptr;       // dispatch notes
    const char *driverNotes = nullptr; // what the driver reads with the load
    // A TONU order's truck, turned away, went on empty from the order's
    // start point to this place, arriving on its day at its `from` time:
    // the last location its TONU named. Its planned legs were never driven.
    std::optional<DemoStopPlan> lastLocation = std::nullopt;
    // Where the truck of an order on its way last reported from.
    const char *lastSeen = nullptr;
    double lastLatitude = 0;
    double lastLongitude = 0;
};

// The demo orders of a company ("northwind", "bluecanyon"), by order number.
const std::vector<DemoOrderPlan> &demoOrderPlans(const std::string &tenant);

// The demo locations the orders call at, with their coordinates, ZIP code and
// opening hours (weekdays, and Saturday mornings where `saturday`).
struct DemoPlacePlan
{
    const char *name;
    const char *zip;
    double latitude;
    double longitude;
    const char *opens;
    const char *closes;
    bool saturday;
    const char *phone;
    const char *address = nullptr; // the street address, for a place kept without one
};

const std::vector<DemoPlacePlan> &demoPlacePlans(const std::string &tenant);

// True for the statuses an order reaches once a truck or carrier has it.
bool demoStatusHasMovements(const std::string &status);
// True for the statuses an order reaches once its freight is delivered.
bool demoStatusDelivered(const std::string &status);
// True for the statuses of an invoiced order.
bool demoStatusInvoiced(const std::string &status);

} // namespace localserver
