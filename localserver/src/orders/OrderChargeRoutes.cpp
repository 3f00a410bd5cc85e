/*
 * Answers an order's charge requests that need more than the stored charge: defaults for a new
 * one, a charge with its related records, and saving. A save splits the body in two: the charge
 * itself goes to the order's charges, while the driver's and co-driver's amounts become separate
 * charges owned by those drivers. The charge holds the ids of these parts, so it is written first,
 * then the parts, then the ids. These writes and the history share one transaction.
 */
#include "orders/OrderChargeRoutes.h"
#include "orders/OrderJson.h"
#include "shapes/BodyReading.h"

#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/OrderChargeTypes.h"
#include "orders/OrderTotals.h"
#include "records/KindRegistry.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <array>

namespace localserver {
namespace {

using orderjson::bodyOf;
using orderjson::idOf;
using orderjson::keyOrNull;

// A missing member or one that is not a number counts as 0, so the sums and comparisons below need
// no checks of their own.
double orderChargeNumberOf(const nlohmann::json &object, const char *member)
{
    const auto it = object.find(member);
    return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
}

} // namespace

RecordRoutes::Extension OrderChargeRoutes::extension()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        // Drivers own charges as well, so the path alone is not enough: the owner must be an
        // order. Returning false leaves the request unanswered here.
        if (!kind.owned || kind.path != "charges" || target.scope.ownerKind != "orders")
            return false;
        const auto &rest = target.rest;
        if (req.method == "GET" && rest.size() == 1 && rest[0] == "load-new") {
            loadNew(target, res);
            return true;
        }
        // An id of 0 stands for "no id": no further path part, more than one, or text that is no
        // id.
        const std::int64_t id = rest.size() == 1 ? RecordRoutes::parseId(rest[0]) : 0;
        // Only the presence of "relations" counts, not its value; a GET of a charge without it is
        // not answered here.
        if (req.method == "GET" && id && QueryReading::of(req).has("relations")) {
            read(target, id, res);
            return true;
        }
        // POST comes with id 0 and PUT with a real one, which is how write() tells creating from
        // changing.
        if ((req.method == "POST" && rest.empty()) || (req.method == "PUT" && id)) {
            write(session, target, id, req, res);
            return true;
        }
        return false;
    };
}

// Reads the order that owns the charges, or throws 404, so that loading, reading and saving are
// refused for an order that does not exist.
nlohmann::json OrderChargeRoutes::orderOf(const RecordTarget &target)
{
    const ListScope orders { m_store.kinds().find("orders"), target.scope.tenantId, {}, 0 };
    const auto order
        = m_store.read(orders, target.scope.ownerId, m_companies.of(target.scope.tenantId).list());
    if (!order)
        throw HttpError::notFound("No orders record " + std::to_string(target.scope.ownerId) + ".");
    return *order;
}

void OrderChargeRoutes::loadNew(const RecordTarget &target, httplib::Response &res)
{
    const nlohmann::json order = orderOf(target);
    // An order with 420 loaded and 80 empty miles answers "totalMiles" 500. Ids that are not set
    // go out as null, not as 0.
    sendJson(res, 200,
        { { "payUnit", orderChargeNumberOf(order, "payUnit") },
            { "totalMiles",
                orderChargeNumberOf(order, "loadedMiles") + orderChargeNumberOf(order, "emptyMiles") },
            { "driverId", keyOrNull(idOf(order.value("driverId", nlohmann::json()))) },
            { "coDriverId", keyOrNull(idOf(order.value("coDriverId", nlohmann::json()))) },
            { "invoicingCompanyId", keyOrNull(idOf(order.value("invoicingCompanyId", nlohmann::json()))) } });
}

