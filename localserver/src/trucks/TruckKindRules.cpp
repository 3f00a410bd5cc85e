/*
 * Checks a truck write in two groups, each run only when the write asks for it. The locks compare
 * the truck with other trucks and with orders, and answer 409 on a clash; the values look at the
 * written fields. The driver and trailer assignments come first, then the values, and last the
 * lock that keeps a trailer on its truck while an order is in progress. A removal skips them all.
 */
#include "trucks/TruckKindRules.h"

#include "database/Database.h"
#include "drivers/DriverKindRules.h"
#include "http/HttpError.h"
#include "records/CompanyFlags.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

#include <initializer_list>
#include <set>
#include <string>

namespace localserver {

namespace {

// The unit number of another truck that holds the asset in one of the
// fields; empty when none does.
std::string truckKindHolder(const KindWrite &write, std::int64_t assetId, std::initializer_list<const char *> fields)
{
    // For a driver this gives "driverId" = ?2 OR "coDriverId" = ?2, so one bound id serves both
    // columns. The names go into the SQL as text and must stay constants, as they are in the seats
    // below.
    std::string any;
    for (const char *field : fields)
        any += std::string(any.empty() ? "" : " OR ") + "\"" + field + "\" = ?2";
    Database &db = write.store.database();
    // Declared before the statement, the guard is released after it, so preparing, stepping and
    // reading all happen under the lock.
    auto guard = db.lock();
    auto found = db.prepare("SELECT \"unitNumber\" FROM \"" + write.scope.kind->table()
        + "\" WHERE tenant_id = ?1 AND id <> ?3 AND (" + any + ") ORDER BY id LIMIT 1");
    // The truck being written is left out by ?3, so sending its own driver again finds no holder.
    found.bindAll(write.scope.tenantId, assetId, write.id);
    // A holder without a unit number gives "?", because an empty result tells the caller that no
    // truck holds the asset.
    return found.step() ? (found.isNull(0) ? std::string("?") : found.text(0)) : std::string();
}

// A driver (as driver or co-driver) and a trailer are on one truck at
// most: a write that gives one to this truck while another holds it is
// refused on every road, and the truck page's save, once its user confirms,
// takes it from the other truck first (TruckAssignmentRoutes).
void truckKindCheckAssignments(const KindWrite &write)
{
    // held names the columns searched for each seat: a driver given as "driverId" also clashes
    // with a truck that has him as "coDriverId".
    const struct
    {
        const char *field;
        std::initializer_list<const char *> held;
        const char *what;
    } seats[] = { { "driverId", { "driverId", "coDriverId" }, "The driver" },
        { "coDriverId", { "driverId", "coDriverId" }, "The co-driver" },
        { "trailerId", { "trailerId" }, "The trailer" } };
    for (const auto &seat : seats) {
        if (!write.changes(seat.field))
            continue;
        const std::int64_t asset = KindWrite::idOf(write.valueOf(seat.field), 0);
        // A cleared seat has no positive id and takes nothing from another truck.
        if (asset <= 0)
            continue;
        if (const std::string unit = truckKindHolder(write, asset, seat.held); !unit.empty())
            throw HttpError(409, std::string(seat.what) + " is on truck " + unit + ": confirm the reassignment.");
    }
}

// A truck's driver is not its co-driver too.
void truckKindCheckCrew(const KindWrite &write)
{
    if (!write.changes("driverId") && !write.changes("coDriverId"))
        return;
    const std::int64_t driver = KindWrite::idOf(write.valueOf("driverId"), 0);
    // Two empty seats both read as 0, which must not count as the same person, hence the test for
    // a positive id.
    if (driver > 0 && driver == KindWrite::idOf(write.valueOf("coDriverId"), 0))
        throw HttpError::badRequest("The truck's driver cannot be its co-driver too (\"coDriverId\").");
}

} // namespace

void TruckKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    if (write.runs(KindRule::Locks))
        truckKindCheckAssignments(write);
    if (write.runs(KindRule::Values)) {
        truckKindCheckCrew(write);
        static const std::set<std::string> fuelTypes = { "", "diesel", "gasoline", "propane", "lng", "cng",
            "ethanol", "methanol", "e85", "m85", "a55", "biodiesel", "gasohol", "other" };
        if (const auto it = write.body.find("fuelType"); it != write.body.end() && !it->is_null()
            && (!it->is_string() || !fuelTypes.count(it->get<std::string>())))
            throw HttpError::badRequest("\"fuelType\" is not a known fuel type.");
        DriverKindRules::checkDispatcher(write);
    }
    // A create has no earlier trailer to keep, and a body without "trailerId" leaves the trailer
    // alone. The company's setting is looked up last, once these tests have passed.
    if (!write.runs(KindRule::Locks) || write.creating() || !write.body.contains("trailerId")
        || !companyFlag(write.store.database(), write.scope.tenantId, "OrderTimeLocationContinuity"))
        return;
    const std::int64_t current = RecordRoutes::idOfValue(write.stored.value("trailerId", nlohmann::json()));
    // With trailer 12 stored, a body that sends 12 again passes at once, while 15 goes on to the
    // order lookup.
    if (RecordRoutes::idOfValue(write.body["trailerId"]) == current)
        return;
    if (const std::int64_t order
        = inProgressOrderHolding(write.store, write.scope.tenantId, write.context, current))
        throw HttpError(409,
            "The trailer is on order " + std::to_string(order)
                + ", which is in progress: the truck keeps it until the order is delivered.");
}

std::int64_t TruckKindRules::inProgressOrderHolding(
    RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t trailerId)
{
    const RecordKind *orders = store.kinds().find("orders");
    if (!trailerId || !orders)
        return 0;
    ListRequest request;
    request.fields = { "id" };
    // Orders under way: "InProgress", or "In transit" as older records say.
    const nlohmann::json underWay = { { "$or",
        { { { "status", { { "$eq", "InProgress" } } } }, { { "status", { { "$eq", "In transit" } } } } } } };
    request.search = { { "$and", { { { "trailerId", { { "$eq", trailerId } } } }, underWay } } };
    // When several orders hold the trailer, sorting by id makes the choice of the single row the
    // same from call to call.
    request.sort = { { "id", false } };
    request.limit = 1;
    const auto rows = queryRows(store, { orders, tenantId, {}, 0 }, request, context);
    return rows.empty() ? 0 : rows.front()["id"].get<std::int64_t>();
}

} // namespace localserver
