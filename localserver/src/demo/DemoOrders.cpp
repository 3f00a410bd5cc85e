#include "demo/DemoOrders.h"

#include <cstdlib>

#include "database/Database.h"
#include "demo/DemoMileage.h"
#include "demo/DemoOrderStory.h"
#include "demo/DemoWriter.h"
#include "maps/RoadMiles.h"
#include "orders/OrderMiles.h"
#include "orders/OrderTotals.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "users/StaffAccounts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

// The demo orders themselves: first the records (numbers, customers,
// statuses), then, once stops, movements and charges exist, every field the
// order list and page show, derived from those records.

namespace localserver {
namespace {

std::string demoOrdersUserName(DemoWriter &w, std::int64_t id)
{
    auto statement = w.store().database().prepare(
        "SELECT trim(first_name || ' ' || last_name), email FROM users WHERE id = ?1");
    statement.bind(1, id);
    return statement.step() ? statement.text(0) : std::string();
}

std::string fullAddress(const nlohmann::json &l)
{
    std::string text = DemoWriter::text(l, "address");
    for (const char *part : { "city", "state" }) {
        const std::string value = DemoWriter::text(l, part);
        if (!value.empty())
            text += (text.empty() ? "" : ", ") + value;
    }
    const std::string zip = DemoWriter::text(l, "zip");
    return zip.empty() ? text : text + " " + zip;
}

nlohmann::json demoOrdersTextOrNull(const std::string &text)
{
    return text.empty() ? nlohmann::json() : nlohmann::json(text);
}

double demoOrdersCents(double amount)
{
    return std::round(amount * 100) / 100;
}

// The outside carriers' drivers and equipment on the demo loads.
struct CarrierCrew
{
    const char *carrier, *driver, *phone, *truck, *trailer, *dispatcher;
};
constexpr CarrierCrew crews[] = {
    { "Red River Carriers", "Luis Ortega", "+13185550174", "RR-44", "RR-T12", "Dale Broussard" },
    { "Prairie Wind Transport", "Jess Harlan", "+13165550128", "PW-7", "PW-T3", "Kim Dorsey" },
};

std::string digitsOf(const char *number)
{
    std::string digits;
    for (const char *c = number; *c; ++c)
        if (*c >= '0' && *c <= '9')
            digits += *c;
    return digits;
}

} // namespace

bool DemoOrders::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-orders'").step())
            return;
        for (const char *tenant : { "northwind", "bluecanyon" }) {
            DemoWriter w(store, companies, tenant);
            // Northwind's past loads come first: history is older than
            // the live work, so it holds the lower ids.
            if (std::string(tenant) == "northwind")
                DemoMileage::writeOrders(w);
            for (const DemoOrderPlan &plan : demoOrderPlans(tenant)) {
                const std::int64_t customer = w.find("customers", "name", plan.customer);
                w.add("orders",
                    { { "orderNumber", plan.number }, { "status", plan.status }, { "type", "General" },
                        { "customerId", DemoWriter::keyOrNull(customer) }, { "rate", plan.rate },
                        { "pickupDate",
                            plan.stops.empty() ? nlohmann::json()
                                               : nlohmann::json(w.day(plan.stops.front().day)) },
                        { "deliveryDate",
                            plan.stops.empty() ? nlohmann::json()
                                               : nlohmann::json(w.day(plan.stops.back().day)) } });
            }
        }
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-orders', '1')");
        seeded = true;
    });
    return seeded;
}

