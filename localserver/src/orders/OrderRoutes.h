#pragma once

#include "orders/OrderCounters.h"
#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>
#include <utility>

namespace localserver {

class AccountStore;

// The order record beyond the generic paths, under "/api/app/":
//   POST orders, PUT orders/<id>          the order, checked by its rules on
//                                         every write (OrderKindRules): the
//                                         stops follow the shipper and consignee,
//                                         the miles come from the stops, history
//                                         is written
//   GET  orders/<id>?extraData=true       the record with "extraData"
//   GET  orders/<id>/counters              its tabs' counters (OrderCounters)
//   GET|PUT orders/<id>/macropoint        the tracking request (404 while the
//                                         company has no tracking provider)
//   GET  orders/shipper-info/<location>, orders/consignee-info/<location>
//   GET  orders/customer-users?customerId=<id>
//   GET  orders/<id>/tracking-info, tracking-email-preview
//   POST orders/<id>/start-tracking (400 when the end is not after the start),
//        orders/<id>/stop-tracking (409 without tracking)
//   POST orders with "stops"               the order, then its stops (NewStops)
//   GET  orders/<id>/driver-charges/list, orders/<id>/money-codes/list
//   GET  order-ifta/<id>/list, drivers/short-list?ids=..., locations/create-by-zip (POST)
// Registered before the generic record paths.
class OrderRoutes
{
public:
    OrderRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts, RecordRoutes &records)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_records(records)
        , m_counters(store, companies)
    { }

