#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

class AccountStore;

// An order's accessorial charges, under "/api/app/orders/<id>/charges":
//   GET  load-new                  {"payUnit", "totalMiles", "driverId",
//                                  "coDriverId", "invoicingCompanyId"}
//   GET  <c>?relations=...         the charge with "order", "driverCharge" and
//                                  "coDriverCharge" (each with its "account")
//                                  and "extraData" {"totalMiles"}
//   POST, PUT <c>                  the charge; "driverEarnings"/"driverDeduction"
//                                  (and the co-driver's) create, change or
//                                  remove that driver's charge in
//                                  "driver-charges" (type "Earnings" or
//                                  "Deduction", its "driverCharge" account and
//                                  charges code), which the order's extra pay
//                                  lists
// Refused: an unknown type, a Detention or Lumper rate not above 0, a
// quantity outside 1..9999999 (400); an order that is Completed, Void,
// ReadyToBill, PartiallyPaid or Paid (409), or Invoiced for a user without
// the right to edit final data (403). Writes history "Accessorial" and, when
// a driver's part changes, "ExtraPay".
class OrderChargeRoutes
{
public:
    OrderChargeRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    void loadNew(const RecordTarget &target, httplib::Response &res);
    void read(const RecordTarget &target, std::int64_t id, httplib::Response &res);
    void write(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    // Creates, changes or removes one driver's part; true when it changed.
    bool writeDriverPart(const RecordTarget &target, const nlohmann::json &order, nlohmann::json &charge,
        const char *driverKey, const char *partKey, double earnings, double deduction,
        const nlohmann::json &part);
    nlohmann::json orderOf(const RecordTarget &target);
    void writeHistory(const RecordTarget &target, std::int64_t userId, const std::string &action,
        const std::string &comment);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
