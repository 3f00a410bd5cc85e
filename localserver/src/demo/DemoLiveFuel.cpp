/*
 * Brings each truck's bought diesel in line with the gallons its finished legs took, by unit,
 * state and day. The legs' miles are turned into gallons needed, the stored fuel purchases are
 * summed under the same key, and the difference is settled. Where a past load has a purchase, its
 * first one is resized; elsewhere a new purchase is added. Both companies are done in one
 * transaction, with a marker in meta that stops a second run.
 */
#include "demo/DemoLiveFuel.h"

#include "database/Database.h"
#include "demo/DemoFuelHours.h"
#include "demo/DemoMileage.h"
#include "demo/DemoWriter.h"
#include "maps/MovementStateMiles.h"
#include "records/RecordStore.h"
#include "reports/FuelGallons.h"
#include "util/TimeZone.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace localserver {
namespace {

// A leg of trucks that ended before today, with its miles in each state.
struct LiveFuelLeg
{
    std::int64_t truck = 0;
    std::int64_t driver = 0;
    std::string unit;
    std::string endDay; // the company's day of its "dateTo", as the reports read it
    double mpg = 0;
    std::map<std::string, double> states;
};

std::vector<LiveFuelLeg> liveFuelLegs(DemoWriter &w)
{
    Database &db = w.store().database();
    // The cut-off here and endDay below both use the company's time zone, so a leg counts by its
    // local day. The order by end and id settles which leg comes first for a key, and with it the
    // driver and the invoice number.
    auto found
        = db.prepare("SELECT m.id, m.\"ownerId\", t.id FROM rec_movements m "
                     "JOIN rec_trucks t ON t.id = m.\"truckId\" AND t.tenant_id = m.tenant_id "
                     "WHERE m.tenant_id = ?1 AND m.\"ownerKind\" = 'orders' AND m.\"dateTo\" IS NOT NULL "
                     "AND zone_date(m.\"dateTo\", ?3) < ?2 ORDER BY m.\"dateTo\", m.id");
    found.bindAll(w.tenant(), w.day(0), w.context().codec.zone());
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> ids;
    while (found.step())
        ids.emplace_back(found.integer(0), found.integer(1), found.integer(2));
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
        l.endDay = TimeZone::dayOf(DemoWriter::text(*leg, "dateTo"), w.context().codec.zone());
        l.mpg = DemoMileage::milesPerGallonOf(truckRecord);
        const double miles = DemoWriter::number(*leg, "distance", DemoWriter::number(*leg, "miles"));
        l.states = movementStateMiles(*leg, miles, {});
        legs.push_back(std::move(l));
    }
    return legs;
}

// By unit, state and day.
using LiveFuelKey = std::tuple<std::string, std::string, std::string>;

// The gallons the named purchases bought (a credit's count off), and the
// past loads' own purchases ("NW-IF-"), by unit, state and day.
struct LiveFuelBought
{
    std::map<LiveFuelKey, double> named;
    std::map<LiveFuelKey, std::vector<std::pair<std::int64_t, double>>> pastLoads;
};

LiveFuelBought liveFuelBought(DemoWriter &w)
{
    // Purchases without a unit or a state are left out of both maps. A missing invoice counts as a
    // named purchase, and the order by id fixes which past-load purchase is the first, the one
    // that may be resized.
    auto rows = w.store().database().prepare(
        "SELECT f.unit, upper(f.state), zone_date(f.\"transactionDate\", ?2), " + reports::fuelGallonsSql("f")
        + ", f.id, COALESCE(f.invoice, '') LIKE 'NW-IF-%' FROM rec_fuel_card_transactions f "
          "WHERE f.tenant_id = ?1 AND f.type = 'Fuel' "
          "AND COALESCE(f.unit, '') <> '' AND COALESCE(f.state, '') <> '' ORDER BY f.id");
    rows.bindAll(w.tenant(), w.context().codec.zone());
    LiveFuelBought bought;
    while (rows.step()) {
        const LiveFuelKey key { rows.text(0), rows.text(1), rows.text(2) };
        if (rows.integer(5) != 0)
            bought.pastLoads[key].emplace_back(rows.integer(4), rows.real(3));
        else
            bought.named[key] += rows.real(3);
    }
    return bought;
}