    // Adds the stops a new order came with ("stops" of POST orders), inside
    // the order's transaction.
    using NewStops = std::function<void(const RecordTarget &order, std::int64_t orderId,
        const nlohmann::json &stops)>;
    void setNewStops(NewStops newStops) { m_newStops = std::move(newStops); }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights (the drivers' short
    // list and a location made from a ZIP code among them).
    std::vector<RecordShape> shapes();
    // After a stop of the order was written: the miles follow its stops.
    void stopsMoved(const ListScope &orders, std::int64_t id) { computeMiles(orders, id); }
    // The paths outside the described kinds (IFTA miles, the order groups).
    void registerOn(Api &api);
    // Told after a write changed an order's stops, movements or miles (the
    // clients' event that the order's legs changed).
    using LegsChanged = std::function<void(const std::string &tenantId, std::int64_t orderId)>;
    void setLegsChanged(LegsChanged legsChanged) { m_legsChanged = std::move(legsChanged); }
    // An order just invoiced gets its invoice document.
    using Invoiced = std::function<void(const ListScope &orders, std::int64_t orderId, std::int64_t userId)>;
    void setInvoiced(Invoiced invoiced) { m_invoiced = std::move(invoiced); }
    // One status operation of an order ("invoice", "complete", "rollback",
    // ...) as POST orders/<id>/<what> runs it, `body` being its request body;
    // throws the HttpError that path would answer.
    void runStatusOperation(const Session &session, const RecordTarget &target, std::int64_t id,
        const std::string &what, const std::string &body);

private:
    bool orders(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool others(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void create(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    void update(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    void read(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);

    // The stored order (404 when absent).
    nlohmann::json order(const ListScope &scope, std::int64_t id);
    // Empty and loaded miles from the start point and the stops' locations.
    void computeMiles(const ListScope &scope, std::int64_t id);
    void writeHistory(const ListScope &scope, std::int64_t id, std::int64_t userId, const std::string &action,
        const std::string &comment);
    bool macropointEnabled(const std::string &tenantId);
    // The company's "OrderTargetCostPercent": the share of an order's rate
    // kept from the driver's gross pay (0 when unset).
    double targetCostPercent(const std::string &tenantId);
    nlohmann::json iftaMiles(const std::string &tenantId, std::int64_t id);
    std::string now() const;
    void sendOrder(const ListScope &scope, std::int64_t id, int status, httplib::Response &res);

    // Status operations (OrderStatusRoutes.cpp): POST orders/<id>/invoice
    // {"date"}, complete, hold {"reason"}, unhold, clear and void (query
    // flags "clearAssets", "clearAccessorials", "clearExtraPay") and
    // rollback (one step back), mark-tonu {"customerRate"}; 409 where the order's status or hold
    // forbids it, 403 without the right.
    bool statusOperation(const Session &session, const RecordTarget &target, std::int64_t id,
        const std::string &what, const httplib::Request &req, httplib::Response &res);
    void requireRight(const Session &session, int right, const std::string &message);
    void clearOrder(const RecordTarget &target, std::int64_t id, bool clearAssets, bool clearAccessorials,
        bool clearExtraPay, nlohmann::json &changes);

    // Sub-records (OrderSubRecordRoutes.cpp): DELETE orders/<id>/stops/<s>,
    // POST .../stops/<s>/move-up|move-down, orders/<id>/add-ltl|delete-ltl
    // {"ltlOrderId"}, DELETE .../charges/<c>, POST .../bids/<b>/approve|reject,
    // POST .../movements/<m>/delete-empty-move.
    bool subRecordOperation(
        const Session &session, const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    std::vector<nlohmann::json> stopsOf(const std::string &tenantId, std::int64_t orderId);
    void legsChanged(const std::string &tenantId, std::int64_t orderId)
    {
        if (m_legsChanged)
            m_legsChanged(tenantId, orderId);
    }

    // Connecting (OrderConnectRoutes.cpp): POST orders/<id>/connect
    // {"truckId" | "carrierId", "dispatched", "startPointLocationId",
    // "startPointDate", "macropointOrder"}, orders/<id>/disconnect (right 54).
    bool connectOperation(const Session &session, const RecordTarget &target, std::int64_t id,
        const std::string &what, const httplib::Request &req, httplib::Response &res);
    // Many at once (OrderBulkConnectRoutes.cpp): POST orders/connect?ids=..
    // and orders/disconnect?ids=.. (at most 100) run the one-order operation
    // for each id; an order on hold is skipped with a "warning".
    void bulkConnect(const Session &session, const RecordTarget &target, const std::string &what,
        const httplib::Request &req, httplib::Response &res);
    // EDI load tenders (OrderTenderRoutes.cpp): GET edi-tenders/<t> (the
    // document with "status" as its key name, the parties and "order"
    // {"id"}), GET edi-tenders/<t>/stops, POST edi-tenders/<t>/retrieve (the
    // document as the partner holds it), accept and reject {"id", "reason",
    // "description"}.
    bool holdsTenderRight(const Session &session, int right) const;
    bool tenderOperation(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    nlohmann::json tenderDocument(const ListScope &scope, std::int64_t id);
    // The tenders waiting at the partners (OrderTenderInbox.cpp): POST
    // edi-tenders/retrieve brings those of the active partnerships not yet
    // retrieved ({"count"}); the service operator (the company's service
    // staff, user id 0 to the client) alone deletes a
    // tender (DELETE edi-tenders/<t>) and clears partnerships' retrieved
    // marks (POST edi-tenders/reset {"ids"}).
    bool tenderInbox(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    std::int64_t tenderOrderId(const std::string &tenantId, std::int64_t tenderId);
    std::int64_t orderFromTender(
        const Session &session, const RecordTarget &target, std::int64_t tenderId, const nlohmann::json &tender);
    // Who a new order is entered by: the signed-in user's staff user record (null for none).
    nlohmann::json enteredBy(const Session &session, const RecordTarget &target);
    // Dispatch (OrderDispatchRoutes.cpp): GET orders/<id>/stops/dispatch-info,
    // the order's assets and hazardous class with the truck's previous order;
    // POST orders/<id>/rollback {"stopId"}, the latest dispatched stop back
    // to Available with its leg.
    bool dispatchInfo(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void rollBackStop(const Session &session, const RecordTarget &target, std::int64_t id,
        std::int64_t stopId, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
    OrderCounters m_counters;
    NewStops m_newStops;
    LegsChanged m_legsChanged;
    Invoiced m_invoiced;
};

} // namespace localserver
