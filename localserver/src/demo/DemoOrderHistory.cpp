/*
 * Builds an order's history by following its life from booking towards payment and returning as
 * soon as the plan's status is reached, so a later status keeps the entries of the earlier steps
 * it passes. Days are offsets from today, negative for the past. Booking, assignment and billing
 * dates are worked out from the plan's stops, while pickup, delivery and TONU take the check-out
 * times recorded on the stored stops. Building the entries is kept apart from storing them, so the
 * list can be had without writing anything.
 */
#include "demo/DemoOrderStory.h"
#include "demo/DemoWriter.h"

#include <algorithm>
#include <cstdio>

// The history of the demo orders: who created each order, assigned and
// dispatched it, when it was picked up and delivered, billed and paid, held,
// voided or marked TONU.

namespace localserver::demoorders {
namespace {

std::string demoOrderHistoryMoney(double amount)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// A carrier's name stands alone; otherwise the result reads like "Truck 102, Aisha Khan and Samuel
// Reed". The null checks matter because a std::string must not be built from a null pointer.
std::string demoOrderHistoryNames(DemoWriter &w, const DemoLegPlan &leg)
{
    if (leg.carrier)
        return leg.carrier;
    std::string text
        = std::string("Truck ") + (leg.truck ? leg.truck : "") + ", " + (leg.driver ? leg.driver : "");
    if (leg.coDriver)
        text += std::string(" and ") + leg.coDriver;
    (void)w;
    return text;
}

} // namespace

// The day after the planned last stop: NW-1005 delivers on day -13 and is invoiced on -12.
int invoiceDay(const DemoOrderPlan &plan)
{
    return plan.stops.empty() ? 0 : plan.stops.back().day + 1;
}

std::vector<DemoHistoryEntry> historyOf(DemoWriter &w, const DemoOrderRecords &order)
{
    const DemoOrderPlan &plan = *order.plan;
    const std::string status = plan.status;
    const bool blueCanyon = w.tenant() == "bluecanyon";
    const std::int64_t admin
        = w.userId(blueCanyon ? "dispatch@bluecanyon.example.com" : "admin@northwind.example.com");
    // Blue Canyon has one user act in all three roles.
    const std::int64_t dispatcher = blueCanyon ? admin : w.userId("coordinator@northwind.example.com");
    const std::int64_t accounting = blueCanyon ? admin : w.userId("accounting@northwind.example.com");
    const int first = plan.stops.empty() ? 0 : plan.stops.front().day;
    const int last = plan.stops.empty() ? 0 : plan.stops.back().day;
    std::vector<DemoHistoryEntry> entries;
    const auto add = [&](std::string date, std::int64_t user, const char *action, std::string comment,
                         bool statusChange) {
        entries.push_back({ std::move(date), user, action, std::move(comment), statusChange });
    };

    // Booked six days before its first stop and assigned two days before,
    // but nothing is written ahead of today: a load of the coming days was
    // booked two days ago at the latest and assigned yesterday.
    const int booked = std::min(first - 6, -2);
    // NW-1020 first stops on day 4: booked min(-2, -2) = -2, assigned min(2, -1) = -1. NW-1010,
    // first stop -6, gets -12 and -8.
    const int assigned = std::min(first - 2, -1);
    add(stopTime(w, booked, "09:30"), admin, "Rate",
        std::string(plan.fromTender
                ? "Order created from load tender " + std::string(plan.loadNumber) + " with rate "
                : "Order created with rate ")
            + demoOrderHistoryMoney(plan.rate),
        true);
    if (status == "Quote" || status == "Unassigned")
        return entries;
    // Checked before the legs, so a voided order shows no assignment; the voiding takes that day
    // instead, -4 for NW-1006.
    if (status == "Void") {
        add(stopTime(w, assigned, "10:05"), dispatcher, "OrderVoid",
            "Order voided: " + std::string(plan.voidReason ? plan.voidReason : ""), true);
        return entries;
    }
    // Only the first loaded leg is reported: NW-1020 skips truck 101's empty run, names truck 101
    // and says nothing of truck 104's later leg.
    for (const DemoLegPlan &leg : plan.legs)
        if (!leg.emptyFrom) {
            add(stopTime(w, assigned, "14:20"), dispatcher, "PreAssign",
                demoOrderHistoryNames(w, leg) + " assigned", true);
            break;
        }
    if (order.dispatched)
        add(stopTime(w, first - 1, "16:00"), dispatcher, "InfoSent", "Load information sent to the driver",
            false);
    if (status == "Assigned")
        return entries;
    const auto checkedOut = [&](std::size_t i) { return DemoWriter::text(order.stops[i], "actualDateTo"); };
    if (status == "TONU") {
        add(checkedOut(0), dispatcher, "TONU", "Marked TONU: the load was not ready", true);
        for (const DemoChargePlan &c : plan.charges)
            add(checkedOut(0), dispatcher, "Accessorial", c.type, false);
        return entries;
    }
    if (!order.stops.empty())
        add(checkedOut(0), dispatcher, "OrderPickup",
            "Picked up at " + DemoWriter::text(order.locations.front(), "name"), true);
    if (status == "InProgress")
        return entries;
    const std::string delivered = checkedOut(order.stops.size() - 1);
    // Stops in between leave no entry: NW-1023 has four stops but one pickup and one delivery
    // here.
    add(delivered, dispatcher, "OrderDelivery",
        "Delivered at " + DemoWriter::text(order.locations.back(), "name"), true);
    for (const DemoChargePlan &c : plan.charges) {
        add(delivered, dispatcher, "Accessorial", c.type, false);
        // NW-1023's extra stops pay the driver 40 and give both entries; NW-1016's lumper pays 0
        // and gives only the accessorial.
        if (c.driverPay > 0)
            add(delivered, dispatcher, "ExtraPay", c.type, false);
    }
    // Must come before the return for "Delivered", or NW-1016 would lose its hold.
    if (plan.holdReason)
        add(stopTime(w, last, "17:45"), accounting, "OrderHold", "On hold: " + std::string(plan.holdReason),
            false);
    if (status == "Delivered")
        return entries;
    if (status == "ReadyToBill") {
        add(stopTime(w, last + 1, "11:00"), accounting, "Billing", "Ready to bill", true);
        return entries;
    }
    const int invoiced = invoiceDay(plan);
    add(stopTime(w, invoiced, "10:30"), accounting, "OrderInvoiced", "Invoiced on " + w.day(invoiced), true);
    // Payment dates aren't capped at yesterday as completion is, so the plan's last stop must lie
    // far enough back: NW-1011 is invoiced on -23 and pays on -9.
    if (status == "PartiallyPaid")
        add(stopTime(w, invoiced + 14, "09:10"), accounting, "Invoice",
            "Payment of " + demoOrderHistoryMoney(plan.paid) + " received", true);
    if (status == "Paid")
        add(stopTime(w, invoiced + 21, "09:10"), accounting, "Invoice",
            "Payment of " + demoOrderHistoryMoney(plan.paid) + " received; paid in full", true);
    // Closed ten days after the invoice, or yesterday for a load invoiced since.
    if (status == "Completed")
        add(stopTime(w, std::min(invoiced + 10, -1), "15:00"), accounting, "OrderCompleted", "Completed", true);
    return entries;
}

// An entry without a user is stored with a null userId, not 0; the statusChange flag isn't stored.
void writeHistory(DemoWriter &w, const DemoOrderRecords &order)
{
    const ListScope history = w.scope("history", "orders", order.id);
    for (const DemoHistoryEntry &entry : historyOf(w, order))
        w.add(history,
            { { "date", entry.date },
                { "userId", entry.userId ? nlohmann::json(entry.userId) : nlohmann::json() },
                { "action", entry.action }, { "comment", entry.comment } });
}

} // namespace localserver::demoorders
