// DriverPayRoutes: the changes a preparation makes (include, paid marks, a
// movement's pay unit), the settlement post with its owner's pair, the
// preview and the scheduled sending.
#include "records/RecordId.h"
#include "settlements/DriverPayRoutes.h"
#include "shapes/BodyReading.h"

#include "auth/AccountStore.h"
#include "database/Database.h"
#include "gate/Caller.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/MovementKindRules.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "settlements/DriverPayValues.h"
#include "settlements/FuelAmount.h"
#include "settlements/RunOrderFilter.h"
#include "settlements/SettlementBalance.h"
#include "settlements/SettlementCount.h"
#include "settlements/SettlementHold.h"
#include "settlements/SettlementKindRules.h"
#include "settlements/SettlementLedger.h"
#include "settlements/SettlementMail.h"
#include "settlements/SettlementOffer.h"
#include "settlements/SettlementPayTo.h"
#include "settlements/SettlementPeriod.h"
#include "settlements/SettlementStatement.h"
#include "shapes/QueryReading.h"
#include "tokens/TokenPair.h"
#include "util/Clock.h"
#include "util/Crypto.h"
#include "util/DateTimeText.h"
#include "util/Encoding.h"
#include "util/TimeZone.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace localserver {

using namespace driverpay;

namespace {

// An array or a bare value is refused here, so the handlers below can look members up by name
// without asking the body's type again.
BodyReading driverPayPostingBodyOf(const httplib::Request &req)
{
    const BodyReading body = BodyReading::of(req);
    if (!body.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return body;
}

// Reads a list of ids in which an entry is either the id itself or an object that carries it: [5,
// {"id": 7}] gives 5 and 7. Null counts as an empty list. One entry that does not read as a
// positive id refuses the whole list, and repeated ids are kept as they come, in the order given.
std::vector<std::int64_t> driverPayPostingIdsOf(const nlohmann::json &list, const char *what)
{
    std::vector<std::int64_t> out;
    if (list.is_null())
        return out;
    if (!list.is_array())
        throw HttpError::badRequest(std::string("\"") + what + "\" must be a list.");
    for (const auto &entry : list) {
        // An object without "id" gives null here. The two arms yield a new value, not a reference
        // into the list, and the const reference keeps it alive for this round of the loop.
        const nlohmann::json &id = entry.is_object() ? entry.value("id", nlohmann::json()) : entry;
        const std::int64_t value = recordid::ofValue(id);
        if (value <= 0)
            throw HttpError::badRequest(std::string("\"") + what + "\" holds " + entry.dump() + ".");
        out.push_back(value);
    }
    return out;
}

// The top-level kind of an item type of the preparation tables.
const char *itemPath(const std::string &type)
{
    if (type == "FuelCard")
        return "fuel-card-transactions";
    if (type == "MoneyCode")
        return "express-codes";
    if (type == "Toll")
        return "tolls";
    // Null tells mark() that the type is none of these, which it refuses as unknown.
    return nullptr;
}

// What a paid leg's row of its settlement keeps: the leg as the
// preparation showed it (its load, truck, places, dates, miles and pay, its
// order's type), its start and end by their days in the company's `zone`.
nlohmann::json driverPayPostingMovementRow(const nlohmann::json &leg, const nlohmann::json &preparedRow,
    std::int64_t settlement, std::int64_t driver, bool coDriver, const SettlementCount::DriverPay &pay,
    const nlohmann::json &order, const std::string &zone)
{
    const std::string orderType = text(order, "type", "General");
    // The preparation may hold no row for this leg; the row then arrives as null and is read as an
    // empty object, so the fields taken from it fall to their defaults.
    const nlohmann::json shown = preparedRow.is_object() ? preparedRow : nlohmann::json::object();
    // The pay method and paycheck are counted from the leg itself, not taken from the prepared
    // row, so the kept row agrees with the figures post() counts from the same leg.
    const SettlementCount::Leg counted = SettlementCount::legOf(leg, !coDriver, pay);
    // Only the exact status "Empty" makes a leg empty; a missing status or another text counts as
    // loaded.
    const bool loaded = text(leg, "status", "Loaded") != "Empty";
    // A start or end that is missing, blank or no string is kept as null instead of being turned
    // into a day.
    const auto day = [&](const nlohmann::json &value) {
        return value.is_string() && !value.get<std::string>().empty()
            ? nlohmann::json(TimeZone::dayOf(value.get<std::string>(), zone))
            : nlohmann::json();
    };
    // The start is the leg's own dateFrom, while the end is the prepared row's endDate; the leg's
    // dateTo steps in only when the row has no such key. The type likewise prefers the row's and
    // falls back to the order's.
    return { { "settlementId", settlement }, { "driverId", driver }, { "orderId", number(leg, "ownerId") },
        { "movementId", number(leg, "id") }, { "loadNumber", text(shown, "loadNumber") },
        { "status", loaded ? "Loaded" : "Empty" }, { "type", text(shown, "type", orderType) },
        { "invoicingCompany", text(shown, "invoicingCompanyName") },
        { "truck", text(shown, "truckUnitNumber") }, { "location", text(leg, "origin") },
        { "locationEnd", text(leg, "destination") },
        { "startDate", day(leg.value("dateFrom", nlohmann::json())) },
        { "endDate", day(shown.value("endDate", leg.value("dateTo", nlohmann::json()))) },
        { "rate", SettlementOffer::legRate(leg, order) }, { "distance", real(leg, "distance", 0) },
        { "payUnit", real(leg, "payUnit", 0) },
        { "payMethodName", SettlementCount::methodName(counted.method) }, { "paycheck", counted.paycheck },
        { "secondDriver", coDriver } };
}

} // namespace

// Sets one of two marks on a list of items: the paid mark when `paid` is true, otherwise the
// include mark. The request's "type" decides where the ids are looked up. Each id is first checked
// for its company and for not being settled, and its change is only collected; nothing is written
// until the whole list has passed, so one bad id leaves every item as it was.
void DriverPayRoutes::mark(
    const RecordTarget &target, const httplib::Request &req, bool paid, httplib::Response &res)
{
    const BodyReading body = driverPayPostingBodyOf(req);
    const char *flagName = paid ? "paid" : "include";
    if (!body.contains(flagName) || !body[flagName].is_boolean())
        throw HttpError::badRequest(std::string("\"") + flagName + "\" must be true or false.");
    const bool on = body[flagName].get<bool>();
    const std::string type = text(body, "type");
    const std::vector<std::int64_t> items = driverPayPostingIdsOf(body.value("ids", nlohmann::json()), "ids");
    const std::string &tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    // The paid mark is stored as a text, not as a boolean: {"paid": true} writes "Paid" and
    // {"paid": false} writes "NoSkip". The include mark stores the boolean as given.
    const nlohmann::json skipValue = on ? "Paid" : "NoSkip";
    std::vector<std::pair<ListScope, std::pair<std::int64_t, nlohmann::json>>> changes;
    if (type == "Movement") {
        const std::int64_t driver = number(body, "driverId");
        if (!driver)
            throw HttpError::badRequest("\"driverId\" is needed for movements.");
        // Movements are kept under their order, but the request gives only their own ids. The
        // table is therefore asked for the owning order first, within the tenant, and the movement
        // is then read in that order's scope. An order of 0 means that no such row was found.
        const RecordKind &kind = *m_store.kinds().findOwned(m_store.kinds().get("orders"), "movements");
        for (const std::int64_t id : items) {
            std::int64_t order = 0;
            {
                // The inner block ends the statement and the database lock before the store is
                // read below.
                Database &db = m_store.database();
                auto guard = db.lock();
                auto found = db.prepare(
                    "SELECT \"ownerId\" FROM \"" + kind.table() + "\" WHERE tenant_id = ?1 AND id = ?2");
                found.bind(1, tenant);
                found.bind(2, id);
                if (found.step())
                    order = found.integer(0);
            }
            const ListScope legs = owned("orders", "movements", tenant, order);
            const auto leg = order ? read(legs, id) : std::nullopt;
            if (!leg)
                throw HttpError::badRequest("The field \"ids\" names " + std::to_string(id)
                    + ", which is no movement of this company.");
            // A movement carries separate marks and settlement links for its driver and its
            // co-driver. This choice decides which set is checked and written, so marking one
            // man's side leaves the other's alone. Where the same driver stands in both places,
            // the driver's side is taken.
            const bool asDriver = number(*leg, "driverId") == driver;
            if (!asDriver && number(*leg, "coDriverId") != driver)
                throw HttpError(409, "Movement " + std::to_string(id) + " is not the driver's.");
            if (settled(*leg, asDriver ? "driverSettlementId" : "coDriverSettlementId"))
                throw HttpError(409, "Movement " + std::to_string(id) + " is settled already.");
            // Four fields come of two choices: a co-driver's paid mark, for example, goes to
            // settlementCoDriverSkipped, and a driver's include mark to settlementDriverInclude.
            const char *field = paid ? (asDriver ? "settlementDriverSkipped" : "settlementCoDriverSkipped")
                                     : (asDriver ? "settlementDriverInclude" : "settlementCoDriverInclude");
            changes.push_back({ legs, { id, { { field, paid ? skipValue : nlohmann::json(on) } } } });
        }
    } else if (type == "DriverCharge") {
        const RecordKind &kind = *m_store.kinds().findOwned(m_store.kinds().get("drivers"), "charges");
        for (const std::int64_t id : items) {
            std::int64_t driver = 0;
            {
                Database &db = m_store.database();
                auto guard = db.lock();
                // The condition on ownerKind matters because ownerId alone does not tell whose
                // charge it is: a row owned by another kind of record could carry the same number
                // as a driver's id.
                auto found = db.prepare("SELECT \"ownerId\" FROM \"" + kind.table()
                    + "\" WHERE tenant_id = ?1 AND id = ?2 AND \"ownerKind\" = 'drivers'");
                found.bind(1, tenant);
                found.bind(2, id);
                if (found.step())
                    driver = found.integer(0);
            }
            const ListScope charges = owned("drivers", "charges", tenant, driver);
            const auto charge = driver ? read(charges, id) : std::nullopt;
            if (!charge)
                throw HttpError::badRequest("The field \"ids\" names " + std::to_string(id)
                    + ", which is no driver's charge of this company.");
            if (settled(*charge, "settlementID"))
                throw HttpError(409, "Charge " + std::to_string(id) + " is settled already.");
            changes.push_back({ charges,
                { id,
                    { { paid ? "settlementSkipped" : "settlementInclude",
                        paid ? skipValue : nlohmann::json(on) } } } });
        }
    } else if (const char *path = itemPath(type)) {
        // These kinds stand at the top level, so no owner has to be looked up: the tenant's scope
        // is enough to read an item, and one of another company is not found.
        const ListScope records = scope(path, tenant);
        for (const std::int64_t id : items) {
            const auto item = read(records, id);
            if (!item)
                throw HttpError::badRequest("The field \"ids\" names " + std::to_string(id) + ", which is no "
                    + path + " record of this company.");
            if (settled(*item, "settlementId"))
                throw HttpError(409, "Item " + std::to_string(id) + " is settled already.");
            changes.push_back({ records,
                { id,
                    { { paid ? "settlementSkipped" : "settlementInclude",
                        paid ? skipValue : nlohmann::json(on) } } } });
        }
    } else {
        throw HttpError::badRequest("Unknown \"type\" \"" + type + "\".");
    }
    // The run's marks on its legs and on the items it pays.
    WriteOptions marking = MovementKindRules::posting(target.author);
    // One set of options serves movements, charges and items alike, so the two mark fields of
    // charges and items are added to what a movement's posting brings.
    marking.sets.insert(marking.sets.end(), { "settlementSkipped", "settlementInclude" });
    // One transaction holds all the marks: an update that throws takes the earlier ones back with
    // it.
    m_store.transaction([&] {
        for (const auto &[where, change] : changes)
            m_store.update(where, change.first, change.second, context, marking);
    });
    // Counts the changes written: an id listed twice counts twice, and an absent or empty list
    // answers 0.
    sendJson(res, 200, { { "updated", changes.size() } });
}

// Changes the gross pay of one movement. The target's scope is already that of the order in the
// path, so a movement of another order is not found here even if its id exists.
void DriverPayRoutes::updatePayUnit(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
    const BodyReading body = driverPayPostingBodyOf(req);
    if (!body.contains("payUnit") || !body["payUnit"].is_number())
        throw HttpError::badRequest("\"payUnit\" must be a number.");
    const auto leg = id ? read(target.scope, id) : std::nullopt;
    if (!leg)
        throw HttpError::notFound("No movement " + target.rest[0] + " on this order.");
    if (settled(*leg, "driverSettlementId"))
        throw HttpError(409, "The movement is settled already.");
    const auto context = m_companies.of(target.scope.tenantId).list();
    // The leg's gross pay as its form writes it: with its right, its value's
    // checks and the locks of its order and of a settlement that covers it.
    m_store.transaction([&] {
        // The update carries the user as its plain author, without the posting options the
        // settlement writes use, so it is treated as his own edit of the field.
        m_store.update(target.scope, id, { { "payUnit", body["payUnit"].json() } }, context, &target.author);
        // The stored value is read back and compared with the one from before the update, so
        // sending the pay the leg already has leaves no history entry. The entry is written in the
        // same transaction as the change, and the two are kept or dropped together.
        if (read(target.scope, id)->value("payUnit", nlohmann::json())
            != leg->value("payUnit", nlohmann::json()))
            orderjson::writeHistory(m_store, m_companies, target.scope.tenantId, target.scope.ownerId,
                target.author.userId, "MovementEdit",
                "Gross pay of movement " + std::to_string(id) + " changed");
    });
    sendJson(res, 200, *read(target.scope, id));
}

// Posts a driver's settlement and, if the body holds a "pairedSettlement", the owner's beside it.
// The work runs in a fixed order: the request and every listed item are checked, the figures are
// counted from the stored items, then the settlements, links, kept rows and the job's list are
// written in one transaction. Mail goes out last. A refusal during the checks therefore leaves
// nothing half posted.
void DriverPayRoutes::post(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenant = target.scope.tenantId;
    const BodyReading body = driverPayPostingBodyOf(req);
    const std::int64_t driverId = number(body, "driverId");
    const ListScope drivers = scope("drivers", tenant);
    const auto driver = driverId ? read(drivers, driverId) : std::nullopt;
    if (!driver)
        throw HttpError::badRequest("\"driverId\" names no driver.");
    const auto context = m_companies.of(tenant).list();
    const ListScope jobs = scope("scheduled-jobs", tenant);
    std::int64_t jobId = 0;
    // A job that is named must be usable: an id that finds no job, or a job that is no longer
    // scheduled, refuses the post instead of dropping the wish to have it sent.
    if (QueryReading::of(req).has("jobId")) {
        jobId = RecordRoutes::parseId(QueryReading::of(req).value("jobId"));
        const auto job = jobId ? read(jobs, jobId) : std::nullopt;
        if (!job || text(*job, "type") != "Settlements" || text(*job, "action") != "SettlementsSending"
            || text(*job, "status") != "Scheduled")
            throw HttpError(409,
                "The settlements cannot be attached to job " + QueryReading::of(req).value("jobId") + ".");
    }
    // Only the exact value "1" asks for mailing; "true" does not.
    const bool sendNow = QueryReading::of(req).value("sendImmediately") == "1";
    // A settlement pays what is due up to its cutoff: without one it would
    // take every item of the future.
    if (!datetime::parseDate(text(body, "cutoffDate").substr(0, 10)))
        throw HttpError::badRequest("\"cutoffDate\" must be a date.");

    // Every item must be the driver's, unsettled and not skipped, and one
    // the run offers for the cutoff and company of the settlement (and its
    // side) that takes it, as a stored settlement's attach takes it.
    const BodyReading paired = body["pairedSettlement"];
    // Null stands for no owner's settlement. From here on `paired.is_object()` is the one question
    // that decides whether an owner's side exists.
    if (!paired.is_null() && !paired.is_object())
        throw HttpError::badRequest("\"pairedSettlement\" must be an object.");
    // Runs before the offers are built, so an owner's side that does not fit the driver's is
    // refused by its member's name and not by a complaint about one of its items.
    if (paired.is_object())
        refuseUntakenPairedMembers(body, *driver);
    // Builds the offer for one side. The cutoff and the company come from that side's own object,
    // and from the main body where the object lacks the key: a paired settlement without a cutoff
    // is judged by the driver's.
    const auto offerFor = [&](const BodyReading &object, bool owner) {
        nlohmann::json facts { { "driverId", driverId }, { "type", owner ? "Owner" : "Driver" } };
        for (const char *key : { "cutoffDate", "invoicingCompanyId" })
            facts[key] = object.contains(key) ? object[key].json() : body.value(key, nlohmann::json());
        return SettlementOffer(m_store, context, tenant, facts);
    };
    const SettlementOffer driverOffer = offerFor(body, false);
    // Without a paired settlement this is built from the body and then not asked, because only the
    // owner's items consult it.
    const SettlementOffer ownerOffer = offerFor(paired.is_object() ? paired : body, true);
    const auto refuseUnoffered = [&](const SettlementOffer &offer, const std::string &kind, std::int64_t id,
                                     const nlohmann::json &item) {
        // An empty reason means the run offers the item; a reason becomes the 409's sentence
        // together with the item's kind and id.
        const std::string why = offer.refusal(kind, item);
        if (!why.empty())
            throw HttpError(409, SettlementOffer::sentence(kind, id, why));
    };
    const RecordKind &legKind = *m_store.kinds().findOwned(m_store.kinds().get("orders"), "movements");
    // A checked movement waiting to be linked. Its scope is kept because a movement can only be
    // read and updated under its order, and `asDriver` later picks the link that is written and
    // the way the leg's pay is counted.
    struct Leg
    {
        ListScope scope;
        std::int64_t id;
        bool asDriver;
    };
    std::vector<Leg> legs;
    // Checks one of the two movement lists and collects its legs. Each list is held against its
    // own side of the movement: an id in movementsForCoDriver must have this driver as its
    // co-driver, and it is that side's settlement link and paid mark that must be free. The other
    // side may be settled already without blocking this one.
    const auto checkLegs = [&](const nlohmann::json &list, bool coDriver) {
        for (const std::int64_t id :
            driverPayPostingIdsOf(list, coDriver ? "movementsForCoDriver" : "movementsForDriver")) {
            std::int64_t order = 0;
            {
                Database &db = m_store.database();
                auto guard = db.lock();
                auto found = db.prepare(
                    "SELECT \"ownerId\" FROM \"" + legKind.table() + "\" WHERE tenant_id = ?1 AND id = ?2");
                found.bind(1, tenant);
                found.bind(2, id);
                if (found.step())
                    order = found.integer(0);
            }
            const ListScope where = owned("orders", "movements", tenant, order);
            const auto leg = order ? read(where, id) : std::nullopt;
            const char *who = coDriver ? "coDriverId" : "driverId";
            if (!leg || number(*leg, who) != driverId)
                throw HttpError(409, "Movement " + std::to_string(id) + " is not the driver's.");
            if (settled(*leg, coDriver ? "coDriverSettlementId" : "driverSettlementId")
                || skipMark(text(*leg, coDriver ? "settlementCoDriverSkipped" : "settlementDriverSkipped")))
                throw HttpError(409, "Movement " + std::to_string(id) + " is settled or marked paid.");
            // Only a load its run offers: the movement's rule, on its post's link.
            nlohmann::json offered = *leg;
            // The order's id is added to a copy, so that the offer's rule can see which order the
            // movement belongs to.
            offered["orderId"] = order;
            refuseUnoffered(driverOffer, "movements", id, offered);
            legs.push_back({ where, id, !coDriver });
        }
    };
    // A checked charge, toll, money code or fuel purchase waiting to be linked. `field` holds the
    // name of its link, which is spelled "settlementID" on charges and "settlementId" on the other
    // three; `owner` tells which of the two settlements takes it.
    struct Item
    {
        ListScope scope;
        std::int64_t id;
        const char *field;
        bool owner;
    };
    std::vector<Item> items;
    // The scope is this driver's own charges, so another driver's charge is simply not found and
    // no separate comparison of drivers is needed.
    const ListScope charges = owned("drivers", "charges", tenant, driverId);
    const auto checkItems = [&](const BodyReading &object, bool owner) {
        for (const std::int64_t id :
            driverPayPostingIdsOf(object.value("driverCharges", nlohmann::json()), "driverCharges")) {
            const auto charge = read(charges, id);
            if (!charge)
                throw HttpError(409, "Charge " + std::to_string(id) + " is not the driver's.");
            if (settled(*charge, "settlementID") || skipMark(text(*charge, "settlementSkipped")))
                throw HttpError(409, "Charge " + std::to_string(id) + " is settled or marked paid.");
            refuseUnoffered(owner ? ownerOffer : driverOffer, "charges", id, *charge);
            items.push_back({ charges, id, "settlementID", owner });
        }
        // Each pair joins the request's member to the kind its ids belong to. These records are
        // not stored under a driver, which is why their driverId is compared below, unlike that of
        // the charges.
        for (const auto &[key, path] :
            { std::pair { "tollEntities", "tolls" }, std::pair { "moneyCodeEntities", "express-codes" },
                std::pair { "fuelCardEntities", "fuel-card-transactions" } }) {
            const ListScope records = scope(path, tenant);
            for (const std::int64_t id : driverPayPostingIdsOf(object.value(key, nlohmann::json()), key)) {
                const auto item = read(records, id);
                if (!item || number(*item, "driverId") != driverId)
                    throw HttpError(
                        409, std::string(path) + " " + std::to_string(id) + " is not the driver's.");
                if (settled(*item, "settlementId") || skipMark(text(*item, "settlementSkipped")))
                    throw HttpError(
                        409, std::string(path) + " " + std::to_string(id) + " is settled or marked paid.");
                // The offer knows express codes as "money-codes"; the other kinds go by their
                // path.
                refuseUnoffered(owner ? ownerOffer : driverOffer,
                    std::string(path) == "express-codes" ? std::string("money-codes") : std::string(path), id,
                    *item);
                items.push_back({ records, id, "settlementId", owner });
            }
        }
    };
    // Legs are gathered from the main body only. The paired object adds items but no legs, since
    // the owner is paid a share of the driver's.
    checkLegs(body.value("movementsForDriver", nlohmann::json()), false);
    checkLegs(body.value("movementsForCoDriver", nlohmann::json()), true);
    checkItems(body, false);
    if (paired.is_object())
        checkItems(paired, true);

    // A driver with nothing to settle and no approved pay run is paid nothing.
    const std::string driverName = text(*driver, "firstName") + " " + text(*driver, "lastName");
    // A flat salary pays a period, and a period is paid once, as a staff
    // user's flat payment is: asked again in the post's transaction.
    const auto refusePaidPeriod = [&] {
        // Only a flat salary is bound to a period. A driver paid by another method may be settled
        // more than once for the same days, as each item can be linked only once anyway.
        if (text(*driver, "payMethod") != "FlatSalary")
            return;
        // A `paidBy` of 0 means that no settlement covers the period. Only the first ten
        // characters of the cutoff are passed, so a time after the date plays no part.
        const auto [paidBy, paidTo] = SettlementPeriod::paidThrough(m_store, tenant, context.codec.zone(),
            SettlementPeriod::Payee::Driver, driverId, text(body, "cutoffDate").substr(0, 10));
        if (paidBy)
            throw HttpError(409, SettlementPeriod::sentence(driverName, paidBy, paidTo));
    };
    // Asked here so that a period already paid is refused before the preparation and the counting
    // are run.
    refusePaidPeriod();
    if (legs.empty() && items.empty() && !flag(*driver, "settlementApproved", false))
        throw HttpError(409, "Driver " + driverName + " has no approved pay run and nothing to settle.");

    // What each paid leg earned, as the preparation computed it: the
    // settlement keeps a row of every movement it pays.
    Run paidRun { tenant, driverId, 0, text(body, "cutoffDate").substr(0, 10), false,
        real(body, "flatPaymentRate", -1), real(body, "flatPaymentUnits", -1) };
    // Prepared rows by movement id, for the rows kept with the settlement. The preparation is run
    // only when there are legs; one it does not list has no entry here.
    std::map<std::int64_t, nlohmann::json> prepared;
    if (!legs.empty()) {
        const nlohmann::json shown = movements(paidRun);
        for (const auto &row : shown["movements"])
            prepared[number(row, "movementId")] = row;
    }

    // The figures are the service's: counted from the items the settlement
    // pays, at the pay of the driver's (or the leg's own) pay method,
    // whatever the body says of them, as every correction counts them.
    using Payee = SettlementCount::Payee;
    const SettlementCount::DriverPay pay = SettlementCount::DriverPay::of(*driver);
    SettlementCount::Items driverItems, ownerItems;
    // Fuel as the settlements' company charges it (the owner's is booked on
    // the driver's), kept with them for every later count.
    driverItems.fuel
        = FuelAmount::of(m_store.database(), tenant, number(body, "invoicingCompanyId"), *driver);
    ownerItems.fuel = driverItems.fuel;
    // The legs are read from the store, so miles, rate or pay written in the request have no say
    // in the figures.
    for (const Leg &leg : legs)
        driverItems.legs.push_back(SettlementCount::legOf(*read(leg.scope, leg.id), leg.asDriver, pay));
    // The owner's side is counted over the same legs as the driver's; only the charges, tolls,
    // codes and fuel differ between the two, as each item's `owner` mark says.
    ownerItems.legs = driverItems.legs;
    // Sorts each record into the list it is counted in by the path of its kind. Charges are the
    // last case without a test of their own, which holds because checkItems() collects from these
    // four kinds only. A fifth kind added there would be counted as a charge until it gets a
    // branch here.
    for (const Item &item : items) {
        const auto record = read(item.scope, item.id);
        if (!record)
            continue;
        SettlementCount::Items &to = item.owner ? ownerItems : driverItems;
        const std::string &path = item.scope.kind->path;
        (path == "fuel-card-transactions" ? to.fuelCards
                : path == "express-codes" ? to.expressCodes
                : path == "tolls"         ? to.tolls
                                          : to.charges)
            .push_back(*record);
    }
    // A rate and units asked for in the request replace the driver's stored flat pay: 100 at 5
    // units gives 500. Either one missing reads as -1 and falls back to payValue. Zero counts as
    // given, so a rate of 0 pays 0 and does not fall back.
    const double flatPay = paidRun.flatRate >= 0 && paidRun.flatUnits >= 0
        ? SettlementCount::cents(paidRun.flatRate * paidRun.flatUnits)
        : real(*driver, "payValue", 0);
    // The two payees are counted apart, each from its own items and its own stored value; the
    // owner's result is used only when an owner's settlement is posted.
    const SettlementCount::Figures driverFigures
        = SettlementCount::count(Payee::Driver, pay, driverItems, flatPay);
    const SettlementCount::Figures ownerFigures
        = SettlementCount::count(Payee::Owner, pay, ownerItems, real(*driver, "payValueOwner", 0));

    const ListScope settlements = scope("settlements", tenant);
    const ListScope companies = scope("companies", tenant);
    const ListScope snapshots = scope("settlement-movements", tenant);
    // Builds the record of one settlement. The order of steps matters: the request's facts go in
    // first, and the counted figures and the ledger entry are merged over them, so the service's
    // value stands wherever a name occurs in both. The pay-to is looked up near the end, because
    // the lookup is handed the record as filled so far.
    const auto stored = [&](const BodyReading &object, bool owner) {
        nlohmann::json record;
        // The run's own facts: its dates, its company and the flat pay it was asked for.
        for (const char *key :
            { "date", "cutoffDate", "invoicingCompanyId", "flatPaymentRate", "flatPaymentUnits" })
            if (object.contains(key))
                record[key] = object[key].json();
        record["type"] = owner ? "Owner" : "Driver";
        // The company always comes from the main body, replacing what the paired object gave or
        // left out, so both settlements of a pair are booked on the same one.
        if (owner)
            record["invoicingCompanyId"] = body.value("invoicingCompanyId", nlohmann::json());
        const Payee payee = owner ? Payee::Owner : Payee::Driver;
        const SettlementCount::Items &counted = owner ? ownerItems : driverItems;
        record.update((owner ? ownerFigures : driverFigures).record(payee));
        // What it was counted by stays with it: every later count reads it.
        record.update(SettlementLedger::entry(payee, pay, counted.fuel, counted.fuelCards));
        // These ids are stored as text. A request without a vendor gives "0" on the next line,
        // which reads back as no vendor and starts the lookup below.
        record["driverId"] = std::to_string(driverId);
        record["vendorId"] = std::to_string(number(object, "vendorId"));
        // Without a pay-to of its own, the settlement pays where the driver's
        // (or the owner's) pay goes.
        if (!number(record, "vendorId"))
            if (const std::int64_t payTo = settlementpayto::vendorAtPosting(m_store, context, tenant, record))
                record["vendorId"] = std::to_string(payTo);
        record["name"] = driverName;
        if (const auto company = read(companies, number(object, "invoicingCompanyId")))
            record["companyName"] = text(*company, "name");
        if (jobId)
            record["scheduledJobId"] = jobId;
        return record;
    };
    // Both records are complete before the transaction begins; inside it only what depends on new
    // ids, and the owner's share, is added.
    const nlohmann::json driverRecord = stored(body, false);
    const nlohmann::json ownerRecord = paired.is_object() ? stored(paired, true) : nlohmann::json();
    const WriteOptions posting = SettlementKindRules::posting(target.author, *settlements.kind);
    // Whom a settlement pays, named in the request, is the caller's write of
    // it (his right to its payee's pay); the driver's own pay-to is the run's.
    const auto postingOf = [&](const BodyReading &object) {
        return number(object, "vendorId")
            ? posting
            : SettlementKindRules::posting(target.author, *settlements.kind, { "vendorId" });
    };
    // An owner's id that stays 0 means no paired settlement, and every later step for the owner
    // asks for that.
    std::int64_t driverSettlement = 0, ownerSettlement = 0;
    // All writes of the post stand or fall together. The settlements come first, since the links
    // on legs and items and the job's list need their ids. An exception on any later step also
    // undoes the settlements, so no item is left pointing at one that does not exist.
    m_store.transaction([&] {
        // Asked a second time because another post for the same driver may have been stored since
        // the first check.
        refusePaidPeriod();
        driverSettlement = m_store.create(settlements, driverRecord, context, postingOf(body));
        if (paired.is_object()) {
            nlohmann::json owner = ownerRecord;
            // The two settlements name each other. The owner's can carry the driver's id from its
            // creation, but the driver's is stored before the owner's id exists and therefore
            // needs the update that follows.
            owner["pairedSettlementId"] = driverSettlement;
            // The owner is paid its share of the driver's movements: the
            // statement and the Movements tab read it off the settlement.
            owner["payValueOwner"] = real(*driver, "payValueOwner", 0);
            ownerSettlement = m_store.create(settlements, owner, context, postingOf(paired));
            m_store.update(settlements, driverSettlement, { { "pairedSettlementId", ownerSettlement } },
                context, posting);
        }
        for (const Leg &leg : legs) {
            // Links the driver's or the co-driver's side of the leg, never both, so the other
            // man's pay for the same movement stays open for his own settlement.
            m_store.update(leg.scope, leg.id,
                SettlementHold::change(
                    leg.asDriver ? "driverSettlementId" : "coDriverSettlementId", driverSettlement),
                context, MovementKindRules::posting(target.author));
            const auto order = read(scope("orders", tenant), leg.scope.ownerId);
            // The leg is read again after its link is written. Asking `prepared` for a leg it does
            // not hold gives null, which the row builder takes as an empty object; an order that
            // cannot be read is passed as an empty object too.
            nlohmann::json row = driverPayPostingMovementRow(*read(leg.scope, leg.id), prepared[leg.id],
                driverSettlement, driverId, !leg.asDriver, pay, order.value_or(nlohmann::json::object()),
                context.codec.zone());
            // A movement read through its order does not name the order.
            if (!number(row, "orderId"))
                row["orderId"] = leg.scope.ownerId;
            m_store.create(
                snapshots, row, context, SettlementKindRules::posting(target.author, *snapshots.kind));
        }
        // Each item is linked to the settlement of its own side. An item marked for the owner can
        // exist only with a paired settlement, so the owner's id is set by the time it is used.
        for (const Item &item : items) {
            const std::int64_t settlement = item.owner ? ownerSettlement : driverSettlement;
            // A fuel purchase keeps the link as text and the others keep it as a number:
            // settlement 41 is written as "41" on a fuel card transaction and as 41 on a toll or a
            // charge.
            m_store.update(item.scope, item.id,
                SettlementHold::change(item.field,
                    std::string(item.field) == "settlementId"
                            && item.scope.kind->path == "fuel-card-transactions"
                        ? nlohmann::json(std::to_string(settlement))
                        : nlohmann::json(settlement)),
                context, WriteOptions { &target.author, {}, {}, { item.field, "settlementSkipped" } });
        }
        // A negative total is a debt of the payee, carried to the next
        // settlement as every correction carries it.
        SettlementBalance::carry(m_store, context, tenant, driverSettlement, target.author);
        if (ownerSettlement)
            SettlementBalance::carry(m_store, context, tenant, ownerSettlement, target.author);
        // The approval is used up by one post. Until the driver is approved again, a further post
        // with nothing to settle is refused by the check above.
        m_store.update(drivers, driverId, { { "settlementApproved", false } }, context, &target.author);
        // Adds the new settlements to the list the job will send. The job is read again inside the
        // transaction, so ids added since the first check are kept, and its other parameters stay
        // as they are. With [7] stored and 41 and 42 posted, the list becomes [7, 41, 42].
        // Parameters or a list of the wrong type are replaced by empty ones first.
        if (jobId) {
            const auto job = read(jobs, jobId);
            nlohmann::json params = job->value("jobParams", nlohmann::json::object());
            if (!params.is_object())
                params = nlohmann::json::object();
            nlohmann::json &listed = params["ids"];
            if (!listed.is_array())
                listed = nlohmann::json::array();
            listed.push_back(driverSettlement);
            if (ownerSettlement)
                listed.push_back(ownerSettlement);
            m_store.update(jobs, jobId, { { "jobParams", params } }, context, &target.author);
        }
    });
    // Mailing waits until the transaction is over, so the settlement exists before anyone is told
    // of it. A mail that cannot be sent does not undo the post: its reason comes back as text and
    // is given in the answer as "notMailed".
    const std::string unsent = sendNow ? mailSettlement(tenant, driverSettlement) : std::string();
    const std::string ownerUnsent
        = sendNow && ownerSettlement ? mailSettlement(tenant, ownerSettlement) : std::string();
    // Read afresh, because the record built above lacks what the transaction added, such as the id
    // and the link to the paired settlement.
    nlohmann::json answer = *read(settlements, driverSettlement);
    if (!unsent.empty())
        answer["notMailed"] = unsent;
    if (ownerSettlement) {
        answer["pairedSettlement"] = *read(settlements, ownerSettlement);
        if (!ownerUnsent.empty())
            answer["pairedSettlement"]["notMailed"] = ownerUnsent;
    }
    sendJson(res, 200, answer);
}

// Refuses a paired settlement that contradicts the driver's. post() calls it only when the paired
// member is an object. Members that are left out are accepted, as post() fills them from the main
// body or from the driver; what is checked is that a given value does not ask for something the
// post would not do.
void DriverPayRoutes::refuseUntakenPairedMembers(const BodyReading &body, const nlohmann::json &driver)
{
    const BodyReading paired = body["pairedSettlement"];
    const std::int64_t driverId = number(driver, "id");
    // An owner's settlement is posted only beside the driver's whose pay
    // goes to that owner.
    if (!number(driver, "payToOwnerId"))
        throw HttpError::badRequest("The member \"pairedSettlement\" is refused: " + text(driver, "firstName")
            + " " + text(driver, "lastName") + " has no owner to pay.");
    // Leaving the driver out, or giving null, means the driver of the post.
    if (paired.contains("driverId") && !paired["driverId"].is_null()
        && number(paired, "driverId") != driverId)
        throw HttpError::badRequest("The member \"pairedSettlement.driverId\" is refused: the owner's "
                                    "settlement is of the post's driver.");
    // The owner's share is of the driver's legs: his settlement is booked on
    // the driver's invoicing company, and pays what is due up to a cutoff.
    if (paired.contains("invoicingCompanyId") && !paired["invoicingCompanyId"].is_null()
        && number(paired, "invoicingCompanyId") != number(body, "invoicingCompanyId"))
        throw HttpError::badRequest("The member \"pairedSettlement.invoicingCompanyId\" is refused: the "
                                    "owner's settlement is booked on the driver's invoicing company.");
    // A cutoff given must be a date, and null is none; only a missing cutoff falls back to the
    // driver's.
    if (paired.contains("cutoffDate") && !datetime::parseDate(text(paired, "cutoffDate").substr(0, 10)))
        throw HttpError::badRequest("\"pairedSettlement.cutoffDate\" must be a date.");
    // The owner is paid its share of the legs the driver's settlement
    // takes: a leg beside them would be dropped.
    for (const char *key : { "movementsForDriver", "movementsForCoDriver" }) {
        // Each list is compared with the list of the same name. With [11, 12] in the body, a
        // paired [12] passes and [12, 13] is refused for 13. A shorter list does not narrow the
        // owner's pay, since post() counts all of the driver's legs for him.
        const std::vector<std::int64_t> taken = driverPayPostingIdsOf(body.value(key, nlohmann::json()), key);
        for (const std::int64_t id : driverPayPostingIdsOf(paired.value(key, nlohmann::json()), key))
            if (std::find(taken.begin(), taken.end(), id) == taken.end())
                throw HttpError::badRequest("The member \"pairedSettlement." + std::string(key)
                    + "\" is refused: the owner's settlement pays its share of the driver's legs, and "
                      "movement "
                    + std::to_string(id) + " is not one of them.");
    }
}

// Mails one stored settlement and returns an empty text when it went out, otherwise the reason it
// did not. Both callers rely on that: post() puts the reason in its answer and runDueJobs() in the
// job's message.
std::string DriverPayRoutes::mailSettlement(const std::string &tenantId, std::int64_t settlementId)
{
    // A sending job holds carriers' and staff users' settlements too.
    return settlementmail::mailStored(m_store, m_companies, m_mail, tenantId, settlementId);
}

// Shows what a settlement would look like and stores nothing. It runs the same preparations the
// user picks items from, keeps the rows ticked for inclusion on the chosen payee's side, and
// builds a statement from them. The items come from the stored marks and not from lists in the
// request, which is where it differs from post().
void DriverPayRoutes::preview(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    if (QueryReading::of(req).value("type") != "0")
        throw HttpError::badRequest("Only drivers' settlements are previewed here (\"type\" 0).");
    const BodyReading body = driverPayPostingBodyOf(req);
    const std::int64_t driverId = number(body, "driverId");
    const auto driver = driverId ? read(scope("drivers", target.scope.tenantId), driverId) : std::nullopt;
    if (!driver)
        throw HttpError::badRequest("\"driverId\" names no driver.");
    Run run { target.scope.tenantId, driverId, number(body, "invoicingCompanyId"), text(body, "cutoffDate"),
        false, real(body, "flatPaymentRate", -1), real(body, "flatPaymentUnits", -1) };
    if (!datetime::parseDate(run.cutoff))
        throw HttpError::badRequest("\"cutoffDate\" must be a date.");
    // Selects the side for everything below: the totals read from each preparation, the pay-to,
    // and which charges and items belong on the statement.
    const bool owner = flag(body, "isOwner", false);
    const char *payee = owner ? "owner" : "driver";
    const std::string &tenant = target.scope.tenantId;
    const auto context = m_companies.of(tenant).list();
    // Five preparations of one run, so the same cutoff, company and flat pay apply to each part.
    // Every answer carries a "total" split by payee, from which `part` picks one amount.
    const nlohmann::json m = prepare(run, "movements");
    const nlohmann::json c = prepare(run, "charges");
    const nlohmann::json f = prepare(run, "fuel-cards");
    const nlohmann::json e = prepare(run, "express-codes");
    const nlohmann::json t = prepare(run, "tolls");
    const auto part
        = [&](const nlohmann::json &j, const char *key) { return real(j["total"][payee], key, 0); };
    SettlementStatement statement;
    statement.zone = context.codec.zone();
    const std::string name = text(*driver, "firstName") + " " + text(*driver, "lastName");
    statement.payee = owner ? "Owner" : "Driver";
    const auto vendor
        = [&](std::int64_t id) { return id ? read(scope("vendors", tenant), id) : std::nullopt; };
    // A driver without such a pay-to has an id of 0, which is not looked up and leaves the name on
    // the statement empty.
    const auto payTo = vendor(owner ? number(*driver, "payToOwnerId") : number(*driver, "payToId"));
    // Printed as its company prints statements, for what its reader may read.
    statement.preferences = StatementPreferences::of(m_store.database(), tenant, run.companyId);
    statement.driverType = text(*driver, "type");
    statement.payeeName = name;
    statement.payTo = payTo ? text(*payTo, "name") : std::string();
    statement.driverId = driverId;
    statement.title = "Settlement preview";
    if (const auto company = run.companyId ? read(scope("companies", tenant), run.companyId) : std::nullopt)
        statement.facts.push_back("Company: " + text(*company, "name"));
    statement.addPeriod(text(body, "settlementDate"), run.cutoff);
    // What the settlement would hold: the rows checked for this payee.
    const double share = real(*driver, "payValueOwner", 0);
    for (const auto &row : m["movements"]) {
        if (!flag(row, "settlementInclude", false))
            continue;
        // The gross is the leg's pay before any share. The driver's line shows the paycheck the
        // preparation found, while the owner's is worked out here from the gross and his share.
        const double gross = real(row, "payUnit", 0);
        nlohmann::json leg = SettlementStatement::legDetails(
            m_store, context, tenant, number(row, "movementId"), number(row, "orderId"));
        leg.update({ { "orderId", number(row, "orderId") },
            { "payMethod", SettlementCount::methodName(text(row, "driverPayMethod")) },
            { "loadNumber", text(row, "loadNumber") },
            { "type", flag(row, "isLoaded", true) ? "Loaded" : "Empty" },
            { "truck", text(row, "truckUnitNumber") }, { "origin", text(row, "origin") },
            { "destination", text(row, "destination") }, { "startDate", text(row, "startDate") },
            { "endDate", text(row, "endDate") }, { "distance", real(row, "distance", 0) },
            { "payUnit", gross },
            { "paycheck", owner ? SettlementCount::ownerShare(gross, share) : real(row, "paycheck", 0) } });
        statement.movements.push_back(std::move(leg));
    }
    // A charge appears only when it is ticked and stands on the side being shown: the owner's
    // preview takes owner charges alone, and the driver's takes the rest.
    for (const auto &row : c["charges"])
        if (flag(row, "settlementInclude", false) && flag(row, "isOwnerCharge", false) == owner)
            statement.charges.push_back({ { "date", text(row, "date") }, { "type", text(row, "type") },
                { "description", text(row, "description") }, { "rate", real(row, "rate", 0) } });
    // Filters the rows of fuel, codes and tolls the same way and hands `shape` both the stored
    // record and the prepared row. A row whose record can no longer be read is left out. Most
    // shapes need only the record; the toll's takes the truck's number from the row.
    const auto checked = [&](const nlohmann::json &answer, const char *path, auto shape) {
        std::vector<nlohmann::json> rows;
        for (const auto &row : answer["items"])
            if (flag(row, "settlementInclude", false) && flag(row, "payToOwner", false) == owner)
                if (const auto record = read(scope(path, tenant), number(row, "id")))
                    rows.push_back(shape(*record, row));
        return rows;
    };
    const FuelAmount fuel = FuelAmount::of(m_store.database(), tenant, run.companyId, *driver);
    statement.fuelCards
        = checked(f, "fuel-card-transactions", [&](const nlohmann::json &r, const nlohmann::json &) {
              return SettlementStatement::fuelCardRow(r, fuel);
          });
    statement.expressCodes = checked(e, "express-codes", [](const nlohmann::json &r, const nlohmann::json &) {
        return SettlementStatement::expressCodeRow(r);
    });
    statement.tolls = checked(t, "tolls", [](const nlohmann::json &r, const nlohmann::json &row) {
        return SettlementStatement::tollRow(r, text(row, "truckUnitNumber"));
    });
    nlohmann::json &s = statement.figures;
    // A paycheck given in the body takes the place of the movements' total; the other amounts
    // always come from the preparations.
    s = { { "paycheck", real(body, "paycheck", part(m, "movements")) },
        { "driverChargesDeductions", part(c, "deductions") },
        { "driverChargesReimbursements", part(c, "reimbursements") },
        { "driverChargesEarnings", part(c, "earnings") }, { "fuelCards", part(f, "items") },
        { "moneyCodes", part(e, "items") }, { "tolls", part(t, "items") } };
    // Deductions, fuel, codes and tolls are held as positive amounts and subtracted here. With a
    // paycheck of 1000, reimbursements of 50, earnings of 20, deductions of 100, fuel of 200,
    // codes of 30 and tolls of 40 the total is 700. It can fall below zero.
    s["total"] = real(s, "paycheck", 0) + real(s, "driverChargesReimbursements", 0)
        + real(s, "driverChargesEarnings", 0) - real(s, "driverChargesDeductions", 0)
        - real(s, "fuelCards", 0) - real(s, "moneyCodes", 0) - real(s, "tolls", 0);
    // The year to date: the payee's stored settlements and this one.
    statement.yearToDate = SettlementStatement::yearToDateOf(m_store, context, tenant,
        { { "driverId", driverId }, { "type", owner ? "Owner" : "Driver" } }, text(body, "settlementDate"),
        0);
    // The stored settlements cannot include this one, so its paycheck is added to the year's gross
    // and its total to the year's net: a stored gross of 9000 and a paycheck of 1000 show 10000.
    // The step is skipped when no year to date came back.
    if (statement.yearToDate.is_object()) {
        statement.yearToDate["gross"] = real(statement.yearToDate, "gross", 0) + real(s, "paycheck", 0);
        statement.yearToDate["net"] = real(statement.yearToDate, "net", 0) + real(s, "total", 0);
    }
    statement.noteCarriedDebt(real(s, "total", 0));
    // Its figures, which the edge masks and prints (SettlementStatement::previewAnswers()).
    nlohmann::json figures = statement.toFigures();
    figures["fileName"] = "Settlement_preview.pdf";
    sendJson(res, 200, figures);
}

// Sends the settlements of the tenant's jobs whose time has come. It first collects the ids of due
// jobs under the database lock, then handles each job in a transaction of its own, so an exception
// on one job does not take back those finished before it.
void DriverPayRoutes::runDueJobs(const std::string &tenantId)
{
    // One caller at a time; a request arriving meanwhile does not wait.
    std::unique_lock running(m_dueJobs, std::try_to_lock);
    if (!running.owns_lock() || tenantId.empty())
        return;
    const ListScope jobs = scope("scheduled-jobs", tenantId);
    // The clock counts seconds; the times it is compared with below are in milliseconds.
    const std::int64_t now = m_companies.clock().nowSeconds() * 1000;
    std::vector<std::int64_t> due;
    {
        Database &db = m_store.database();
        auto guard = db.lock();
        auto found = db.prepare("SELECT id, \"scheduledDate\" FROM \"" + jobs.kind->table()
            + "\" WHERE tenant_id = ?1 AND \"status\" = 'Scheduled' AND \"action\" = 'SettlementsSending'");
        found.bind(1, tenantId);
        while (found.step()) {
            // A job whose date is missing or cannot be read is never due and stays scheduled. One
            // scheduled for exactly this moment is due.
            const auto when = found.isNull(1) ? std::nullopt : datetime::parseDateTime(found.text(1), 0);
            if (when && *when <= now)
                due.push_back(found.integer(0));
        }
    }
    // Each job is asked again inside the transaction that sends it and
    // marks it done: one changed or cancelled meanwhile is left as it is.
    for (const std::int64_t id : due)
        m_store.transaction([&] {
            const auto job = read(jobs, id);
            if (!job || text(*job, "status") != "Scheduled")
                return;
            // Parameters that are no object give an empty list. Such a job mails nothing but is
            // still finished below, so it is not picked up again.
            const nlohmann::json params = job->value("jobParams", nlohmann::json::object());
            const nlohmann::json listed
                = params.is_object() ? params.value("ids", nlohmann::json::array()) : nlohmann::json::array();
            std::size_t sent = 0;
            std::vector<std::int64_t> mailedBefore;
            std::string unsent;
            // The statements are made for the user who scheduled the sending,
            // as his own answers are: what he may not read stays off them.
            const std::int64_t scheduler = params.is_object() ? number(params, "userId") : 0;
            // A job that names no user is sent under the caller whose request set off this run.
            const Caller author
                = scheduler ? Caller::of(m_accounts, Session { {}, scheduler, tenantId }) : Caller::current();
            // Held in a named variable so that it lasts until the end of this job's work; the
            // mailings below run while it stands, and it ends before the next job begins.
            const Caller::Scope as(author);
            const ListScope settlements = scope("settlements", tenantId);
            // Entries that are no whole numbers are passed over without a note in the result.
            for (const auto &settlement : listed)
                if (settlement.is_number_integer()) {
                    // One mail per settlement: one sent at its post (or by
                    // hand) since it was listed is not mailed again.
                    const auto stored = read(settlements, settlement.get<std::int64_t>());
                    if (stored && !text(*stored, "emailSentDate").empty()) {
                        mailedBefore.push_back(settlement.get<std::int64_t>());
                        continue;
                    }
                    // A settlement that could not be mailed adds its reason to the message, and
                    // the loop goes on with the next one.
                    const std::string why = mailSettlement(tenantId, settlement.get<std::int64_t>());
                    if (why.empty())
                        ++sent;
                    else
                        unsent += " " + why;
                }
            std::string skipped;
            for (const std::int64_t before : mailedBefore)
                skipped += (skipped.empty() ? "" : ", ") + std::to_string(before);
            if (!skipped.empty())
                skipped = ". Sent before, not mailed again: settlement"
                    + std::string(mailedBefore.size() > 1 ? "s " : " ") + skipped;
            // Leaving "Scheduled" is what keeps the next run from sending the job again. The
            // status does not depend on how many mails went out; the message tells that. Two sent,
            // with 7 and 9 mailed earlier, reads "2 settlements sent. Sent before, not mailed
            // again: settlements 7, 9", followed by the reasons for those that failed. The update
            // names no author.
            m_store.update(jobs, id,
                { { "status", "Successful" },
                    { "resultMessage",
                        std::to_string(sent) + " settlements sent" + skipped
                            + (unsent.empty() ? "" : "." + unsent) } },
                m_companies.of(tenantId).list(), nullptr);
        });
}

} // namespace localserver
