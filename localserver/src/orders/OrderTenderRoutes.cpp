#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/JsonMembers.h"
#include "orders/OrderKindRules.h"
#include "orders/OrderRoutes.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "users/StaffAccounts.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <string>
#include <utility>

// The EDI load tenders that customers offer the company: the tender document
// with its parties, its stops, and the answers to it. Accepting a tender that
// has no order yet makes its order; rejecting one voids the order it has.

namespace localserver {
namespace {

using members::flagOf;
using members::idOf;
using members::textOf;

constexpr int tendersViewRight = 232;
constexpr int tendersAnswerRight = 233;
constexpr const char *orderTenderStatusKeys[] = { "Available", "Canceled", "", "", "Updated" };

// The key name of a tender's stored status number; empty for another number.
std::string statusKey(const nlohmann::json &tender)
{
    const auto it = tender.find("status");
    const std::int64_t value = it != tender.end() && it->is_number_integer() ? it->get<std::int64_t>() : -1;
    return value >= 0 && value < 5 ? std::string(orderTenderStatusKeys[value]) : std::string();
}

BodyReading orderTenderBodyObject(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return value;
}

nlohmann::json orderTenderValueOr(const nlohmann::json &record, const char *member)
{
    return record.value(member, nlohmann::json());
}

// The order's equipment code of what a tender names: partners write the
// kind of trailer in words, often with its length ("Dry Van 53'"); a code
// the order knows is kept, and a kind of no known name stays as written.
nlohmann::json orderTenderEquipment(const nlohmann::json &value)
{
    if (!value.is_string())
        return value;
    static const std::pair<const char *, const char *> kinds[] = { { "V", "van" }, { "DV", "dry van" },
        { "VZ", "van hazmat" }, { "R", "reefer" }, { "RZ", "reefer hazmat" }, { "F", "flatbed" },
        { "FZ", "flatbed hazmat" }, { "SD", "step deck" }, { "HB", "hopper bottom" }, { "PO", "power only" },
        { "LB", "lowboy" }, { "TS", "tanker steel" }, { "CR", "container refrigerated" } };
    const std::string text = value.get<std::string>();
    // The words without a length or a size ("53'", "48ft").
    std::string words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty() || word.find_first_of("0123456789") != std::string::npos)
            continue;
        std::string lower;
        for (const char c : word)
            lower += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        words += (words.empty() ? "" : " ") + lower;
    }
    for (const auto &[code, name] : kinds)
        if (text == code || words == name)
            return code;
    return value;
}

} // namespace

std::int64_t OrderRoutes::tenderOrderId(const std::string &tenantId, std::int64_t tenderId)
{
    const ListScope orders { m_store.kinds().find("orders"), tenantId, {}, 0 };
    ListRequest request;
    request.fields = { "id" };
    request.search = { { "tenderId", { { "$eq", std::to_string(tenderId) } } } };
    const auto rows = queryRows(m_store, orders, request, m_companies.of(tenantId).list());
    return rows.empty() ? 0 : idOf(rows.front(), "id");
}

nlohmann::json OrderRoutes::tenderDocument(const ListScope &scope, std::int64_t id)
{
    const auto company = m_companies.of(scope.tenantId);
    auto tender = m_store.read(scope, id, company.list(), { "shipper", "consignee" });
    if (!tender)
        throw HttpError::notFound("No edi-tenders record " + std::to_string(id) + ".");
    nlohmann::json document = std::move(*tender);
    document["status"] = statusKey(document);
    // The partner's parties carry their phone as "phoneNumber".
    for (const char *party : { "shipper", "consignee" })
        if (auto it = document.find(party); it != document.end() && it->is_object())
            (*it)["phoneNumber"] = orderTenderValueOr(*it, "phone");
    const std::int64_t orderId = tenderOrderId(scope.tenantId, id);
    document["order"] = orderId ? nlohmann::json { { "id", orderId } } : nlohmann::json();
    document.erase("warnings");
    if (!document.contains("stops") || !document["stops"].is_array())
        document["stops"] = nlohmann::json::array();
    // The partner writes a stop's window in the company's wall-clock time,
    // as it writes the tender's: each goes out as the instant, like every
    // date-time the service answers, so that the stop and the tender read
    // the same.
    for (auto &stop : document["stops"]) {
        if (!stop.is_object())
            continue;
        for (const char *key : { "dateFrom", "dateTo" }) {
            const auto it = stop.find(key);
            if (it == stop.end() || !it->is_string())
                continue;
            if (const auto ms = company.codec.instant(it->get_ref<const std::string &>()))
                *it = datetime::formatUtc(*ms);
        }
    }
    return document;
}