void OrderChargeRoutes::read(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    auto charge = m_store.read(target.scope, id, company.list());
    if (!charge)
        throw HttpError::notFound("No charges record " + std::to_string(id) + ".");
    const nlohmann::json order = orderOf(target);
    // The drivers' parts are charges the drivers keep (their extra pay).
    const ListScope parts { m_store.kinds().findOwned(m_store.kinds().get("drivers"), "charges"),
        target.scope.tenantId, {}, 0 };
    const ListScope accounts { m_store.kinds().find("accounts"), target.scope.tenantId, {}, 0 };
    // Both parts go the same way: the id kept in the charge leads to the part, and the part's
    // "accountId" to its account. An id of 0 or a record that is gone gives null for the relation
    // instead of an error.
    for (const auto &[idKey, relation] : { std::pair { "driverChargeId", "driverCharge" },
             std::pair { "coDriverChargeId", "coDriverCharge" } }) {
        const std::int64_t partId = idOf(charge->value(idKey, nlohmann::json()));
        auto part = partId ? m_store.read(parts, partId, company.list()) : std::nullopt;
        if (!part) {
            (*charge)[relation] = nullptr;
            continue;
        }
        const std::int64_t accountId = idOf(part->value("accountId", nlohmann::json()));
        const auto account = accountId ? m_store.read(accounts, accountId, company.list()) : std::nullopt;
        (*part)["account"] = account ? *account : nlohmann::json();
        (*charge)[relation] = *part;
    }
    (*charge)["order"] = order;
    (*charge)["extraData"] = { { "totalMiles",
        orderChargeNumberOf(order, "loadedMiles") + orderChargeNumberOf(order, "emptyMiles") } };
    sendJson(res, 200, *charge);
}

// Creates the charge when id is 0 and changes it otherwise; id then takes the new key, which the
// steps after it use.
void OrderChargeRoutes::write(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    const nlohmann::json order = orderOf(target);
    const auto company = m_companies.of(target.scope.tenantId);
    std::optional<nlohmann::json> stored;
    if (id) {
        stored = m_store.read(target.scope, id, company.list());
        if (!stored)
            throw HttpError::notFound("No charges record " + std::to_string(id) + ".");
    }
    nlohmann::json body = bodyOf(req).json();
    // The type is wanted for the history entry: a PUT that leaves it out takes the stored one. It
    // is not checked here.
    const std::string type = body.contains("type") ? orderjson::textOf(body, "type")
        : stored                                   ? orderjson::textOf(*stored, "type")
                                                   : "";
    // Its type, rate and quantity are the kind's rules (OrderChargeKindRules).
    const nlohmann::json driverPart = body.value("driverCharge", nlohmann::json::object());
    const nlohmann::json coDriverPart = body.value("coDriverCharge", nlohmann::json::object());
    // The amounts come from the body alone. A PUT without them counts as 0, and writeDriverPart
    // then removes the parts the charge had.
    const double amounts[]
        = { orderChargeNumberOf(body, "driverEarnings"), orderChargeNumberOf(body, "driverDeduction"),
              orderChargeNumberOf(body, "coDriverEarnings"), orderChargeNumberOf(body, "coDriverDeduction") };
    // The nested parts are no fields of the charge, and the links to them are set below by the
    // server, so a client cannot point a charge at some other part.
    for (const char *member : { "driverCharge", "coDriverCharge", "driverChargeId", "coDriverChargeId" })
        body.erase(member);
    // Defaults are for new charges only; on a PUT they would overwrite the stored date, customer
    // flag and quantity.
    if (!id) {
        if (!body.contains("date"))
            body["date"] = company.today;
        if (!body.contains("customerCharge"))
            body["customerCharge"] = true;
        if (!body.contains("quantity"))
            body["quantity"] = 1;
    }
    // The owner comes from the path and replaces whatever "orderId" the body names.
    body["orderId"] = target.scope.ownerId;
    // One transaction holds the charge, the parts, the links and the history, so that no link is
    // kept to a part that was not written.
    m_store.transaction([&] {
        if (id)
            m_store.update(target.scope, id, body, company.list(), &target.author);
        else
            id = m_store.create(target.scope, body, company.list(), &target.author);
        // Read back because the part ids were erased from the body and a PUT may leave out the
        // type; writeDriverPart needs both as stored.
        nlohmann::json charge = *m_store.read(target.scope, id, company.list());
        const bool driverChanged = writeDriverPart(
            target, order, charge, "driverId", "driverChargeId", amounts[0], amounts[1], driverPart);
        const bool coDriverChanged = writeDriverPart(
            target, order, charge, "coDriverId", "coDriverChargeId", amounts[2], amounts[3], coDriverPart);
        // The ids of new parts are known only now, hence a second write with just the two links.
        m_store.update(target.scope, id,
            { { "driverChargeId", charge.value("driverChargeId", nlohmann::json()) },
                { "coDriverChargeId", charge.value("coDriverChargeId", nlohmann::json()) } },
            company.list());
        writeHistory(target, session.userId, "Accessorial", type);
        if (driverChanged || coDriverChanged)
            writeHistory(target, session.userId, "ExtraPay", type);
    });
    // 201 for a charge that was created, 200 for one that was changed.
    sendJson(res, stored ? 200 : 201, *m_store.read(target.scope, id, company.list()));
}

