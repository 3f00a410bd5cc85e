#include "records/QueryDomains.h"

namespace localserver {
namespace {

// A count of rows or pages: a whole number of 0 or more, up to the largest
// the lists read (a page past the last is an empty one).
BodyDomain queryDomainsCount()
{
    BodyDomain count = body::whole(0, 0);
    count.max = 9223372036854775807.0;
    return count;
}

} // namespace

const QueryShape &queryDomains()
{
    static const QueryShape shape = [] {
        using namespace body;
        const std::regex every(".*");
        const std::regex reports("reports/.+");
        const std::regex payees("settlements/(driver|carrier|staff|owner)-list");
        // A flag of a list as the program writes it.
        const BodyDomain yesNo = oneOf({ "true", "false", "1", "0" });
        const auto idOf = [](const char *kind) { return id(kind).orNull(); };
        QueryShape declared;
        declared.items = {
            // A list's paging: how many rows (0: all) and which page of
            // them (the first is 1; 0 is the first too, as a list of all
            // its rows asks for it).
            { every, "limit", queryDomainsCount() },
            { every, "page", queryDomainsCount() },
            { every, "skipCount", yesNo },
            { every, "distinct", yesNo },
            { every, "showToolTipsAndColors", yesNo },
            // A report's period, its records and its rates.
            { reports, "dateFrom", dateTime() },
            { reports, "dateTo", dateTime() },
            { reports, "driverId", idOf("drivers") },
            { reports, "truckId", idOf("trucks") },
            { reports, "trailerId", idOf("trailers") },
            { reports, "orderId", idOf("orders") },
            { reports, "locationId", idOf("locations") },
            { reports, "coordinatorId", idOf("users") },
            { reports, "taxRate", number(0, 1e9) },
            // The order whose start point a truck's dispatch reads.
            { std::regex("trucks/[^/]+/start-point"), "currentOrderId", idOf("orders") },
            // A pay run's payees: the invoicing company they are paid by
            // and the cutoff day.
            { payees, "invoicingCompanyId", idOf("companies") },
            { payees, "cutoffDate", date() },
            // The planning board's week, in weeks from this one.
            { std::regex("trucks-planning/list"), "weekNumber", whole(-10000, 10000) },
            // A settlement's orders as its page reads them: the owner's, at
            // his share of the pay.
            { std::regex("settlements/[^/]+/orders"), "isOwnerSettlement", yesNo },
            { std::regex("settlements/[^/]+/orders"), "payToOwnerValue", number(0, 1e9) },
            // Whether an order's message tells the driver his pay.
            { std::regex("orders/[^/]+/message-template"), "sendPayUnit", yesNo },
        };
        declared.periods = { { reports, "dateFrom", "dateTo" } };
        return declared;
    }();
    return shape;
}

} // namespace localserver
