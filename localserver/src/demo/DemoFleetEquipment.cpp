#include "demo/DemoFleetEquipment.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <cstdlib>

namespace localserver {
namespace {

class Pages
{
public:
    Pages(RecordStore &store, CompanyContext &companies, const char *tenant)
        : m_store(store)
        , m_tenant(tenant)
        , m_values(companies.of(tenant))
    { }

    ListScope scope(const std::string &path) const { return { m_store.kinds().find(path), m_tenant, {}, 0 }; }
    std::int64_t add(const std::string &path, const nlohmann::json &body) { return add(scope(path), body); }
    std::int64_t add(const ListScope &scope, const nlohmann::json &body)
    {
        return m_store.create(scope, body, m_values.list());
    }
    void update(const std::string &path, std::int64_t id, const nlohmann::json &body)
    {
        if (id)
            m_store.update(scope(path), id, body, m_values.list());
    }
    std::int64_t find(const std::string &path, const std::string &column, const std::string &value)
    {
        const RecordKind *kind = m_store.kinds().find(path);
        auto statement = m_store.database().prepare("SELECT id FROM \"" + kind->table()
            + "\" WHERE tenant_id = ?1 AND CAST(\"" + column + "\" AS TEXT) = ?2 ORDER BY id LIMIT 1");
        statement.bind(1, m_tenant);
        statement.bind(2, value);
        return statement.step() ? statement.integer(0) : 0;
    }
    std::string day(int offset) const
    {
        const std::string &t = m_values.today;
        const std::int64_t today = datetime::daysFromCivil(std::atoi(t.substr(0, 4).c_str()),
            unsigned(std::atoi(t.substr(5, 2).c_str())), unsigned(std::atoi(t.substr(8, 2).c_str())));
        return datetime::civilFromDays(today + offset);
    }

private:
    RecordStore &m_store;
    std::string m_tenant;
    CompanyContext::Values m_values;
};

void highlights(Pages &p)
{
    const char *rules[][3] = { { "TruckExpirationDays", "30", "60" }, { "TruckTax2290Days", "10", "30" },
        { "TruckLiabilityOffDateDays", "30", "60" }, { "TrailerExpirationDays", "30", "60" } };
    for (const auto &rule : rules) {
        if (!p.find("highlights", "name", rule[0]))
            p.add("highlights",
                { { "name", rule[0] }, { "warnValue", rule[1] }, { "earlyWarnValue", rule[2] } });
    }
    // Truck 104: its plate within the warning days (10), form 2290 within the
    // early warning (20) and its liability beyond both.
    p.update("trucks", p.find("trucks", "unitNumber", "104"), { { "liabilityOffDate", p.day(200) } });
}

void locations(Pages &p)
{
    const std::int64_t yard = p.add("locations",
        { { "name", "Fleet Yard D&H" }, { "address", "40 Hook Rd" }, { "city", "Joliet" }, { "state", "IL" },
            { "zip", "60431" }, { "country", "USA" }, { "latitude", 41.5095 }, { "longitude", -88.1434 },
            { "dropAndHook", true } });
    const std::int64_t lot = p.add("locations",
        { { "name", "Fleet Street Lot" }, { "address", "12 Street Ave" }, { "city", "Joliet" },
            { "state", "IL" }, { "zip", "60432" }, { "country", "USA" }, { "latitude", 41.5262 },
            { "longitude", -88.0631 } });
    const std::string today = p.day(0);
    const struct
    {
        const char *unit;
        std::int64_t location;
        const char *time;
    } trailers[]
        // The yard's own clock: the service reads a time without zone as the company's.
        = { { "5401", yard, "T08:00:00" }, { "5402", yard, "T16:00:00" }, { "5403", lot, "T08:00:00" } };
    // Leased from the company's fleet lessor, as its other trailers are.
    const std::int64_t owner = p.find("vendors", "name", "Lakeshore Equipment Leasing");
    for (const auto &t : trailers)
        p.add("trailers",
            { { "unitNumber", t.unit }, { "type", "DV" }, { "make", "Utility" },
                { "plate", std::string("JL") + t.unit }, { "state", "IL" }, { "active", true },
                { "locationId", t.location }, { "locationDate", today + t.time },
                { "ownerId", owner ? nlohmann::json(owner) : nlohmann::json() } });
}

void pickers(Pages &p)
{
    p.add("fuel-card-transactions",
        { { "transactionDate", p.day(-2) + "T14:30:00Z" }, { "cardNumber", "7083050012345678" },
            { "item", "ULSD" }, { "retailUnitPrice", 3.86 }, { "yourUnitPrice", 3.86 }, { "quantity", 82.5 },
            { "amount", 318.45 }, { "city", "Joliet" }, { "state", "IL" } });
    p.add("tolls",
        { { "transactionDate", p.day(-3) + "T07:15:00Z" }, { "amount", 12.75 }, { "transponder", "EZ-000120" },
            { "plaza", "Joliet Plaza 41" }, { "location", "I-80 Tollway" }, { "facilityAgency", "Illinois Tollway" } });
}

} // namespace

bool DemoFleetEquipment::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-fleet-pages'").step())
            return;
        Pages north(store, companies, "northwind");
        highlights(north);
        locations(north);
        pickers(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-fleet-pages', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