// Brings one driver's part in line with the amounts and puts its id, or null, into the passed
// charge, which the caller must then store. It returns false only when there was no part and none
// is wanted; rewriting a part with equal values counts as a change too.
bool OrderChargeRoutes::writeDriverPart(const RecordTarget &target, const nlohmann::json &order,
    nlohmann::json &charge, const char *driverKey, const char *partKey, double earnings, double deduction,
    const nlohmann::json &part)
{
    const auto company = m_companies.of(target.scope.tenantId);
    // A driver's part is extra pay the driver keeps with their own charges,
    // where the driver's pay runs find it and the order's Extra Pay tab
    // lists it.
    const RecordKind *charges = m_store.kinds().findOwned(m_store.kinds().get("drivers"), "charges");
    // This scope names no owner and so finds a part whichever driver has it; driversParts below is
    // bound to the order's present driver.
    const ListScope parts { charges, target.scope.tenantId, {}, 0 };
    const std::int64_t driver = idOf(order.value(driverKey, nlohmann::json()));
    const ListScope driversParts { charges, target.scope.tenantId, "drivers", driver };
    const std::int64_t existing = idOf(charge.value(partKey, nlohmann::json()));
    // A deduction above 0 wins over earnings: 50 earned and 20 deducted give one "Deduction" of
    // 20, not a net 30.
    const double amount = deduction > 0 ? deduction : earnings;
    // No driver on the order or no amount above 0 means no part, so one left from an earlier save
    // is removed and unlinked.
    if (!driver || amount <= 0) {
        if (!existing)
            return false;
        if (m_store.exists(parts, existing))
            m_store.remove(parts, existing, &target.author);
        charge[partKey] = nullptr;
        return true;
    }
    // The part is dated today on each save, also when it already exists. Its description is the
    // charge type's readable name, "Additional Stops" for "AdditionalStops".
    const nlohmann::json values = { { "type", deduction > 0 ? "Deduction" : "Earnings" }, { "rate", amount },
        { "driverId", driver }, { "orderId", target.scope.ownerId },
        { "accountId", keyOrNull(idOf(part.value("accountId", nlohmann::json()))) },
        { "chargesCodeId", keyOrNull(idOf(part.value("chargesCodeId", nlohmann::json()))) },
        { "date", company.today }, { "description", OrderChargeTypes::nameOf(orderjson::textOf(charge, "type")) } };
    if (existing && m_store.exists(driversParts, existing)) {
        m_store.update(driversParts, existing, values, company.list(), &target.author);
    } else {
        // Another driver's part (the order's driver changed since) goes.
        if (existing && m_store.exists(parts, existing))
            m_store.remove(parts, existing, &target.author);
        // A part cannot simply move to another driver's charges: a new one is made and its id
        // replaces the old link.
        charge[partKey] = m_store.create(driversParts, values, company.list(), &target.author);
    }
    return true;
}

// The entry goes to the order that owns the charge, with the charge's type as its comment.
void OrderChargeRoutes::writeHistory(
    const RecordTarget &target, std::int64_t userId, const std::string &action, const std::string &comment)
{
    orderjson::writeHistory(
        m_store, m_companies, target.scope.tenantId, target.scope.ownerId, userId, action, comment);
}

} // namespace localserver
