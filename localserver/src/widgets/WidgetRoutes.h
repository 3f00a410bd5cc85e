#pragma once

#include "auth/AccountStore.h"
#include "records/RecordRoutes.h"

namespace localserver {

// The figures of the dashboard widgets, worked out from the company's
// orders, drivers and fleet on its own calendar (time zone, and the first
// day of the week of "OrderPlanningWeekType"):
//   GET widgets/daily-gross?period=day|week&type=pickup|delivery
//   GET widgets/top-ten-lines?dateFrom=&dateTo=
//   GET widgets/top-ten-customers?dateFrom=&dateTo=
//   GET widgets/dispatch?dateFrom=&dateTo=&type=pickup|delivery
//   GET widgets/orders?dateFrom=&dateTo=&type=pickup|delivery
//   GET widgets/driver-equipment
//   GET widgets/quick-access
// A malformed date, "type" or "period" answers 400 {"message"}; a widget the
// company's widget settings do not show to the user's type answers 403.
//   POST widgets/bulk [{"name", "active", "userTypes"}]: only the seven
// widget names and user types 1 to 8 ("4,6,5"), else 400; event 1003.
class WidgetRoutes
{
public:
    WidgetRoutes(RecordStore &store, CompanyContext &companies, AccountStore &accounts)
        : m_store(store)
        , m_companies(companies)
        , m_accounts(accounts)
    { }

    // The shapes it answers under the records' paths, each with the rights
    // its page asks; the router calls answer() only for those.
    std::vector<RecordShape> shapes();
    RecordRoutes::Extension answer();

private:
    // 400 unless every row names a widget and user types 1 to 8.
    // 403 unless the widget is active for the session user's type.
    void checkVisible(const Session &session, const ListScope &widgets, const std::string &name);

    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
};

} // namespace localserver
