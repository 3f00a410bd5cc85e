#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>

namespace localserver {

class AccountStore;

// The order record beyond the generic paths, under "/api/app/":
//   POST orders, PUT orders/<id>          the order, checked by OrderRules; the
//                                         stops follow the shipper and consignee,
//                                         the miles come from the stops, history
//                                         is written
//   GET  orders/<id>?extraData=true       the record with "extraData"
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
    { }

    // Adds the stops a new order came with ("stops" of POST orders), inside
    // the order's transaction.
    using NewStops = std::function<void(const RecordTarget &order, std::int64_t orderId,
        const nlohmann::json &stops)>;
    void setNewStops(NewStops newStops) { m_newStops = std::move(newStops); }

    RecordRoutes::Extension extension();
    // After a stop of the order was written: the miles follow its stops.
    void stopsMoved(const ListScope &orders, std::int64_t id) { computeMiles(orders, id); }
    // The paths outside the described kinds (IFTA miles, the order groups).
    void registerOn(Api &api);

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
    // Group ids of the body as {id, name}.
    void nameGroups(const std::string &tenantId, nlohmann::json &body);
    // The order's own pickup and delivery stops follow its shipper and consignee.
    void syncStops(const ListScope &scope, std::int64_t id, const nlohmann::json &order);
    // Empty and loaded miles from the start point and the stops' locations.
    void computeMiles(const ListScope &scope, std::int64_t id);
    void writeHistory(const ListScope &scope, std::int64_t id, std::int64_t userId, const std::string &action,
        const std::string &comment);
    bool macropointEnabled(const std::string &tenantId);
    nlohmann::json iftaMiles(const std::string &tenantId, std::int64_t id);
    // The tab counters of "orders/<id>/counters" ("tabs" names some; all without it).
    nlohmann::json counters(const ListScope &scope, std::int64_t id, const httplib::Request &req);
    std::string now() const;
    void sendOrder(const ListScope &scope, std::int64_t id, int status, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    RecordRoutes &m_records;
    NewStops m_newStops;
};

} // namespace localserver
