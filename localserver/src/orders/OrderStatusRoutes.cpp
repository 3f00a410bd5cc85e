#include "auth/Account.h"
#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/JsonMembers.h"
#include "orders/MovementKindRules.h"
#include "orders/OrderKindRules.h"
#include "orders/OrderMiles.h"
#include "orders/OrderPaidTrip.h"
#include "orders/OrderRoutes.h"
#include "orders/StopKindRules.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <tuple>

// The operations that move an order through its statuses, each checked
// against the order's status, hold and the user's rights; each writes one
// history entry.

namespace localserver {
namespace {

using members::flagOf;
using members::idOf;
using members::textOf;

constexpr int invoiceRight = 34;
constexpr int completeRight = 35;
constexpr int clearRight = 37;
constexpr int voidRight = 38;
constexpr int orderStatusRollBackRight = OrderKindRules::rollBackRight;
constexpr int rollBackFinalRight = 210; // roll back an invoiced or completed order
constexpr int clearFinalRight = 212;    // clear an invoiced or completed order

HttpError orderStatusConflict(std::string message)
{
    return { 409, std::move(message) };
}

bool isFinal(std::string_view status)
{
    return status == "Invoiced" || status == "Completed";
}

// The status one step back, empty where an order cannot be rolled back.
std::string rolledBack(std::string_view status, bool tonu)
{
    if (status == "InProgress" || status == "Void")
        return "Unassigned";
    if (status == "Delivered")
        return "InProgress";
    if (status == "Invoiced")
        return tonu ? "TONU" : "Delivered";
    if (status == "Completed")
        return "Invoiced";
    return {};
}

bool queryFlag(const httplib::Request &req, const char *name)
{
    return QueryReading::of(req).value(name) == "true";
}

} // namespace

void OrderRoutes::requireRight(const Session &session, int right, const std::string &message)
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    if (member && member->userType == StaffAccounts::administrator)
        return;
    if (!member || !StaffAccounts::hasRight(member->rights, right))
        throw HttpError::forbidden(message);
}

void OrderRoutes::runStatusOperation(const Session &session, const RecordTarget &target, std::int64_t id,
    const std::string &what, const std::string &body)
{
    httplib::Request req;
    req.method = "POST";
    req.body = body;
    httplib::Response res;
    if (!statusOperation(session, target, id, what, req, res))
        throw HttpError::notFound("No status operation " + what + ".");
}

