#include "demo/DemoLiveFuel.h"

#include "database/Database.h"
#include "demo/DemoFuelHours.h"
#include "demo/DemoMileage.h"
#include "demo/DemoWriter.h"
#include "maps/MovementStateMiles.h"
#include "records/RecordStore.h"
#include "reports/FuelGallons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

namespace localserver {
namespace {

// A live leg that ended before today, with its miles in each state.
struct LiveFuelLeg
{
    std::int64_t truck = 0;
    std::int64_t driver = 0;
    std::string unit;
    std::string endDay; // of its "dateTo", as the reports read it
    double mpg = 0;
    std::map<std::string, double> states;
};

std::vector<LiveFuelLeg> liveFuelLegs(DemoWriter &w)
{
    Database &db = w.store().database();
    auto found = db.prepare("SELECT m.id, m.\"ownerId\", o.\"orderNumber\", t.id FROM rec_movements m "
                            "JOIN rec_orders o ON o.id = m.\"ownerId\" AND o.tenant_id = m.tenant_id "
                            "JOIN rec_trucks t ON t.id = m.\"truckId\" AND t.tenant_id = m.tenant_id "
                            "WHERE m.tenant_id = ?1 AND m.\"ownerKind\" = 'orders' AND m.\"dateTo\" IS NOT NULL "
                            "AND substr(m.\"dateTo\", 1, 10) < ?2 ORDER BY m.\"dateTo\", m.id");
    found.bindAll(w.tenant(), w.day(0));
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> ids;
    while (found.step())
        if (!DemoMileage::pastLoad(found.text(2)))
            ids.emplace_back(found.integer(0), found.integer(1), found.integer(3));
    std::vector<LiveFuelLeg> legs;
    for (const auto &[movement, order, truck] : ids) {
        const auto leg = w.store().read(w.scope("movements", "orders", order), movement, w.context());
        if (!leg)
            continue;
        const nlohmann::json truckRecord = w.read("trucks", truck);
        LiveFuelLeg l;
        l.truck = truck;
        l.driver = DemoWriter::key(*leg, "driverId");
        l.unit = DemoWriter::text(truckRecord, "unitNumber");
        l.endDay = DemoWriter::text(*leg, "dateTo").substr(0, 10);
        l.mpg = DemoMileage::milesPerGallonOf(truckRecord);
        const double miles = DemoWriter::number(*leg, "distance", DemoWriter::number(*leg, "miles"));
        l.states = movementStateMiles(*leg, miles, {});
        legs.push_back(std::move(l));
    }
    return legs;
}

// The gallons the named purchases bought, by unit, state and day.
using LiveFuelBought = std::map<std::tuple<std::string, std::string, std::string>, double>;

LiveFuelBought liveFuelBought(DemoWriter &w)
{
    auto rows = w.store().database().prepare("SELECT f.unit, upper(f.state), substr(f.\"transactionDate\", 1, 10), "
        + reports::fuelGallonsSql("f")
        + " FROM rec_fuel_card_transactions f WHERE f.tenant_id = ?1 AND f.type = 'Fuel' "
          "AND COALESCE(f.unit, '') <> '' AND COALESCE(f.state, '') <> '' "
          "AND COALESCE(f.invoice, '') NOT LIKE 'NW-IF-%'");
    rows.bindAll(w.tenant());
    LiveFuelBought bought;
    while (rows.step())
        bought[{ rows.text(0), rows.text(1), rows.text(2) }] += rows.real(3);
    return bought;
}

void writeLiveFuel(DemoWriter &w)
{
    LiveFuelBought bought = liveFuelBought(w);
    std::map<std::pair<std::string, std::string>, int> fills; // by unit and day
    int serial = 0;
    for (const LiveFuelLeg &leg : liveFuelLegs(w))
        for (const auto &[state, miles] : leg.states) {
            double gallons = std::round(miles / leg.mpg * 10) / 10;
            double &named = bought[{ leg.unit, state, leg.endDay }];
            const double taken = std::max(0.0, std::min(named, gallons));
            named -= taken;
            gallons = std::round((gallons - taken) * 10) / 10;
            if (gallons <= 0)
                continue;
            char invoice[32];
            std::snprintf(invoice, sizeof invoice, "NW-LF-%05d", ++serial);
            DemoMileage::Diesel by;
            by.unit = leg.unit;
            by.truck = leg.truck;
            by.driver = leg.driver;
            by.paid = true;
            w.add("fuel-card-transactions",
                DemoMileage::dieselBought(
                    by, state, gallons, leg.endDay + demoFuelTime(fills[{ leg.unit, leg.endDay }]++), invoice));
        }
}

} // namespace

bool DemoLiveFuel::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-live-fuel'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        writeLiveFuel(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-live-fuel', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
