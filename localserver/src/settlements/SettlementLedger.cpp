/*
 * Stores on a settlement the pay facts and fuel charging it is counted by, so that later counts
 * can read them from the settlement itself. keep() gathers a stored settlement's driver, fuel rule
 * and linked fuel rows, has entry() turn them into members, and updates the record. keepUnkept()
 * finds the settlements that lack these members and runs keep() on each.
 */
#include "settlements/SettlementLedger.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "settlements/DriverPayValues.h"

#include <utility>

namespace localserver {

using driverpay::number;
using driverpay::text;

// Builds the members without storing them; a carrier's or staff member's settlement gets an empty
// object.
nlohmann::json SettlementLedger::entry(SettlementCount::Payee payee, const SettlementCount::DriverPay &pay,
    const FuelAmount &fuel, const std::vector<nlohmann::json> &fuelRows)
{
    using Payee = SettlementCount::Payee;
    nlohmann::json kept = nlohmann::json::object();
    if (payee != Payee::Driver && payee != Payee::Owner)
        return kept;
    // An owner is paid his share ("payValueOwner"), whatever the driver's
    // method.
    if (payee == Payee::Driver)
        kept.update(pay.kept());
    kept.update(fuel.kept());
    nlohmann::json charged = nlohmann::json::object();
    // Each row's result is threaded through the same object; with no rows, "fuelCharged" is still
    // written, as an empty object.
    for (const nlohmann::json &row : fuelRows)
        charged = fuel.keep(std::move(charged), row);
    kept["fuelCharged"] = std::move(charged);
    return kept;
}

void SettlementLedger::keep(
    RecordStore &store, const ListContext &context, const std::string &tenant, std::int64_t id)
{
    const KindRegistry &kinds = store.kinds();
    const ListScope settlements { &kinds.get("settlements"), tenant, {}, 0 };
    const auto s = store.read(settlements, id, context);
    const std::int64_t driverId = s ? number(*s, "driverId") : 0;
    // A settlement that is not found, or names no driver, is left as it is.
    if (!driverId)
        return;
    // Reads the driver's record as it stands at this call; one that cannot be read counts as an
    // empty object.
    const nlohmann::json driver = store.read({ &kinds.get("drivers"), tenant, {}, 0 }, driverId, context)
                                      .value_or(nlohmann::json::object());
    const FuelAmount fuel
        = FuelAmount::of(store.database(), tenant, number(*s, "invoicingCompanyId"), driver);
    // The rows it holds (some pay runs stored the id as text).
    ListRequest held;
    held.fields = { "id", "total", "amount", "fees", "discount" };
    held.search = { { "$or",
        nlohmann::json::array({ { { "settlementId", { { "$eq", id } } } },
            { { "settlementId", { { "$eq", std::to_string(id) } } } } }) } };
    const std::vector<nlohmann::json> rows
        = queryRows(store, { &kinds.get("fuel-card-transactions"), tenant, {}, 0 }, held, context);
    const auto payee
        = text(*s, "type") == "Owner" ? SettlementCount::Payee::Owner : SettlementCount::Payee::Driver;
    store.update(settlements, id, entry(payee, SettlementCount::DriverPay::of(driver), fuel, rows), context);
}

std::size_t SettlementLedger::keepUnkept(RecordStore &store, CompanyContext &companies)
{
    Database &db = store.database();
    std::vector<std::pair<std::string, std::int64_t>> unkept;
    {
        // A settlement's type is kept as "payeeType" (its "type" is read
        // from its payee).
        auto guard = db.lock();
        // Owners are exempt from the "payMethod" test because entry() writes them no pay method,
        // so they would match on every call. COALESCE keeps rows without a "payeeType" in: ''
        // differs from 'Owner', while a bare NULL comparison would drop them.
        auto found = db.prepare("SELECT tenant_id, id FROM \"" + store.kinds().get("settlements").table()
            + "\" WHERE CAST(\"driverId\" AS INTEGER) != 0 AND (\"fuelFeesExcluded\" IS NULL"
              " OR (COALESCE(\"payeeType\", '') != 'Owner' AND \"payMethod\" IS NULL)) ORDER BY tenant_id, "
              "id");
        // The ids are collected first, so the query and its lock end before keep() writes to the
        // same table.
        while (found.step())
            unkept.emplace_back(found.text(0), found.integer(1));
    }
    if (unkept.empty())
        return 0;
    store.transaction([&] {
        for (const auto &[tenant, id] : unkept)
            keep(store, companies.of(tenant).list(), tenant, id);
    });
    return unkept.size();
}

} // namespace localserver
