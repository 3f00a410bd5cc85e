#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// Rows some record pages show that are no plain list of a kind:
//   GET    parts/<id>/log                          the part's usage log, newest
//          first: [{date, orderName, quantity, price, activity, orderId, type}]
//   DELETE drivers/<d>/recurring-charges/<c>       a driver's recurring charge
//          (404 when the charge is not that driver's)
class RecordTableRoutes
{
public:
    RecordTableRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    void registerOn(Api &api); // before the record paths

private:
    void sendPartLog(const Session &session, std::int64_t partId, httplib::Response &res);
    void removeRecurringCharge(
        const Session &session, std::int64_t driverId, std::int64_t chargeId, httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