double liveFuelTenths(double gallons)
{
    return std::round(gallons * 10) / 10;
}

// `prefix` starts the invoices of the purchases it adds ("NW-LF-").
void writeLiveFuel(DemoWriter &w, const char *prefix)
{
    const std::vector<LiveFuelLeg> legs = liveFuelLegs(w);
    std::map<LiveFuelKey, double> needed;
    // Summed unrounded, so that small parts are not lost: two legs of 4.04 gallons give 8.08 and
    // later 8.1, where rounding each first would give 8.0.
    for (const LiveFuelLeg &leg : legs)
        for (const auto &[state, miles] : leg.states)
            needed[{ leg.unit, state, leg.endDay }] += miles / leg.mpg;
    const LiveFuelBought bought = liveFuelBought(w);
    std::set<LiveFuelKey> done;
    std::map<std::pair<std::string, std::string>, int> fills; // by unit and day
    int serial = 0;
    for (const LiveFuelLeg &leg : legs)
        for (const auto &[state, miles] : leg.states) {
            // Several legs can share a key, and needed holds their total, so the first one settles
            // it for all; a new purchase carries that leg's truck and driver.
            const LiveFuelKey key { leg.unit, state, leg.endDay };
            if (!done.insert(key).second)
                continue;
            const auto named = bought.named.find(key);
            const double rest
                = liveFuelTenths(needed[key]) - (named == bought.named.end() ? 0 : named->second);
            DemoMileage::Diesel by;
            by.unit = leg.unit;
            by.truck = leg.truck;
            by.driver = leg.driver;
            by.paid = true;
            if (const auto past = bought.pastLoads.find(key); past != bought.pastLoads.end()) {
                // The past load bought what its own miles took; what a
                // named purchase bought there comes off its first purchase.
                double others = 0;
                // With 120 gallons needed, 20 named and past purchases of 70 and 15, rest is 100
                // and others 15, so the first purchase goes from 70 to 85; 20 + 85 + 15 is 120
                // again.
                for (std::size_t i = 1; i < past->second.size(); ++i)
                    others += past->second[i].second;
                const double gallons = liveFuelTenths(rest - others);
                // Nothing is written when the other purchases already cover the need, or when the
                // stored gallons agree to within 0.05.
                if (gallons <= 0 || std::abs(gallons - past->second.front().second) < 0.05)
                    continue;
                // Only quantity, amount and total are taken from the result, so the purchase keeps
                // its stored date and invoice; that is why both are passed empty.
                const nlohmann::json figures = DemoMileage::dieselBought(by, state, gallons, {}, {});
                w.update("fuel-card-transactions", past->second.front().first,
                    { { "quantity", figures["quantity"] }, { "amount", figures["amount"] },
                        { "total", figures["total"] } });
                continue;
            }
            const double gallons = liveFuelTenths(rest);
            // Named purchases may cover the need or exceed it; then no purchase is added and no
            // serial number is used up.
            if (gallons <= 0)
                continue;
            char invoice[32];
            std::snprintf(invoice, sizeof invoice, "%s%05d", prefix, ++serial);
            // The counter runs per unit and day across the states, so a truck's purchases of one
            // day pass 0, 1, 2 and so on to demoFuelTime().
            w.add("fuel-card-transactions",
                DemoMileage::dieselBought(by, state, gallons,
                    leg.endDay + demoFuelTime(fills[{ leg.unit, leg.endDay }]++), invoice));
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
        // Serial numbers start at 1 for each company, so the prefixes keep the invoices apart:
        // "NW-LF-00001" and "BC-LF-00001".
        writeLiveFuel(north, "NW-LF-");
        DemoWriter blue(store, companies, "bluecanyon");
        writeLiveFuel(blue, "BC-LF-");
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-live-fuel', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