bool OrderRoutes::statusOperation(const Session &session, const RecordTarget &target, std::int64_t id,
    const std::string &what, const httplib::Request &req, httplib::Response &res)
{
    static constexpr std::array<std::string_view, 8> operations { "invoice", "complete", "hold", "unhold",
        "clear", "void", "rollback", "mark-tonu" };
    if (connectOperation(session, target, id, what, req, res))
        return true;
    if (req.method != "POST" || std::find(operations.begin(), operations.end(), what) == operations.end())
        return false;
    const ListScope &scope = target.scope;
    if (id == 0 && what == "clear") {
        // An order being written: nothing of it is stored to clear.
        requireRight(session, clearRight, "You may not clear this order.");
        sendJson(res, 200, nlohmann::json::object());
        return true;
    }
    const nlohmann::json stored = order(scope, id);
    const std::string status = textOf(stored, "status");
    const bool onHold = flagOf(stored, "hold");
    nlohmann::json changes = nlohmann::json::object();
    std::string action;
    std::string comment;
    // A new status is dated: the lists' Status Change Date.
    const auto datedStatus = [&] {
        if (changes.contains("status") && changes["status"] != status)
            changes["statusChangeDate"] = now();
    };

    if (what == "invoice") {
        requireRight(session, invoiceRight, "You may not invoice orders.");
        if (status != "Delivered" && status != "TONU")
            throw orderStatusConflict(
                "Only a Delivered or TONU order can be invoiced; this one is " + status + ".");
        if (onHold)
            throw orderStatusConflict("The order is on hold.");
        const BodyReading body = BodyReading::of(req);
        // The invoice's date is the company's day of the date or time given.
        const std::optional<std::string> date = body.value("date", nlohmann::json()).is_string()
            ? datetime::parseDate(
                TimeZone::dayOf(body["date"].get<std::string>(), m_companies.timeZone(scope.tenantId)))
            : std::nullopt;
        if (!date)
            throw HttpError::badRequest("\"date\" must be a valid date.");
        changes = { { "status", "Invoiced" } };
        if (textOf(stored, "invoiceNumber").empty())
            changes["invoiceNumber"] = textOf(stored, "orderNumber");
        // Billed now: the list's Date Billed and Invoice Age, and the due
        // date the customer's terms give.
        const auto company = m_companies.of(scope.tenantId);
        const auto dayNumber = [](const std::string &iso) {
            return datetime::daysFromCivil(std::stoi(iso.substr(0, 4)), unsigned(std::stoi(iso.substr(5, 2))),
                unsigned(std::stoi(iso.substr(8, 2))));
        };
        const std::int64_t invoiceDay = dayNumber(*date);
        // Billed on the invoice's date, at the time of day it was billed:
        // that wall-clock time on that day, with that day's offset (a day
        // before the clocks changed has another one than today).
        const std::string zone = m_companies.timeZone(scope.tenantId);
        const std::int64_t now = m_companies.clock().nowSeconds();
        const std::int64_t offset = std::int64_t(TimeZone::offsetMinutes(zone, now)) * 60;
        const std::int64_t wallOfDay = ((now + offset) % 86400 + 86400) % 86400;
        char wall[16];
        std::snprintf(wall, sizeof wall, "T%02d:%02d:%02d", int(wallOfDay / 3600), int(wallOfDay / 60 % 60),
            int(wallOfDay % 60));
        const auto billed = TimeZone::parseDateTime(*date + wall, zone);
        changes["emailSentDate"]
            = datetime::formatUtc(billed ? *billed : (invoiceDay * 86400 + wallOfDay - offset) * 1000);
        if (const std::int64_t customer = idOf(stored, "customerId")) {
            const auto billTo = m_store.read(
                { m_store.kinds().find("customers"), scope.tenantId, {}, 0 }, customer, company.list());
            const std::string terms = billTo ? textOf(*billTo, "paymentTerms") : std::string();
            int days = -1;
            for (const char c : terms)
                if (c >= '0' && c <= '9')
                    days = std::max(days, 0) * 10 + (c - '0');
            if (terms == "DueOnReceipt")
                days = 0;
            if (days >= 0)
                changes["dueDate"] = datetime::civilFromDays(invoiceDay + days);
        }
        action = "OrderInvoiced";
        comment = "Invoiced on " + *date;
    } else if (what == "complete") {
        requireRight(session, completeRight, "You may not complete orders.");
        if (status != "Invoiced")
            throw orderStatusConflict("Only an Invoiced order can be completed; this one is " + status + ".");
        if (onHold)
            throw orderStatusConflict("The order is on hold.");
        changes = { { "status", "Completed" } };
        action = "OrderCompleted";
        comment = "Completed";
    } else if (what == "hold") {
        if (isFinal(status) || status == "Void")
            throw orderStatusConflict("An order that is " + status + " cannot be put on hold.");
        const BodyReading value = BodyReading::of(req);
        const std::string reason
            = value.is_object() ? textOf(value.picked({ "reason" }), "reason") : std::string();
        // A hold that gives no reason keeps the one the order holds (none).
        changes = { { "hold", true } };
        if (value.is_object() && value.contains("reason"))
            changes["holdReason"] = reason;
        action = "OrderHold";
        comment = reason.empty() ? "On hold" : "On hold: " + reason;
    } else if (what == "unhold") {
        if (!onHold)
            throw orderStatusConflict("The order is not on hold.");
        changes = { { "hold", false }, { "holdReason", nullptr } };
        action = "OrderHold";
        comment = "Hold released";
    } else if (what == "clear" || what == "void") {
        const bool voiding = what == "void";
        if (voiding)
            requireRight(session, voidRight, "You may not void orders.");
        else
            requireRight(
                session, isFinal(status) ? clearFinalRight : clearRight, "You may not clear this order.");
        if (status == "Void" || status == "Quote")
            throw orderStatusConflict(
                "An order that is " + status + " cannot be " + (voiding ? "voided." : "cleared."));
        changes = { { "status", voiding ? "Void" : "Unassigned" }, { "dispatched", false } };
        action = voiding ? "OrderVoid" : "OrderClear";
        comment = voiding ? "Order voided" : "Order cleared";
        // Its trip's legs go before the order is voided: what a settlement
        // holds of them keeps the order as it is, with the order's sentence.
        if (voiding)
            OrderPaidTrip::require(m_store, scope, id, m_companies.of(scope.tenantId).list(), "voided");
        const bool clearAssets = queryFlag(req, "clearAssets");
        if (clearAssets)
            for (const char *asset : { "driverId", "coDriverId", "truckId", "trailerId", "carrierId" })
                changes[asset] = nullptr;
        m_store.transaction([&] {
            // Under the order's locks: of a closed order nothing is set
            // back, its paid movements least of all. A cleared order is
            // open first, a voided one once its trip is undone.
            datedStatus();
            const auto writeOrder = [&] {
                m_store.update(scope, id, changes, m_companies.of(scope.tenantId).list(),
                    OrderKindRules::action(target.author));
            };
            if (!voiding)
                writeOrder();
            clearOrder(target, id, false, queryFlag(req, "clearAccessorials"),
                queryFlag(req, "clearExtraPay"), changes);
            if (voiding)
                writeOrder();
            computeMiles(scope, id);
            writeHistory(scope, id, session.userId, action, comment);
        });
        sendOrder(scope, id, 200, res);
        legsChanged(scope.tenantId, id);
        return true;
    } else if (what == "mark-tonu") {
        if (status != "Unassigned" && status != "Assigned" && status != "InProgress")
            throw orderStatusConflict(
                "Only an Unassigned, Assigned or In Progress order can be marked TONU.");
        // The truck was not used: nothing may have been checked in after the first pickup.
        bool pickedUp = false;
        for (const auto &stop : stopsOf(scope.tenantId, id)) {
            const std::string type = textOf(stop, "type");
            const bool pickup = type == "OrderPickup" || type == "Pickup" || type == "LTLPickup";
            if (pickedUp && textOf(stop, "status") == "CheckedIn")
                throw orderStatusConflict("A stop after the first pickup has been checked in.");
            pickedUp = pickedUp || pickup;
        }
        const BodyReading body = BodyReading::of(req);
        // The rates are money the charges they make hold, amounts from 0 to
        // the ceiling of money (the body's declared shape, orderShapesTonu):
        // none (null or absent) makes no charge.
        const auto number = [&body](const char *name) {
            const nlohmann::json *it = body.member(name);
            return it && it->is_number() ? it->get<double>() : 0.0;
        };
        const double customerRate = number("customerRate");
        const auto company = m_companies.of(scope.tenantId);
        changes = { { "status", "TONU" }, { "tonu", true } };
        action = "TONU";
        comment = "Marked TONU";
        m_store.transaction([&] {
            if (customerRate > 0) {
                const ListScope charges { m_store.kinds().findOwned(*scope.kind, "charges"), scope.tenantId,
                    "orders", id };
                m_store.create(charges,
                    { { "type", "TONU" }, { "description", "TONU" }, { "rate", customerRate },
                        { "quantity", 1 }, { "customerCharge", true }, { "date", company.today } },
                    company.list(), &target.author);
            }
            // The drivers are paid for the trip they could not make.
            for (const auto &[who, driverKey] :
                { std::pair { "driver", "driverId" }, { "coDriver", "coDriverId" } }) {
                const double rate = number((std::string(who) + "Rate").c_str());
                const std::int64_t driver = idOf(stored, driverKey);
                if (rate <= 0 || !driver)
                    continue;
                const auto date = body.value(std::string(who) + "ChargeDate", nlohmann::json());
                const std::string accountKey = std::string(who) + "AccountId";
                const std::int64_t account = idOf(body.picked({ accountKey.c_str() }), accountKey.c_str());
                // Extra pay of the order, kept with the driver's charges,
                // where the driver's pay runs find it.
                m_store.create({ m_store.kinds().findOwned(m_store.kinds().get("drivers"), "charges"),
                                   scope.tenantId, "drivers", driver },
                    { { "type", "Earnings" }, { "rate", rate }, { "driverId", driver }, { "orderId", id },
                        { "accountId", account ? nlohmann::json(account) : nlohmann::json() },
                        { "date",
                            date.is_string() ? TimeZone::dayOf(date.get<std::string>(), company.codec.zone())
                                             : company.today },
                        { "description", "TONU" } },
                    company.list(), &target.author);
            }
            const ListScope movements { m_store.kinds().findOwned(*scope.kind, "movements"), scope.tenantId,
                "orders", id };
            const std::int64_t destination
                = idOf(body.picked({ "movementDestinationId" }), "movementDestinationId");
            // The truck was turned away: the loaded legs, never driven, are no
            // legs of the order, and the empty movement to its last location,
            // which starts at the start point, stands for every leg planned
            // from there. A leg a settlement pays stays as it was paid.
            double grossPay = 0;
            bool removed = false;
            const std::vector<nlohmann::json> legs
                = queryRows(m_store, movements, ListRequest {}, company.list());
            // The trip began when the truck left its start point: the order's
            // start date, else its first leg's, else its first stop's.
            nlohmann::json startDate = stored.value("startPointDate", nlohmann::json());
            if (!startDate.is_string()) {
                const auto priorityOf = [](const nlohmann::json &row) {
                    const auto it = row.find("priority");
                    return it != row.end() && it->is_number() ? it->get<double>() : 0.0;
                };
                const nlohmann::json *first = nullptr;
                for (const auto &row : legs)
                    if (row.value("dateFrom", nlohmann::json()).is_string()
                        && (!first || priorityOf(row) < priorityOf(*first)))
                        first = &row;
                if (first)
                    startDate = (*first)["dateFrom"];
            }
            if (!startDate.is_string())
                if (const auto stops = stopsOf(scope.tenantId, id); !stops.empty())
                    for (const char *key : { "actualDateFrom", "scheduledDateFrom", "scheduledDateTo" })
                        if (stops.front().value(key, nlohmann::json()).is_string()) {
                            startDate = stops.front()[key];
                            break;
                        }
            for (const auto &row : legs) {
                const bool paid
                    = MovementKindRules::settled(row, "driverSettlementId", "settlementDriverSkipped")
                    || MovementKindRules::settled(row, "coDriverSettlementId", "settlementCoDriverSkipped")
                    || MovementKindRules::settled(row, "carrierSettlementId", "settlementCarrierSkipped");
                if (!paid && (destination || textOf(row, "status") != "Empty")) {
                    m_store.remove(movements, idOf(row, "id"), &target.author);
                    removed = true;
                    continue;
                }
                const auto pay = row.find("payUnit");
                grossPay += pay != row.end() && pay->is_number() ? pay->get<double>() : 0.0;
            }
            // The order's gross pay is that of the legs it keeps: the
            // service's figure, whoever marks the order.
            if (removed)
                m_store.update(
                    scope, id, { { "payUnit", std::round(grossPay * 100) / 100 } }, company.list());
            // The truck goes on, empty, to where it was sent.
            if (destination) {
                // It runs from the order's start point (else from its first
                // stop, where the truck was turned away), with its places and
                // road miles as every other move has them.
                std::int64_t start = idOf(stored, "startPointLocationId");
                if (!start)
                    if (const auto stops = stopsOf(scope.tenantId, id); !stops.empty())
                        start = idOf(stops.front(), "locationId");
                nlohmann::json movement = { { "status", "Empty" }, { "locationEndId", destination },
                    { "locationId", start ? nlohmann::json(start) : nlohmann::json() },
                    { "priority", 1000 } };
                movement.update(OrderMiles::route(m_store, scope.tenantId,
                    start ? std::vector<std::int64_t> { start, destination }
                          : std::vector<std::int64_t> { destination },
                    company.list()));
                for (const char *asset : { "truckId", "trailerId", "driverId", "coDriverId", "carrierId" })
                    movement[asset] = stored.value(asset, nlohmann::json());
                if (body.contains("movementEndDate") && body["movementEndDate"].is_string())
                    movement["dateTo"] = body["movementEndDate"].json();
                // Never after its end: a start planned later than the truck
                // arrived empty is the arrival.
                if (startDate.is_string()) {
                    const auto start = datetime::parseDateTime(startDate.get<std::string>(), 0);
                    const auto end = movement.contains("dateTo")
                        ? datetime::parseDateTime(movement["dateTo"].get<std::string>(), 0)
                        : std::nullopt;
                    movement["dateFrom"] = start && end && *end < *start ? movement["dateTo"] : startDate;
                }
                m_store.create(
                    movements, movement, company.list(), MovementKindRules::booking(target.author));
            }
            datedStatus();
            m_store.update(scope, id, changes, company.list(), OrderKindRules::action(target.author));
            computeMiles(scope, id);
            writeHistory(scope, id, session.userId, action, comment);
        });
        sendOrder(scope, id, 200, res);
        legsChanged(scope.tenantId, id);
        return true;
    } else { // rollback
        const BodyReading value = BodyReading::of(req);
        if (value.is_object() && value.contains("stopId")) {
            const std::int64_t stopId = idOf(value.picked({ "stopId" }), "stopId");
            if (!stopId)
                throw HttpError::badRequest("\"stopId\" must name a stop.");
            rollBackStop(session, target, id, stopId, res);
            return true;
        }
        requireRight(session, isFinal(status) ? rollBackFinalRight : orderStatusRollBackRight,
            isFinal(status) ? "You may not roll back an " + status + " order."
                            : std::string("You may not roll back orders."));
        const std::string previous = rolledBack(status, flagOf(stored, "tonu"));
        if (previous.empty())
            throw orderStatusConflict("An order that is " + status + " cannot be rolled back.");
        changes = { { "status", previous } };
        action = "OrderRollBack";
        comment = status + " to " + previous;
    }
    datedStatus();
    m_store.transaction([&] {
        m_store.update(scope, id, changes, m_companies.of(scope.tenantId).list(),
            OrderKindRules::action(target.author,
                what == "rollback" ? OrderKindRules::rollBackOperation : OrderKindRules::actionOperation));
        writeHistory(scope, id, session.userId, action, comment);
    });
    if (what == "invoice" && m_invoiced)
        m_invoiced(scope, id, session.userId);
    sendOrder(scope, id, 200, res);
    return true;
}

