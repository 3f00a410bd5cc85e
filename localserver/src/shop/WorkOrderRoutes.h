#pragma once

#include "records/RecordRoutes.h"
#include "shapes/BodyReading.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class AccountStore;

// Work orders, shop work on one truck or trailer for a customer, under
// "/api/app/" (rights WorkOrderView 145 to read, Add 142, Edit 143, Delete
// 144; administrators hold them all; others get 403). What a work order and
// its lines keep on every write (approval and prices, the QuickBooks lock,
// the stock of the warehouse, the last line, the part log) is the kinds'
// own (WorkOrderRules, WorkOrderPartRules, WorkOrderServiceRules); these
// paths parse their bodies and shape their answers.
//   GET    work-orders/<id>[?extraData=true]   the order; with extraData
//          "extraData.qbListId" of its QuickBooks link (item type 12)
//   POST   work-orders {date, customerId, truckId, trailerId, warehouseId, approved,
//          taxable, tax, margin, subtotal, taxTotal, comments, maintenanceId,
//          multipointInspectionId, invoiceNumber, createMaintenance, parts: [{partId,
//          serialNumber, quantity, price, salePrice, amount}], services: [{serviceId,
//          description, quantity, price, salePrice, amount, mechanics: [{mechanicId}]}]}
//   PUT    work-orders/<id> {the same header keys}   the warehouse and lines stay
//          A save with "createMaintenance" true and no maintenance makes a
//          "maintenances" record for the truck (else the trailer) and answers
//          its id in "maintenanceId".
//   DELETE work-orders/<id>                    with its lines
//   PUT    work-orders/<id>/total {subtotal, taxTotal}
//   PUT    work-orders/<id>/warehouse {warehouseId}   moves the order and drops its
//          part lines; {qbListId, margin}; 409 once exported to QuickBooks
//   GET    work-orders/max-price/<part>[?serialNumber=]   {"price"}: the highest
//          price of the part (of that unit) on stock order lines, 0 without
//   (The serial check "warehouses/<part>/parts/<warehouse>/serial-number-in-use"
//   is the transition orders', which counts the units work orders took.)
//   GET    work-orders-service-mechanics/users[?workOrderServiceId=]   the active
//          staff users [{id, name, checked}], checked when on that service line
//   The lines (every change answers the line; 404 for a line of another order):
//   GET    work-orders/<id>/parts          [{id, partId, quantity, price, salePrice,
//          amount, serialNumber, part: {name, make, partNumber}}]
//   POST   work-orders/<id>/parts {partId, serialNumber, quantity, price, salePrice, amount}
//   PUT    work-orders/<id>/parts/<part> {...}   the line of that catalogue part (and
//          serial number) takes the body's quantity, prices and amount
//   PUT    work-orders/<id>/parts/<line>/quantity {quantity}   not for serial numbers
//   PUT    work-orders/<id>/parts/<line>/price {price}         sale price by the margin
//   DELETE work-orders/<id>/parts/<line>
//   GET    work-orders/<id>/services       [{id, serviceId, quantity, price, salePrice,
//          amount, description, service: {id, name}, mechanics: [{mechanic: {name}}]}]
//   POST   work-orders/<id>/services {serviceId, quantity, price, salePrice, amount, description}
//   PUT    work-orders/<id>/services/<line>/price|quantity|description {<key>}
//   PUT    work-orders/<id>/services/<line>/mechanics {ids: ["<user id>"]}
//   DELETE work-orders/<id>/services/<line>
// An order keeps at least one line: removing its last one is 409. Part lines
// take their units from the order's warehouse (the stock sums count them)
// and give them back when removed; a unit or quantity the warehouse lacks is
// 400. A refused body is 400 {"message"}.
class WorkOrderRoutes
{
public:
    WorkOrderRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    void registerOn(Api &api); // before the record paths

private:
    void registerLines(Api &api);
    void registerServiceLines(Api &api);

    bool holds(const Session &session, int right) const;
    void requireRight(const Session &session, int right, const char *what) const;
    // Who writes: a user's write runs the kinds' rules and is logged.
    ChangeAuthor author(const Session &session) const;
    ListScope scope(const Session &session, const char *path) const;
    nlohmann::json order(const Session &session, std::int64_t id, int right);
    nlohmann::json partLines(const Session &session, std::int64_t orderId);
    nlohmann::json serviceLines(const Session &session, std::int64_t orderId);
    nlohmann::json partLine(const Session &session, std::int64_t orderId, std::int64_t lineId);
    nlohmann::json serviceLine(const Session &session, std::int64_t orderId, std::int64_t lineId);
    nlohmann::json qbListId(const Session &session, std::int64_t orderId);
    nlohmann::json header(const Session &session, const BodyReading &body, const nlohmann::json *stored);
    // Whether it booked one.
    bool makeMaintenance(const Session &session, const ChangeAuthor &writer, nlohmann::json &values,
        const nlohmann::json *stored);
    nlohmann::json partValues(const Session &session, const BodyReading &line);
    nlohmann::json serviceValues(const Session &session, const BodyReading &line);
    void setMechanics(const Session &session, std::int64_t lineId, const nlohmann::json &ids);
    // The lines go with their order, or with its warehouse: the rules left
    // out are named (the last line's lock; with the order, the approval too).
    void removeLines(const Session &session, std::int64_t orderId, bool services, KindRuleSet skip);
    // How a save stores its order (`booked`: with the maintenance it booked).
    static WriteOptions saving(const ChangeAuthor &writer, bool booked);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