std::int64_t OrderRoutes::orderFromTender(
    const Session &session, const RecordTarget &target, std::int64_t tenderId, const nlohmann::json &tender)
{
    const ListScope orders { m_store.kinds().find("orders"), target.scope.tenantId, {}, 0 };
    const auto company = m_companies.of(target.scope.tenantId);
    const nlohmann::json enteredByUser = enteredBy(session, target);
    const nlohmann::json pieces = orderTenderValueOr(tender, "pieces");
    const nlohmann::json body = { { "customerId", orderTenderValueOr(tender, "billCustomerId") },
        { "invoicingCompanyId", orderTenderValueOr(tender, "invoicingCompanyId") },
        { "rate", orderTenderValueOr(tender, "rate") },
        { "loadNumber", orderTenderValueOr(tender, "loadNumber") },
        { "pickupId", orderTenderValueOr(tender, "pickupId") },
        { "deliveryLocationId", orderTenderValueOr(tender, "deliveryId") },
        { "shipperDateFrom", orderTenderValueOr(tender, "pickupDateFrom") },
        { "shipperDateTo", orderTenderValueOr(tender, "pickupDateTo") },
        { "consigneeDateFrom", orderTenderValueOr(tender, "deliveryDateFrom") },
        { "consigneeDateTo", orderTenderValueOr(tender, "deliveryDateTo") }, { "status", "Unassigned" },
        { "tenderId", tenderId }, { "fromEdi", true }, { "createdBy", enteredByUser },
        { "orderNumber", "new" },
        // What the load is, as the tender gave it; the user who accepts it
        // coordinates it. The tender's loaded miles are those its partner
        // bills by (the order page's fixed loaded miles of an EDI order).
        { "bol", orderTenderValueOr(tender, "bolNumber") },
        { "pickupNumber", orderTenderValueOr(tender, "pickupNumber") },
        { "deliveryNumber", orderTenderValueOr(tender, "deliveryNumber") },
        { "seal", orderTenderValueOr(tender, "seal") },
        { "equipmentType", orderTenderEquipment(orderTenderValueOr(tender, "equipmentType")) },
        { "weight", orderTenderValueOr(tender, "weight") },
        { "pieces", pieces.is_number() ? nlohmann::json(pieces.dump()) : pieces },
        { "pallets", orderTenderValueOr(tender, "pallets") },
        { "dispatchNotes", orderTenderValueOr(tender, "comments") },
        { "fixedLoadedMiles", orderTenderValueOr(tender, "loadedMiles") },
        { "planningUserId", enteredByUser } };
    // The order is the tender's, booked whole by the acceptance (its
    // planner, its miles, its notes): every member is filled from the
    // stored tender, none from the request. Its history names the tender it
    // came from.
    std::vector<std::string_view> fromTender;
    for (const auto &member : body.items())
        fromTender.push_back(member.key());
    WriteOptions booking = bookingOf(&target.author, *orders.kind, {}, std::move(fromTender));
    booking.skip = { KindRule::History };
    const std::int64_t id = m_store.create(orders, body, company.list(), booking);
    writeHistory(
        orders, id, session.userId, "Rate", "Order created from load tender " + textOf(tender, "loadNumber"));
    return id;
}

bool OrderRoutes::holdsTenderRight(const Session &session, int right) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    return member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right));
}