void OrderRoutes::clearOrder(const RecordTarget &target, std::int64_t id, bool clearAssets,
    bool clearAccessorials, bool clearExtraPay, nlohmann::json &changes)
{
    const ListScope &scope = target.scope;
    const auto company = m_companies.of(scope.tenantId);
    const auto owned = [&](const char *kind) {
        return ListScope { m_store.kinds().findOwned(*scope.kind, kind), scope.tenantId, "orders", id };
    };
    // The trip is planned again: its movements go, its stops wait again.
    const ListScope movements = owned("movements");
    for (const auto &row : queryRows(m_store, movements, ListRequest {}, company.list()))
        m_store.remove(movements, idOf(row, "id"), &target.author);
    const ListScope stops = owned("stops");
    for (const auto &row : queryRows(m_store, stops, ListRequest {}, company.list()))
        m_store.update(stops, idOf(row, "id"),
            { { "status", "Available" }, { "actualDateFrom", nullptr }, { "actualDateTo", nullptr } },
            company.list(), StopKindRules::clearing(target.author));
    if (clearAssets) {
        for (const char *asset : { "driverId", "coDriverId", "truckId", "trailerId", "carrierId" })
            changes[asset] = nullptr;
    }
    if (clearAccessorials) {
        const ListScope charges = owned("charges");
        for (const auto &row : queryRows(m_store, charges, ListRequest {}, company.list()))
            if (flagOf(row, "customerCharge"))
                m_store.remove(charges, idOf(row, "id"), &target.author);
    }
    if (clearExtraPay) {
        // The order's extra pay, kept with its drivers' charges; what a
        // settlement has paid stays with that settlement.
        const RecordKind *kind = m_store.kinds().find("driver-charges");
        const RecordKind *charges = m_store.kinds().findOwned(m_store.kinds().get("drivers"), "charges");
        if (kind && charges) {
            ListRequest request;
            request.fields = { "id", "settlementID" };
            request.search = { { "orderId", { { "$eq", id } } } };
            const ListScope accessorials = owned("charges");
            const std::vector<nlohmann::json> parted
                = queryRows(m_store, accessorials, ListRequest {}, company.list());
            for (const auto &row :
                queryRows(m_store, { kind, scope.tenantId, {}, 0 }, request, company.list())) {
                if (idOf(row, "settlementID"))
                    continue;
                // An accessorial whose driver's part this was pays that driver nothing more.
                for (const auto &accessorial : parted)
                    for (const auto &[link, earnings, deduction] :
                        { std::tuple { "driverChargeId", "driverEarnings", "driverDeduction" },
                            { "coDriverChargeId", "coDriverEarnings", "coDriverDeduction" } })
                        if (idOf(accessorial, link) == idOf(row, "id"))
                            m_store.update(accessorials, idOf(accessorial, "id"),
                                { { link, nullptr }, { earnings, 0 }, { deduction, 0 } }, company.list());
                m_store.remove({ charges, scope.tenantId, {}, 0 }, idOf(row, "id"), &target.author);
            }
        }
    }
}

} // namespace localserver
