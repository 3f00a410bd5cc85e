#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class Api;
class OrderLegs;

// The stops of an order as the stop form reads and writes them, and the
// appointment of a stop that came with an EDI tender:
//   GET orders/<id>/stops/max-pay-unit            {"maxPayUnit"}: the order's gross pay
//   GET orders/<id>/stops/<s>[?extraData=true]    the stop, with "extraData"
//        {"maxPayUnit", "isStopEditable" (false once the order is invoiced,
//        completed, paid or void)} when asked
//   POST orders/<id>/stops | PUT orders/<id>/stops/<s>
//        the stop's own fields of the body, written under the stops' rules
//        (StopKindRules) as every other road writes them. Actual dates are
//        taken only on stored stops, a new stop comes last unless it names
//        its priority. Every write sends event 1150.
//   addStops: the "stops" of POST orders [{"type" (number or key),
//        "scheduledDateFrom", "scheduledDateTo", "locationId" or "location"
//        {"name", "address", "city", "state", "zip", "country"}}] in their
//        order; a "location" becomes a stored location.
//   PUT edi-tender-stops/<s>/appointment {"dateFrom", "dateTo", "lateReason"}
//        the stop's new scheduled dates, a write of the stop by the signed-in
//        user under the stops' rules; only for a stop linked to a tender
//        stop (404). Answers {"warnings": [...]}: a truck that arrived after
//        the new appointment without a late reason.
class StopRoutes
{
public:
    explicit StopRoutes(OrderLegs &legs)
        : m_legs(legs)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();
    void registerOn(Api &api);
    // The stops a new order came with, in their order, inside the caller's
    // transaction; the order's own pickup and delivery stops move it.
    void addStops(const RecordTarget &order, std::int64_t orderId, const nlohmann::json &stops);

    static bool isTypeKey(const std::string &key);
    static bool isStatusKey(const std::string &key);

private:
    void read(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    void write(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    nlohmann::json stop(const ListScope &scope, std::int64_t id);
    double maxPayUnit(const std::string &tenantId, std::int64_t orderId);
    bool stopEditable(const std::string &tenantId, std::int64_t orderId);
    std::int64_t locationOf(const RecordTarget &target, const nlohmann::json &stop);

    OrderLegs &m_legs;
};

} // namespace localserver
