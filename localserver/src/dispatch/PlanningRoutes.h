#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The planning screen's paths:
//   GET trucks-planning/list      the trucks with their week: the day columns
//       ("monday" ... "nextMonday") list the order numbers of each day of the
//       week "weekNumber" weeks from this one (company time), and with
//       "calendarEnabled" 1 "calendarItems" draws each order within the
//       eight days as a bar with its delay and overlap segments. Filters:
//       "truckStatuses" (order status numbers: the truck has an order of one
//       of them today) and "driverGroups" (group ids of the truck's driver).
//   GET trucks-planning/driver-groups          [{"id", "name"}]
//   GET trucks-planning/load-board-posting-providers  [{"companyId", "provider"}]
//   GET trucks-planning/order-for-truck?truckId&date  [{"id"}] or []
//   PUT trucks/<id>/notes {"planningNotes"}    at most 1024 characters
class PlanningRoutes
{
public:
    PlanningRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    void list(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void orderForTruck(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void providers(const RecordTarget &target, httplib::Response &res);
    void driverGroups(const RecordTarget &target, httplib::Response &res);
    void saveNotes(const RecordTarget &target, std::int64_t truckId, const httplib::Request &req,
        httplib::Response &res);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
