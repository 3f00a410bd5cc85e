#include "demo/DemoOrderStory.h"
#include "demo/DemoWriter.h"
#include "orders/OrderChargeTypes.h"

#include <cmath>

// What the demo orders bill and pay beside the rate: accessorial charges
// with the drivers' extra pay, the TONU charge, and the carriers' bids on an
// order waiting for a truck.

namespace localserver::demoorders {
namespace {

// The demo carriers bid on the load: the lowest offer comes last.
void writeBids(DemoWriter &w, const DemoOrderRecords &order)
{
    if (std::string(order.plan->number) != "NW-1007")
        return;
    const std::int64_t cora = w.userId("coordinator@northwind.example.com");
    const struct
    {
        const char *carrier;
        double share;
        const char *comments;
        int day;
    } bids[] = { { "Red River Carriers", 0.93, "Can pick up on time; hazmat endorsed driver", -2 },
        { "Prairie Wind Transport", 0.88, "Truck empty in Houston the day before", -1 } };
    for (const auto &bid : bids) {
        const std::int64_t carrier = w.find("carriers", "name", bid.carrier);
        if (!carrier)
            continue;
        w.add(w.scope("bids", "orders", order.id),
            { { "carrierId", carrier }, { "price", std::round(order.plan->rate * bid.share) },
                { "status", "Unapproved" }, { "comments", bid.comments },
                { "createdAt", stopTime(w, bid.day, "10:15") }, { "date", stopTime(w, bid.day, "10:15") },
                { "createdBy", cora ? nlohmann::json(cora) : nlohmann::json() } });
    }
}

// The expense account a company books its drivers' extra pay to.
std::int64_t extraPayAccount(DemoWriter &w, const DemoOrderPlan &plan)
{
    const std::string company = invoicingCompanyOf(plan, w.tenant());
    const char *name = company == "NW Dedicated" ? "Dedicated driver pay"
        : company == "Blue Canyon Logistics"     ? "Canyon driver pay"
                                                 : "Driver extra pay";
    return w.find("accounts", "name", name);
}

} // namespace

void writeCharges(DemoWriter &w, DemoOrderRecords &order)
{
    const DemoOrderPlan &plan = *order.plan;
    writeBids(w, order);
    if (plan.charges.empty() || order.stops.empty())
        return;
    const ListScope charges = w.scope("charges", "orders", order.id);
    const nlohmann::json &last = order.stops.back();
    const std::string date = DemoWriter::text(last, "scheduledDateFrom").substr(0, 10);
    const nlohmann::json movement
        = order.movements.empty() ? nlohmann::json::object() : order.movements.back();
    const std::int64_t driver = DemoWriter::key(movement, "driverId");
    for (const DemoChargePlan &c : plan.charges) {
        nlohmann::json fields = { { "type", c.type }, { "description", c.description }, { "rate", c.rate },
            { "quantity", c.quantity }, { "customerCharge", true }, { "date", date },
            { "orderId", order.id } };
        if (c.driverPay > 0 && driver)
            fields["driverEarnings"] = c.driverPay;
        const std::int64_t charge = w.add(charges, fields);
        order.accessorials += c.rate * c.quantity;
        if (c.driverPay <= 0 || !driver)
            continue;
        // The driver's part: extra pay on the next settlement (one of the
        // driver's charges), booked to the billing company's driver pay.
        const std::int64_t account = extraPayAccount(w, plan);
        const std::int64_t pay = w.add(w.scope("charges", "drivers", driver),
            { { "type", "Earnings" }, { "rate", c.driverPay }, { "driverId", driver },
                { "orderId", order.id }, { "date", date },
                { "description", OrderChargeTypes::nameOf(c.type) },
                { "accountId", account ? nlohmann::json(account) : nlohmann::json() } });
        w.update(charges, charge, { { "driverChargeId", pay } });
        order.extraPay += c.driverPay;
    }
}

} // namespace localserver::demoorders