bool OrderRoutes::tenderOperation(
    const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    if (target.scope.kind->owned || target.scope.kind->path != "edi-tenders")
        return false;
    if (!holdsTenderRight(session, tendersViewRight))
        throw HttpError::forbidden("You have no right to view EDI tenders.");
    if (rest.empty())
        return false;
    if (tenderInbox(session, target, req, res))
        return true;
    const std::int64_t tenderId = RecordRoutes::parseId(rest[0]);
    if (!tenderId)
        return false;
    const bool read = req.method == "GET" || req.method == "HEAD";
    if (rest.size() == 1 && read) {
        sendJson(res, 200, tenderDocument(target.scope, tenderId));
        return true;
    }
    if (rest.size() == 2 && rest[1] == "stops" && read) {
        // Each stop with its place as the company keeps it: "location" holds
        // the saved location's name, address and coordinate, or what the
        // partner sent when the stop names no saved location.
        nlohmann::json stops = tenderDocument(target.scope, tenderId)["stops"];
        const ListScope locations { m_store.kinds().find("locations"), target.scope.tenantId, {}, 0 };
        const auto company = m_companies.of(target.scope.tenantId);
        for (auto &stop : stops) {
            if (!stop.is_object())
                continue;
            const std::int64_t locationId = idOf(stop, "locationId");
            const auto saved
                = locationId ? m_store.read(locations, locationId, company.list()) : std::nullopt;
            const nlohmann::json &source = saved ? *saved : stop;
            nlohmann::json place = nlohmann::json::object();
            for (const char *key : { "name", "address", "city", "state", "zip", "country" })
                place[key] = textOf(source, key);
            place["latitude"] = orderTenderValueOr(source, "latitude");
            place["longitude"] = orderTenderValueOr(source, "longitude");
            stop["location"] = std::move(place);
        }
        sendJson(res, 200, stops);
        return true;
    }
    if (req.method != "POST" || rest.size() != 2
        || (rest[1] != "accept" && rest[1] != "reject" && rest[1] != "retrieve"))
        return false;
    const std::string &tenantId = target.scope.tenantId;
    const auto company = m_companies.of(tenantId);
    const auto tender = m_store.read(target.scope, tenderId, company.list());
    if (!tender)
        throw HttpError::notFound("No edi-tenders record " + rest[0] + ".");
    if (rest[1] == "retrieve") {
        sendJson(res, 200, tenderDocument(target.scope, tenderId));
        return true;
    }
    if (!holdsTenderRight(session, tendersAnswerRight))
        throw HttpError::forbidden("You have no right to accept or reject EDI tenders.");
    if (flagOf(*tender, "accepted") || flagOf(*tender, "rejected"))
        throw HttpError(409, "The tender has been answered.");
    if (statusKey(*tender) == "Canceled")
        throw HttpError(409, "The tender was canceled.");
    if (const auto expiration = datetime::parseDateTime(textOf(*tender, "offerExpiration"), 0);
        expiration && *expiration < m_companies.clock().nowSeconds() * 1000)
        throw HttpError(409, "The offer of the tender has expired.");
    // The partner answers with what it noted on the tender.
    nlohmann::json warnings = nlohmann::json::array();
    if (const auto notes = tender->find("warnings"); notes != tender->end() && notes->is_array())
        warnings = *notes;
    const bool accept = rest[1] == "accept";
    std::string reason;
    if (!accept) {
        const BodyReading body = orderTenderBodyObject(req);
        reason = textOf(body.picked({ "reason" }), "reason");
        if (reason.empty())
            throw HttpError::badRequest("\"reason\" must name a reject reason.");
        if (textOf(body.picked({ "description" }), "description").size())
            reason += " " + textOf(body.picked({ "description" }), "description");
    }
    const ListScope orders { m_store.kinds().find("orders"), tenantId, {}, 0 };
    std::int64_t orderId = tenderOrderId(tenantId, tenderId);
    m_store.transaction([&] {
        // The tender is the EDI hub's: the answer is the one mark this road sets.
        const std::string_view mark = accept ? "accepted" : "rejected";
        m_store.update(target.scope, tenderId, { { std::string(mark), true } }, company.list(),
            WriteOptions { &target.author, {}, {}, { mark } });
        if (accept && !orderId)
            orderId = orderFromTender(session, target, tenderId, *tender);
        // Rejecting the tender voids its order and takes its hold off.
        if (!accept && orderId) {
            m_store.update(orders, orderId, { { "status", "Void" }, { "hold", false } }, company.list(),
                OrderKindRules::action(target.author));
            writeHistory(orders, orderId, session.userId, "OrderVoid", "Tender rejected: " + reason);
        }
    });
    if (orderId)
        m_records.changed(orders, order(orders, orderId));
    nlohmann::json answer = { { "id", tenderId }, { "warnings", warnings } };
    // The order the acceptance made (or the one the tender had already).
    if (accept && orderId)
        answer["orderId"] = orderId;
    sendJson(res, 200, answer);
    return true;
}

} // namespace localserver
