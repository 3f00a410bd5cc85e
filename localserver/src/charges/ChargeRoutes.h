#pragma once

#include "charges/ChargeBooking.h"
#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace localserver {

class AccountStore;

// The charges, recurring charges and paid time off of drivers, trucks and
// trailers, checked before they are stored, under "/api/app/":
//   GET|POST|PUT|DELETE drivers/<id>/charges[/<id>]: types and subtypes as
//       numbers or key names (answered as key names); DriverChargesEdit or
//       Settlements, or ClaimEdit, OrderEdit, MaintenanceEdit for a charge of
//       that record; "orderId" needs OrderExtraPay; a charge of a negative
//       settlement, of a Completed order, and in a settlement any change but
//       its groups and (without a QuickBooks id) its account 409; an Invoiced
//       order without OrderEditFinalData 403. DELETE DriverChargesDelete.
//   POST drivers/<id>/charges/<id>/split {"splitRate"}: a new charge of that
//       amount in cents (0.01 up to below the charge's rate); this one keeps
//       the rest, answered {"rate"}; a settled charge 409
//   POST|PUT drivers|trucks|trailers/<id>/recurring-charges[/<id>] (DriverEdit or
//       Settlements, TruckChargesEdit, TrailerChargesEdit)
//   POST <drivers|trucks|trailers>/<id>/recurring-charges/create-charges: books what is due
//   GET driver-recurring-charges/<id>: a driver's recurring charge with its driver and account
//   POST driver-recurring-charges/bulk {"selection" 2..5, the page's members of a
//       recurring charge}: one charge per active driver of that kind
//       (DriverRecurringChargeForAll), of no one driver's equipment, {"count"}
//   (The bodies are declared in chargebodies; the create-charges posts take none.)
//   POST|PUT trucks|trailers/<id>/charges[/<id>] (TruckChargesEdit, TrailerChargesEdit)
//   POST|PUT drivers/<id>/pto[/<id>] (DriverEdit): both dates, the last not
//       before the first, comments up to 255; the writer's name and type kept
class ChargeRoutes
{
public:
    ChargeRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
        , m_booking(store)
    { }

    RecordRoutes::Extension extension(RecordRoutes &records);
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes(RecordRoutes &records);

private:
    bool driverCharges(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res, RecordRoutes &records);
    bool assetCharges(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool recurringCharges(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);
    bool driverRecurringCharges(const Session &session, const RecordTarget &target,
        const httplib::Request &req, httplib::Response &res, RecordRoutes &records);
    bool paidTimeOff(const Session &session, const RecordTarget &target, const httplib::Request &req,
        httplib::Response &res);

    void splitCharge(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    void checkDriverChargeWrite(const Session &session,
        const nlohmann::json *stored, const nlohmann::json &body);
    void bulkRecurring(const Session &session, const httplib::Request &req, httplib::Response &res);
    void store(const RecordTarget &target, std::int64_t id, nlohmann::json body, httplib::Response &res);

    bool holds(const Session &session, int right) const;
    void require(const Session &session, const std::vector<int> &anyOf, const std::string &what) const;

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    ChargeBooking m_booking;
};

} // namespace localserver
