#pragma once

#include "records/RecordRoutes.h"
#include "shapes/BodyReading.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class AccountStore;

// Transition orders, which move parts from one warehouse to another, under
// "/api/app/" (rights TransitionOrderView 158 to read, Add 155, Edit 156,
// Delete 157; administrators hold them all):
//   GET    transition-orders/<id>                      the order with "parts": its lines, each
//          {id, partId, quantity, serialNumber, part: {name, make, partNumber}}
//   POST   transition-orders {date, warehouseFromId, warehouseToId, parts: [{partId, quantity,
//          serialNumber}]}                               at least one line; the stored order
//   PUT    transition-orders/<id> {date, warehouseFromId, warehouseToId}
//   DELETE transition-orders/<id>                       with its lines
//   GET    transition-orders/<id>/parts                 the lines as above
//   POST   transition-orders/<id>/parts {partId, quantity, serialNumber}
//   PUT    transition-orders/<id>/parts/<line>/quantity {quantity}   lines without serial number
//   DELETE transition-orders/<id>/parts/<line>          refused (409) for the last line
//   GET    warehouses/<part>/parts/<warehouse>/serial-number-in-use?serialNumber=...
//          {"count"}: the part's units with that serial number in the warehouse, less
//          those on work orders of the warehouse (also with WorkOrderView 145)
// The two warehouses must exist and differ; a line names a stored part and a
// quantity above 0; a line with a serial number holds one unit that the source
// warehouse has, listed once per part (the kinds' rules, TransitionOrderRules,
// on every road). A refused body is 400 {"message"}.
class TransitionOrderRoutes
{
public:
    TransitionOrderRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    void registerOn(Api &api); // before the record paths

private:
    struct Order;
    Order order(const Session &session, std::int64_t id, int right);
    nlohmann::json lines(const Session &session, std::int64_t orderId);
    void requireFieldWrites(const Session &session, const nlohmann::json &body, const nlohmann::json &stored);
    void checkWarehouses(const Session &session, const BodyReading &body);
    nlohmann::json checkedLine(const Session &session, const BodyReading &line, const nlohmann::json &others);
    std::int64_t serialCount(const Session &session, std::int64_t partId, std::int64_t warehouseId,
        const std::string &serialNumber);
    void requireRight(const Session &session, int right, const char *what);
    // Who writes: a user's write runs the kinds' rules and is logged.
    ChangeAuthor author(const Session &session) const;
    ListScope scope(const Session &session, const char *path) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
