#pragma once

#include "records/RecordRoutes.h"
#include "shapes/BodyReading.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class AccountStore;

// Stock orders, which buy parts from a vendor into one warehouse, under
// "/api/app/" (rights StockOrderView 141 to read, Add 138, Edit 139, Delete
// 140; administrators hold them all; others get 403):
//   GET    stock-orders/<id>                      the order with "parts" (its lines)
//   POST   stock-orders {date, invoiceNumber, vendorId, warehouseId, parts: [{partId,
//          quantity, price, serialNumber}]}         the stored order
//   PUT    stock-orders/<id> {date, invoiceNumber, vendorId}   the warehouse stays
//   DELETE stock-orders/<id>                      with its lines
//   GET    stock-orders/<id>/parts                each line {id, partId, quantity, price,
//          serialNumber, part: {name, make, partNumber}}
//   POST   stock-orders/<id>/parts {partId, quantity, price, serialNumber}
//   PUT    stock-orders/<id>/parts/<line>/quantity {quantity}   lines without serial number
//   PUT    stock-orders/<id>/parts/<line>/price {price}
//   DELETE stock-orders/<id>/parts/<line>         refused (409) for the last line
//   GET    stock-orders/<part>/serial-number-in-use?serialNumber=...
//          {"stockOrderId"}: the stock order that holds that unit of the part, else 0
// A line names a stored part, a quantity above 0 and a price of 0 or more; a
// line with a serial number is one unit that no stock order holds yet (the
// lines' rules, StockOrderPartRules, on every road). A refused body is 400
// {"message"}. The lines add to the stock of the order's warehouse.
class StockOrderRoutes
{
public:
    StockOrderRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    void registerOn(Api &api); // before the record paths

private:
    nlohmann::json order(const Session &session, std::int64_t id, int right);
    nlohmann::json lines(const Session &session, std::int64_t orderId);
    nlohmann::json checkedLine(const Session &session, const BodyReading &line, const nlohmann::json &others);
    std::int64_t holder(const Session &session, std::int64_t partId, const std::string &serialNumber);
    nlohmann::json line(const Session &session, std::int64_t orderId, std::int64_t lineId);
    void requireRight(const Session &session, int right, const char *what);
    // Who writes: a user's write runs the kinds' rules and is logged.
    ChangeAuthor author(const Session &session) const;
    ListScope scope(const Session &session, const char *path) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
