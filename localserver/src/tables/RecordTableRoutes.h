#pragma once

#include "records/RecordRoutes.h"
#include "util/Clock.h"

namespace localserver {

class AccountStore;

// Rows some record pages show that are no plain list of a kind:
//   GET    parts/<id>/log                          the part's usage log, newest
//          first: [{date, orderName, quantity, price, activity, orderId, type}]
//   DELETE drivers/<d>/recurring-charges/<c>       a driver's recurring charge
//          (404 when the charge is not that driver's; right
//          RecurringChargesDelete, else 403)
//   GET    settlements/<id>/orders?isOwnerSettlement&payToOwnerValue[&driverId]
//          the movements the settlement pays, with their 17 keys; an owner's
//          paycheck is payToOwnerValue percent of the gross pay; a
//          payToOwnerValue that is no number gives 400
//   GET    locations/<id>/trailer-pool             the trailers whose newest drop
//          is at the location, newest drop first: [{trailer, truck, dropDate,
//          daysIdle, driver, coordinator, dropUser, orderId, trailerType,
//          trailerId, truckId, driverId}]
class RecordTableRoutes
{
public:
    RecordTableRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    void registerOn(Api &api); // before the record paths

private:
    void sendSettlementOrders(const Session &session, std::int64_t settlementId, const httplib::Request &req,
        httplib::Response &res);
    void sendPartLog(const Session &session, std::int64_t partId, httplib::Response &res);
    void sendTrailerPool(const Session &session, std::int64_t locationId, httplib::Response &res);
    void removeRecurringCharge(
        const Session &session, std::int64_t driverId, std::int64_t chargeId, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