namespace demoorders {

const char *invoicingCompanyOf(const DemoOrderPlan &plan, const std::string &tenant)
{
    // Northwind bills through its three companies: NW-1024 goes out through
    // Northwind Brokerage (Saint John Capital), NW-1010 through NW Dedicated
    // (no factoring provider), the rest through Northwind Freight Lines (TAFS).
    const std::string number = plan.number;
    return tenant == "bluecanyon" ? "Blue Canyon Logistics"
        : number == "NW-1024"     ? "Northwind Brokerage"
        : number == "NW-1010"     ? "NW Dedicated"
                                  : "Northwind Freight Lines";
}

// The delivery of the truck's previous demo load: where the truck starts
// this one (a TONU load's last location, where its truck went on to). By
// day and time: a load delivered on the morning of this pickup is the
// truck's last one before it.
const DemoStopPlan *previousDelivery(
    const DemoOrderPlan &plan, const std::string &truckUnit, const std::string &tenant)
{
    if (truckUnit.empty() || plan.stops.empty())
        return nullptr;
    const DemoStopPlan *previous = nullptr;
    for (const DemoOrderPlan &other : demoOrderPlans(tenant)) {
        if (&other == &plan || other.stops.empty() || !demoStatusHasMovements(other.status))
            continue;
        const DemoStopPlan &end = other.lastLocation ? *other.lastLocation : other.stops.back();
        const bool sameTruck = std::any_of(other.legs.begin(), other.legs.end(),
            [&](const DemoLegPlan &l) { return l.truck && truckUnit == l.truck && !l.emptyFrom; });
        const auto endsBefore = [](const DemoStopPlan &a, const DemoStopPlan &b) {
            return a.day < b.day || (a.day == b.day && std::string(a.to) <= std::string(b.from));
        };
        const auto endsLater = [](const DemoStopPlan &a, const DemoStopPlan &b) {
            return a.day > b.day || (a.day == b.day && std::string(a.to) > std::string(b.to));
        };
        if (sameTruck && endsBefore(end, plan.stops.front()) && (!previous || endsLater(end, *previous)))
            previous = &end;
    }
    return previous;
}

void writeOrderFields(DemoWriter &w, DemoOrderRecords &order)
{
    const DemoOrderPlan &plan = *order.plan;
    const std::string status = plan.status;
    const bool blueCanyon = w.tenant() == "bluecanyon";
    const RecordKind &kind = w.store().kinds().get("orders");
    const nlohmann::json stored = w.read("orders", order.id);
    const nlohmann::json customer = w.read("customers", DemoWriter::key(stored, "customerId"));
    const nlohmann::json first = order.locations.empty() ? nlohmann::json::object() : order.locations.front();
    const nlohmann::json last = order.locations.empty() ? nlohmann::json::object() : order.locations.back();
    const nlohmann::json firstStop = order.stops.empty() ? nlohmann::json::object() : order.stops.front();
    const nlohmann::json lastStop = order.stops.empty() ? nlohmann::json::object() : order.stops.back();
    const auto history = historyOf(w, order);

    nlohmann::json f = nlohmann::json::object();
    // Where and when: the first and last stops.
    for (const auto &[prefix, place] : { std::pair { "pickup", &first }, std::pair { "shipper", &first },
             std::pair { "delivery", &last } }) {
        const std::string p = prefix;
        f[p + "Name"] = demoOrdersTextOrNull(DemoWriter::text(*place, "name"));
        f[p + "City"] = demoOrdersTextOrNull(DemoWriter::text(*place, "city"));
        f[p + "State"] = demoOrdersTextOrNull(DemoWriter::text(*place, "state"));
        f[p + "Zip"] = demoOrdersTextOrNull(DemoWriter::text(*place, "zip"));
        f[p + "Country"] = demoOrdersTextOrNull(DemoWriter::text(*place, "country"));
    }
    f["pickupFullAddr"] = demoOrdersTextOrNull(fullAddress(first));
    f["deliveryFullAddr"] = demoOrdersTextOrNull(fullAddress(last));
    f["pickupId"] = DemoWriter::keyOrNull(DemoWriter::key(first, "id"));
    f["deliveryLocationId"] = DemoWriter::keyOrNull(DemoWriter::key(last, "id"));
    for (const auto &[prefix, stop] :
        { std::pair { "shipper", &firstStop }, std::pair { "consignee", &lastStop } }) {
        const std::string p = prefix;
        f[p + "DateFrom"] = stop->value("scheduledDateFrom", nlohmann::json());
        f[p + "DateTo"] = stop->value("scheduledDateTo", nlohmann::json());
        f["real" + std::string(1, char(p[0] - 32)) + p.substr(1) + "DateFrom"]
            = stop->value("actualDateFrom", nlohmann::json());
        f["real" + std::string(1, char(p[0] - 32)) + p.substr(1) + "DateTo"]
            = stop->value("actualDateTo", nlohmann::json());
    }
    f["pickupFrom"] = f["shipperDateFrom"];
    f["pickupTo"] = f["shipperDateTo"];
    f["deliveryFrom"] = f["consigneeDateFrom"];
    f["deliveryTo"] = f["consigneeDateTo"];
    f["stopsCount"] = std::to_string(order.stops.size());
    f["dateFrom"] = f["shipperDateFrom"];
    f["realDateFrom"] = f["realShipperDateFrom"];
    f["realDeliveryDateFrom"] = f["realConsigneeDateFrom"];
    f["pickup"] = f["pickupName"];
    f["delivery"] = f["deliveryName"];

    // Who pays.
    f["customerName"] = demoOrdersTextOrNull(DemoWriter::text(customer, "name"));
    f["billCustomerName"] = f["customerName"];
    f["billTo"] = f["customerName"];
    f["customer"] = f["customerName"];
    f["customerAddress"] = demoOrdersTextOrNull(DemoWriter::text(customer, "address"));
    f["customerCity"] = demoOrdersTextOrNull(DemoWriter::text(customer, "city"));
    f["customerState"] = demoOrdersTextOrNull(DemoWriter::text(customer, "state"));
    f["customerZip"] = demoOrdersTextOrNull(DemoWriter::text(customer, "zip"));
    // A demo customer with a state and no country is in the USA.
    const std::string country = DemoWriter::text(customer, "country");
    f["customerCountry"] = !country.empty()           ? nlohmann::json(country)
        : DemoWriter::text(customer, "state").empty() ? nlohmann::json()
                                                      : nlohmann::json("USA");
    f["billingEmail"] = demoOrdersTextOrNull(DemoWriter::text(customer, "email"));
    f["mcNumber"] = demoOrdersTextOrNull(DemoWriter::text(customer, "mcNumber"));
    f["mailOnly"] = false;
    const std::string number = plan.number;
    const std::int64_t company = w.find("companies", "name", invoicingCompanyOf(plan, w.tenant()));
    f["invoicingCompanyId"] = DemoWriter::keyOrNull(company);
    f["invoicingCompanyName"] = demoOrdersTextOrNull(DemoWriter::text(w.read("companies", company), "name"));
    f["billingMethod"] = "Prepaid";
    const std::string payer = plan.customer;
    // A TONU order is billed as well: the customer pays the truck ordered
    // and not used.
    f["billingType"] = payer == "Great Lakes Paper" || payer == "Heartland Foods" ? "Factoring" : "Direct";

    // What moves.
    f["commodity"] = plan.commodity;
    f["weight"] = plan.weight;
    f["pallets"] = plan.pallets;
    // Twenty cartons a pallet; the declared value two dollars a pound.
    f["pieces"] = plan.pallets ? nlohmann::json(std::to_string(plan.pallets * 20)) : nlohmann::json();
    f["cargoValue"] = plan.weight * 2;
    f["fixedLoadedMiles"] = 0;
    f["equipmentType"] = plan.equipment;
    f["temperatureMin"] = plan.temperatureMin ? nlohmann::json(plan.temperatureMin) : nlohmann::json();
    f["temperatureMax"] = plan.temperatureMax ? nlohmann::json(plan.temperatureMax) : nlohmann::json();
    f["temperatureRange"] = plan.temperatureRange ? nlohmann::json(plan.temperatureRange) : nlohmann::json();
    f["hazMatType"] = plan.hazMat ? nlohmann::json(plan.hazMat) : nlohmann::json();
    f["tarp"] = std::string(plan.equipment) == "F" ? nlohmann::json("Tarp4") : nlohmann::json();
    f["ltl"] = plan.ltl;
    const std::string digits = digitsOf(plan.number);
    // The customer's reference; the page asks for one on every order.
    f["loadNumber"] = plan.loadNumber ? std::string(plan.loadNumber) : "LD-" + digits;
    f["pickupNumber"] = status == "Quote" ? nlohmann::json() : nlohmann::json("PU-" + digits);
    f["deliveryNumber"] = status == "Quote" ? nlohmann::json() : nlohmann::json("DL-" + digits);
    f["bol"] = demoStatusDelivered(status) ? nlohmann::json("BOL-" + digits) : nlohmann::json();
    // Closed vans and reefers are sealed at the shipper.
    const std::string equipment = plan.equipment;
    const bool pickedUp = demoStatusHasMovements(status) && status != "Assigned" && status != "TONU";
    f["seal"] = pickedUp && equipment != "F" && equipment != "HB" ? nlohmann::json("SL-" + digits + "7")
                                                                  : nlohmann::json();
    f["dispatchNotes"] = plan.notes ? nlohmann::json(plan.notes) : nlohmann::json();
    f["dispatchNotesShort"] = f["dispatchNotes"];
    f["comments"] = f["dispatchNotes"];
    f["externalNotes"] = plan.driverNotes ? nlohmann::json(plan.driverNotes) : nlohmann::json();
    f["externalNotesShort"] = f["externalNotes"];
    f["externalComments"] = f["externalNotes"];
    f["customerComments"] = demoOrdersTextOrNull(DemoWriter::text(customer, "comments"));
    f["late"] = std::any_of(
        plan.stops.begin(), plan.stops.end(), [](const DemoStopPlan &s) { return s.lateReason; });
    if (plan.group) {
        const std::int64_t group = w.find("order-groups", "name", plan.group);
        f["orderGroups"] = nlohmann::json::array({ { { "id", group }, { "name", plan.group } } });
        f["groupIds"] = nlohmann::json::array({ group });
        f["orderGroupId"] = group;
        f["defaultGroupName"] = plan.group;
        f["orderGroupsNames"] = plan.group;
    } else {
        f["orderGroups"] = nlohmann::json::array();
        f["groupIds"] = nlohmann::json::array();
        f["orderGroupId"] = nullptr;
    }

    // Who drives: the first loaded movement (a TONU order's empty run when
    // it has none).
    nlohmann::json movement = order.movements.empty() ? nlohmann::json::object() : order.movements.front();
    for (const auto &m : order.movements)
        if (DemoWriter::text(m, "status") == "Loaded") {
            movement = m;
            break;
        }
    for (const char *asset : { "truckId", "trailerId", "driverId", "coDriverId", "carrierId" })
        f[asset] = DemoWriter::keyOrNull(DemoWriter::key(movement, asset));
    const std::int64_t truck = DemoWriter::key(movement, "truckId");
    const std::int64_t trailer = DemoWriter::key(movement, "trailerId");
    const std::int64_t coDriver = DemoWriter::key(movement, "coDriverId");
    const std::int64_t carrier = DemoWriter::key(movement, "carrierId");
    const std::string trailerUnit
        = trailer ? DemoWriter::text(w.read("trailers", trailer), "unitNumber") : "";
    f["orderTrailer"] = demoOrdersTextOrNull(trailerUnit);
    f["loadedTrailer"] = demoOrdersTextOrNull(trailerUnit);
    f["loadedTrailerReleased"] = false;
    f["emptyTrailerReleased"] = false;
    f["truckUnitNumber"]
        = truck ? nlohmann::json(DemoWriter::text(w.read("trucks", truck), "unitNumber")) : nlohmann::json();
    if (coDriver) {
        const nlohmann::json d = w.read("drivers", coDriver);
        f["coDriverName"] = DemoWriter::text(d, "firstName") + " " + DemoWriter::text(d, "lastName");
    }
    if (DemoWriter::key(movement, "driverId"))
        f["driverType"] = "CompanyDriver";
    if (carrier) {
        const nlohmann::json c = w.read("carriers", carrier);
        const std::string name = DemoWriter::text(c, "name");
        f["carrierName"] = demoOrdersTextOrNull(name);
        f["vendorName"] = f["carrierName"];
        f["carrierPhone"] = demoOrdersTextOrNull(DemoWriter::text(c, "phoneNumber"));
        for (const CarrierCrew &crew : crews)
            if (name == crew.carrier) {
                f["carrierDriver"] = crew.driver;
                f["carrierDriverPhone"] = crew.phone;
                f["carrierTruck"] = crew.truck;
                f["carrierTrailer"] = crew.trailer;
                f["carrierDispatch"] = crew.dispatcher;
            }
    }
    // Maria Lopez drives for the regional group.
    if (const std::int64_t driver = DemoWriter::key(movement, "driverId");
        driver && DemoWriter::text(w.read("drivers", driver), "lastName") == "Lopez") {
        const std::int64_t regional = w.find("driver-groups", "name", "Regional");
        f["driverGroups"] = nlohmann::json::array({ { { "id", regional }, { "name", "Regional" } } });
        f["driverGroupNames"] = "Regional";
    } else {
        f["driverGroups"] = nlohmann::json::array();
    }
    // The last stop the driver has been sent to.
    if (order.dispatched)
        for (std::size_t i = order.stops.size(); i-- > 0;)
            if (DemoWriter::text(order.stops[i], "status") != "Available") {
                f["lastDispatchedStop"] = demoOrdersTextOrNull(DemoWriter::text(order.locations[i], "name"));
                break;
            }
    f["splitDrop"] = std::any_of(plan.stops.begin(), plan.stops.end(),
        [](const DemoStopPlan &s) { return std::string(s.type) == "SplitDrop"; });
    f["dispatched"] = order.dispatched;

    // Miles and money.
    // A truck starts from where it delivered its previous demo load; a past
    // load's truck came home empty from the trip before it and starts at
    // the shipper.
    nlohmann::json startPoint;
    const std::string truckUnit = truck ? DemoWriter::text(w.read("trucks", truck), "unitNumber") : "";
    const auto &live = demoOrderPlans(w.tenant());
    if (!truckUnit.empty()
        && std::any_of(live.begin(), live.end(), [&plan](const DemoOrderPlan &p) { return &p == &plan; }))
        if (const DemoStopPlan *previous = previousDelivery(plan, truckUnit, w.tenant())) {
            startPoint = w.read("locations", w.find("locations", "name", previous->location));
            f["startPointLocationId"] = DemoWriter::keyOrNull(DemoWriter::key(startPoint, "id"));
            f["startPointDate"] = stopTime(w, previous->day, previous->to);
        }
    // A truck with no earlier demo load was waiting at the first stop.
    if (startPoint.is_null() && truck && !order.stops.empty()) {
        startPoint = order.locations.front();
        f["startPointLocationId"] = DemoWriter::keyOrNull(DemoWriter::key(startPoint, "id"));
        const nlohmann::json &first = order.stops.front();
        f["startPointDate"] = first.value("actualDateFrom", nlohmann::json()).is_string()
            ? first["actualDateFrom"]
            : first.value("scheduledDateFrom", nlohmann::json());
    }
    // An order that starts with an empty move starts where the move does.
    if (!plan.legs.empty() && plan.legs.front().emptyFrom && !order.movements.empty()
        && DemoWriter::text(order.movements.front(), "status") == "Empty") {
        startPoint = w.read("locations", w.find("locations", "name", plan.legs.front().emptyFrom));
        f["startPointLocationId"] = DemoWriter::keyOrNull(DemoWriter::key(startPoint, "id"));
        f["startPointDate"] = order.movements.front().value("dateFrom", nlohmann::json());
    }
    // The order's own miles as the service keeps them: its movements', else
    // the company map's road miles through its stops.
    if (!startPoint.is_null())
        w.update("orders", order.id,
            { { "startPointLocationId", f["startPointLocationId"] }, { "startPointDate", f["startPointDate"] } });
    const OrderMiles::Miles miles = OrderMiles::of(w.store(), w.scope("orders"), order.id, w.context());
    const double road = miles.loaded + miles.empty;
    f["loadedMiles"] = miles.loaded;
    f["emptyMiles"] = miles.empty;
    f["orderTotalMiles"] = RoadMiles::thousandths(road);
    f["miles"] = road > 0 ? nlohmann::json(std::lround(road)) : nlohmann::json();
    f["ratePerMile"] = road > 0 ? nlohmann::json(demoOrdersCents(plan.rate / road)) : nlohmann::json();
    f["ratePerLoadedMile"]
        = miles.loaded > 0 ? nlohmann::json(demoOrdersCents(plan.rate / miles.loaded)) : nlohmann::json();
    f["payUnit"] = demoOrdersCents(order.grossPay);
    f["accessorialsTotal"] = order.accessorials;
    f["orderTotal"] = plan.rate + order.accessorials;
    f["totalRate"] = f["orderTotal"];
    f["extraPayTotal"] = order.extraPay;
    f["extraPay"] = order.extraPay;
    f["tonu"] = status == "TONU";
    f["hold"] = plan.holdReason != nullptr;
    f["holdReason"] = plan.holdReason ? nlohmann::json(plan.holdReason) : nlohmann::json();
    if (demoStatusDelivered(status))
        f["deliveredAt"] = lastStop.value("actualDateTo", nlohmann::json());
    if (demoStatusInvoiced(status)) {
        const int invoiced = invoiceDay(plan);
        f["invoiceNumber"] = plan.number;
        f["qBInvoiceRefDate"] = stopTime(w, invoiced, "10:30");
        f["emailSentDate"] = stopTime(w, invoiced, "10:30");
        // Due as the customer's terms say ("Net15": 15 days), 30 days without.
        const std::string terms = DemoWriter::text(customer, "paymentTerms");
        int termDays = terms == "DueOnReceipt" ? 0 : 30;
        if (const auto digits = terms.find_first_of("0123456789"); digits != std::string::npos)
            termDays = std::atoi(terms.c_str() + digits);
        f["dueDate"] = w.day(invoiced + termDays);
        f["issuedBy"] = demoOrdersTextOrNull(demoOrdersUserName(w,
            w.userId(blueCanyon ? "dispatch@bluecanyon.example.com" : "accounting@northwind.example.com")));
        // A factored invoice waits for the factoring job of the next morning.
        if (f["billingType"] == "Factoring" && status == "Invoiced") {
            ListRequest jobs;
            jobs.fields = { "id" };
            jobs.sort = { { "id", false } };
            jobs.limit = 1;
            const auto job = queryRows(w.store(), w.scope("scheduled-jobs"), jobs, w.context());
            if (!job.empty()) {
                f["scheduledJobID"] = job.front()["id"];
                f["scheduledDate"] = stopTime(w, invoiced + 1, "09:00");
            }
        }
    }
    if (demoStatusDelivered(status))
        f["filesTypes"] = "POD,BOL";
    ListRequest photos;
    photos.fields = { "id" };
    photos.limit = 1;
    f["picture"] = !queryRows(w.store(), w.scope("photos", "orders", order.id), photos, w.context()).empty();

    // Who handled it.
    const std::int64_t creator = history.empty() ? 0 : history.front().userId;
    const std::int64_t coordinator
        = w.userId(blueCanyon ? "dispatch@bluecanyon.example.com" : "coordinator@northwind.example.com");
    // The order holds their staff user records, which the list names them by.
    const auto staff = [&](std::int64_t account) {
        return DemoWriter::keyOrNull(StaffAccounts::recordOf(w.store().database(), w.tenant(), account));
    };
    f["createdBy"] = staff(creator);
    // Who made its invoice file (the Files tab's "Invoice" row): the staff
    // who bill the loads, as they issued the invoice.
    f["userName"] = demoStatusInvoiced(status) ? f.value("issuedBy", nlohmann::json()) : nlohmann::json();
    f["planningUserId"] = staff(coordinator);
    // Each leg is planned by the order's coordinator.
    for (nlohmann::json &leg : order.movements) {
        w.update(w.scope("movements", "orders", order.id), DemoWriter::key(leg, "id"),
            { { "coordinatorId", f["planningUserId"] } });
        leg["coordinatorId"] = f["planningUserId"];
    }
    f["coordinatorEmail"]
        = blueCanyon ? "dispatch@bluecanyon.example.com" : "coordinator@northwind.example.com";
    f["coordinatorPhone"] = blueCanyon ? "+16025550100" : "+13125550110";
    // Its sales person, or else its bill customer's, as the service keeps
    // them with every write of the order.
    f["salesNames"] = plan.salesRep
        ? demoOrdersTextOrNull(demoOrdersUserName(w, w.userId(plan.salesRep)))
        : OrderTotals::customerSalesNames(w.store(), w.scope("orders"), DemoWriter::key(customer, "id"), w.context());
    f["bookedAt"] = history.empty() ? nlohmann::json() : nlohmann::json(history.front().date);
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if (it->statusChange) {
            f["statusChangeDate"] = it->date;
            break;
        }

    // The load tender it came in as.
    if (plan.fromTender) {
        const std::string number = plan.number;
        // The partner's tender as it was sent: NW-1007's was updated since,
        // NW-1013's canceled and NW-1019's offer ran out yesterday, after it
        // was accepted.
        const int status = number == "NW-1007" ? 4 : number == "NW-1013" ? 1 : 0;
        nlohmann::json tender = { { "status", status }, { "loadNumber", plan.loadNumber },
            { "offerDate", stopTime(w, -2, "08:00") },
            { "offerExpiration", number == "NW-1019" ? stopTime(w, -1, "17:00") : stopTime(w, 1, "17:00") },
            { "pickupId", f["pickupId"] }, { "deliveryId", f["deliveryLocationId"] },
            { "pickupDateFrom", f["shipperDateFrom"] }, { "pickupDateTo", f["shipperDateTo"] },
            { "deliveryDateFrom", f["consigneeDateFrom"] }, { "deliveryDateTo", f["consigneeDateTo"] },
            { "billCustomerId", DemoWriter::keyOrNull(DemoWriter::key(customer, "id")) },
            { "invoicingCompanyId", f["invoicingCompanyId"] }, { "rate", plan.rate },
            { "loadedMiles", f["loadedMiles"] }, { "weight", plan.weight }, { "pieces", plan.pallets * 20 },
            { "pallets", plan.pallets }, { "equipmentType", plan.equipment }, { "trailerLength", 53 },
            { "trailerHeight", 13 }, { "trailerWidth", 8 }, { "powerOnly", false },
            { "bolNumber", "BOL-" + digits }, { "pickupNumber", "PU-" + digits },
            { "deliveryNumber", "DL-" + digits } };
        nlohmann::json stops = nlohmann::json::array();
        for (std::size_t i = 0; i < order.stops.size() && i < order.locations.size(); ++i) {
            const nlohmann::json &place = order.locations[i];
            stops.push_back({ { "id", i + 1 }, { "type", i + 1 == order.stops.size() ? "Delivery" : "Pickup" },
                { "locationId", DemoWriter::keyOrNull(DemoWriter::key(place, "id")) },
                { "name", DemoWriter::text(place, "name") }, { "address", DemoWriter::text(place, "address") },
                { "city", DemoWriter::text(place, "city") }, { "state", DemoWriter::text(place, "state") },
                { "zip", DemoWriter::text(place, "zip") },
                { "dateFrom", order.stops[i].value("scheduledDateFrom", nlohmann::json()) },
                { "dateTo", order.stops[i].value("scheduledDateTo", nlohmann::json()) } });
        }
        tender["stops"] = std::move(stops);
        // Each of these orders was made when the dispatcher accepted its
        // tender (the service makes an order from a tender only then); the
        // partner updated NW-1007's and canceled NW-1013's since.
        tender["accepted"] = true;
        if (number == "NW-1002") {
            tender["warnings"]
                = { "Appointment not confirmed by the consignee", "Rate differs from the contract" };
            tender["seal"] = "SL-770021";
            tender["comments"] = "Keep at -10 to 0 F; driver must call the consignee";
        }
        f["tenderId"] = w.add("edi-tenders", tender);
        f["fromEdi"] = true;
    } else {
        f["tenderId"] = nullptr;
        f["fromEdi"] = false;
    }

    // Only what the kind knows; the fields only lists show and that the story
    // leaves out stay empty.
    // What the order record itself keeps beside: its number, customer,
    // status and rate, and what only the service's own paths write.
    static const std::set<std::string> kept { "orderNumber", "customerId", "status", "type", "rate",
        "pickupDate", "deliveryDate", "macropoint", "trackingId", "trackingLink", "startTracking",
        "endTracking", "factoringScheduledDate" };
    nlohmann::json fields = nlohmann::json::object();
    for (const FieldSpec &spec : kind.fields)
        if (!spec.internal && !kept.count(spec.name))
            fields[spec.name] = spec.defaultValue;
    for (auto &[name, value] : f.items())
        if (const FieldSpec *spec = kind.field(name); spec && !spec->internal)
            fields[name] = value;
        else if (kind.alias(name))
            fields[name] = value;
    w.update("orders", order.id, fields);
}

} // namespace demoorders

} // namespace localserver
