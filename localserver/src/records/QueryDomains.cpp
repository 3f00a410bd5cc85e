#include "records/QueryDomains.h"

#include "records/KindRegistry.h"

#include <string_view>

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

// A record id of a kind the route itself looks up (0 is none).
BodyDomain queryDomainsAnyId()
{
    return body::whole(0, 9007199254740991.0);
}

std::string queryDomainsEscaped(const std::string &path)
{
    std::string out;
    for (const char c : path) {
        if (std::string_view(".[]{}()*+?^$|\\").find(c) != std::string_view::npos)
            out += '\\';
        out += c;
    }
    return out;
}

// The items the kinds' lists read: their filters, the places their radius
// counts from, their id lists and what their computed columns take.
void queryDomainsOfKinds(const KindRegistry &kinds, std::vector<QueryItem> &items)
{
    // A list's filter in the list language, on the paths of the kinds (the
    // suggestions' "search" is their text).
    std::string every;
    for (const auto &owned : kinds.kinds())
        every += (every.empty() ? "" : "|") + queryDomainsEscaped(owned->path);
    items.push_back(
        { std::regex("(?!(customers|locations)/search$|service-providers/maps)(.+/)?(" + every + ")(/.*)?"),
            "search", body::any(16000), QueryItem::Form::Filter });
    for (const auto &owned : kinds.kinds()) {
        const RecordKind &kind = *owned;
        // The kind's lists, under its own path or an owner's.
        const std::regex paths("(.+/)?" + queryDomainsEscaped(kind.path) + "/.*");
        for (const QueryFilterSpec &filter : kind.queryFilters) {
            const FieldSpec *field = kind.field(filter.field);
            const bool whole = field && field->type == FieldType::Integer;
            items.push_back({ paths, filter.item,
                whole ? body::whole(-1, 9007199254740991.0) : body::text(255), QueryItem::Form::Value });
        }
        for (const NearbyFilterSpec &nearby : kind.nearbyFilters) {
            if (!nearby.locationItem.empty())
                items.push_back({ paths, nearby.locationItem, body::id("locations").orNull() });
            // A zip or postal code ("75201", "M5V 3L9").
            items.push_back({ paths, nearby.zipItem, body::text(16) });
            // Miles.
            items.push_back({ paths, nearby.radiusItem, body::whole(0, 100000) });
        }
        for (const IdListFilterSpec &list : kind.idListFilters)
            items.push_back({ paths, list.item, queryDomainsAnyId(), QueryItem::Form::Commas });
        for (const ComputedSpec &computed : kind.computed) {
            const std::string &e = computed.expression;
            for (std::size_t at = e.find("{?"); at != std::string::npos; at = e.find("{?", at + 2)) {
                const std::size_t close = e.find('}', at);
                if (close != std::string::npos)
                    items.push_back({ paths, e.substr(at + 2, close - at - 2), queryDomainsAnyId() });
            }
        }
    }
}

} // namespace

QueryShape queryDomains(const KindRegistry &kinds)
{
    using namespace body;
    using Form = QueryItem::Form;
    const std::regex every(".*");
    const std::regex reports("reports/.+|(drivers|trucks|users/coordinators)/short-list");
    const std::regex payees("settlements/(driver|carrier|staff|owner)-list");
    // A settlement's posting and preview: one step under "settlements".
    const std::regex settlements("settlements(/(?!bulk$)[^/]+)?");
    const std::regex suggestions("(customers|locations)/search|service-providers/maps(/.*)?");
    const std::regex exports(".+/list/export/[^/]+");
    const std::regex textMessages("text-messages(/.*)?");
    const std::regex planning("trucks-planning/.+");
    const std::regex trucks("trucks(/.*)?");
    const std::regex shop(
        "(stock-orders|transition-orders|warehouses|work-orders|work-orders-service-mechanics)(/.*)?");
    const std::regex quickbooks("quickbooks(-providers)?(/.*)?");
    const std::regex widgets("widgets/(?!bulk$)[^/]+");
    // A flag as the program writes it.
    const BodyDomain yesNo = oneOf({ "true", "false", "1", "0" });
    const auto idOf = [](const char *kind) { return id(kind).orNull(); };
    const BodyDomain someText = text(255);
    const BodyDomain texts = list(text(1000), 1000);
    QueryShape declared;
    declared.items = {
        // A list's paging: how many rows (0: all) and which page of them
        // (the first is 1; 0 is the first too, as a list of all its rows
        // asks for it).
        { every, "limit", queryDomainsCount() },
        { every, "page", queryDomainsCount() },
        { every, "skipCount", yesNo },
        { every, "distinct", yesNo },
        { every, "showToolTipsAndColors", yesNo },
        // A list's fields ("id,name,DISTINCT(city)"), their order
        // ("name||ASC,id||DESC"), the field its rows are told apart by,
        // and its filter in the list language; each field the list checks
        // against its kind.
        { every, "fields", text(8000) },
        { every, "sort", text(2000) },
        { every, "idName", text(64) },

        // A record's embedded relations and counters.
        { every, "relations", any(8000), Form::Relations },
        { every, "mergeRelations", yesNo },
        { every, "extraData", yesNo },
        { every, "tabs", text(64), Form::Commas },
        // An export's file, its columns' titles and formats, the columns
        // that show a total, and the document's title.
        { exports, "fileName", someText },
        { exports, "titles", texts, Form::Json },
        { exports, "formats", texts, Form::Json },
        { exports, "totals", texts, Form::Json },
        { exports, "title", text(1000) },
        // A report's period, its records and its choices.
        { reports, "dateFrom", dateTime() },
        { reports, "dateTo", dateTime() },
        { reports, "driverId", idOf("drivers") },
        { reports, "truckId", idOf("trucks") },
        { reports, "trailerId", idOf("trailers") },
        { reports, "orderId", idOf("orders") },
        { reports, "locationId", idOf("locations") },
        { reports, "coordinatorId", idOf("users") },
        { reports, "companyId", idOf("companies") },
        { reports, "chargesCode", queryDomainsAnyId() },
        { reports, "taxRate", number(0, 1e9) },
        { reports, "byDelivery", yesNo },
        { reports, "byOrder", yesNo },
        { reports, "byPickupDate", yesNo },
        { reports, "byTruck", yesNo },
        { reports, "drop", yesNo },
        { reports, "includeUnidentifiedMiles", yesNo },
        { reports, "powerOnly", yesNo },
        { reports, "showPreassigned", yesNo },
        { reports, "report", text(64) },
        { reports, "type", text(64) },
        { reports, "eldProvider", text(64) },
        { reports, "filterType", text(64) },
        { reports, "payMethod", text(64) },
        { reports, "taxForm", text(64) },
        { reports, "trailerType", text(64) },
        { reports, "trailerSearch", text(200) },
        // The records, states, transponders, groups and kinds of charges a
        // report is of, each item once or repeated.
        { reports, "ids", queryDomainsAnyId() },
        { reports, "driverGroupsIds", queryDomainsAnyId() },
        { reports, "states", text(8) },
        { reports, "transponder", text(64) },
        { reports, "types", text(64) },
        { reports, "subtypes", text(64) },
        { reports, "chargesTypes", text(64) },
        { reports, "chargesSubtypes", text(64) },
        // The drivers a list of recipients names.
        { std::regex("companies/invoicing-list"), "report", text(64) },
        // The order whose start point a truck's dispatch reads, and its day.
        { std::regex("trucks/[^/]+/start-point"), "currentOrderId", idOf("orders") },
        // (A day as the program's clock writes it: "Tue Dec 2 10:00:00 2025".)
        { std::regex("trucks/[^/]+/start-point"), "date", text(64) },
        // A truck's assignments: its driver's cards and transponders, its
        // trailer, and the reassignments the dispatcher accepted.
        { trucks, "truckId", idOf("trucks") },
        { trucks, "fuelCards[]", idOf("fuel-cards") },
        { trucks, "transponders[]", idOf("transponders") },
        { trucks, "assignedDriverId", idOf("drivers") },
        { trucks, "assignedCoDriverId", idOf("drivers") },
        { trucks, "assignedTrailerId", idOf("trailers") },
        { trucks, "reassignments[]", whole(-2147483648.0, 2147483647.0) },
        // (Each of the routes below looks up the record its id names, and
        // answers 404 for none of the company's.)
        { std::regex("eld-providers/hos-status"), "truckId", queryDomainsAnyId() },
        { std::regex("drivers/[^/]+/coordinator"), "dispatcherId", idOf("users") },
        // A pay run's payees: the invoicing company they are paid by, the
        // cutoff day and the drivers' kinds.
        { payees, "invoicingCompanyId", idOf("companies") },
        { payees, "cutoffDate", date() },
        { payees, "driverType", oneOf({ "None", "Company", "Owner", "Lease" }) },
        { payees, "payMethod",
            oneOf({ "None", "Miles", "Percent", "FlatSalary", "LoadedMiles", "MovementFlat",
                "GuaranteedMiles" }) },
        { payees, "taxForm", oneOf({ "None", "F1099", "W2" }) },
        // A settlement's posting: the job it joins, whether its mail goes
        // now, and which payee's a preview is (0 driver, 1 owner, 2
        // carrier, 3 staff).
        // (The job a posting joins is looked up by the posting: 409 for none.)
        { settlements, "jobId", queryDomainsAnyId() },
        { settlements, "sendImmediately", yesNo },
        { std::regex("settlements/preview"), "type", oneOf({ "0", "1", "2", "3" }) },
        // A settlement's orders as its page reads them: the owner's, at his
        // share of the pay, of one driver.
        { std::regex("settlements/[^/]+/orders"), "isOwnerSettlement", yesNo },
        { std::regex("settlements/[^/]+/orders"), "payToOwnerValue", number(0, 1e9) },
        { std::regex("settlements/[^/]+/orders"), "driverId", idOf("drivers") },
        // The planning board: its week, in weeks from this one, the trucks'
        // states and drivers' groups it shows, and a truck's order of a day.
        { std::regex("trucks-planning/list"), "weekNumber", whole(-10000, 10000) },
        { planning, "truckStatuses", text(64), Form::Commas },
        { planning, "driverGroups", queryDomainsAnyId(), Form::Commas },
        { planning, "calendarEnabled", yesNo },
        { planning, "truckId", idOf("trucks") },
        { planning, "date", date() },
        // Whether an order's message tells the driver his pay.
        { std::regex(".*message-template.*"), "sendPayUnit", yesNo },
        // An order's list of its customer's, what its clearing takes
        // away, the orders a connect names, and the records its comments'
        // alert names.
        { std::regex("orders/.*"), "customerId", idOf("customers") },
        // (Each order a connect names is looked up by the connect: 404 for none.)
        { std::regex("orders/.*"), "ids", queryDomainsAnyId() },
        { std::regex("orders/.*"), "clearAssets", yesNo },
        { std::regex("orders/.*"), "clearAccessorials", yesNo },
        { std::regex("orders/.*"), "clearExtraPay", yesNo },
        { std::regex("orders/[^/]+/movements/.*"), "onlyDispatched", yesNo },
        { std::regex("orders/comments-allert-popup"), "driverId", idOf("drivers") },
        { std::regex("orders/comments-allert-popup"), "coDriverId", idOf("drivers") },
        { std::regex("orders/comments-allert-popup"), "truckId", idOf("trucks") },
        { std::regex("orders/comments-allert-popup"), "trailerId", idOf("trailers") },
        { std::regex("orders-accounting/factoring-provider"), "companyId", idOf("companies") },
        // The express codes' providers of an invoicing company, an order's stops.
        { std::regex("express-codes/providers"), "invoicingCompanyId", idOf("companies") },
        { std::regex("express-codes/order-stops"), "orderId", queryDomainsAnyId() },
        { std::regex("quickbooks-money-codes-account"), "companyId", queryDomainsAnyId() },
        { std::regex("load-boards/.+"), "companyId", queryDomainsAnyId() },
        // A fuel card's discount for a driver, from the transaction's figures.
        { std::regex("fuel-card-transactions/discount-for-driver"), "driverId", queryDomainsAnyId() },
        { std::regex("fuel-card-transactions/discount-for-driver"), "originalQuantity", number(-1e9, 1e9) },
        { std::regex("fuel-card-transactions/discount-for-driver"), "originalAmount", money() },
        { std::regex("fuel-card-transactions/discount-for-driver"), "originalDiscount", money() },
        // The text messages of a driver or group, within two instants.
        { textMessages, "driverId", idOf("drivers") },
        { textMessages, "groupId", queryDomainsAnyId() },
        { textMessages, "smallestDate", dateTime() },
        { textMessages, "biggestDate", dateTime() },
        { textMessages, "oldest", yesNo },
        { textMessages, "source", oneOf({ "drivers", "driver-groups" }) },
        // The search of the main window.
        { std::regex("main/search"), "s", text(200) },
        // The address and customer suggestions.
        { suggestions, "search", text(200) },
        { suggestions, "byField", list(oneOf({ "name", "address" }), 2), Form::Json },
        { suggestions, "source", list(oneOf({ "locations", "places", "zips" }), 3), Form::Json },
        { suggestions, "sourceLimit", whole(1, 50) },
        // QuickBooks: a token read afresh, the records an export or an
        // import names, and whether an import makes new records.
        { quickbooks, "refresh", yesNo },
        { quickbooks, "ids", queryDomainsAnyId() },
        { quickbooks, "type", oneOf({ "New", "Existing", "All" }) },
        // An import's provider and the answer it wants.
        { every, "provider", text(64) },
        { every, "providerId", queryDomainsAnyId() },
        { every, "answer", oneOf({ "records" }) },
        // A part's serial number, a work order's line.
        { shop, "serialNumber", someText },
        { shop, "workOrderServiceId", idOf("work-order-services") },
        // The scheduled jobs' short list by type and action (their numbers).
        { std::regex("scheduled-jobs/short-list"), "type", whole(0, 2) },
        { std::regex("scheduled-jobs/short-list"), "action", whole(0, 4) },
        // The dashboard's widgets: a period of days, by pick-up or delivery.
        { widgets, "period", oneOf({ "day", "week" }) },
        { widgets, "type", oneOf({ "pickup", "delivery" }) },
        { widgets, "dateFrom", date() },
        { widgets, "dateTo", date() },
    };
    queryDomainsOfKinds(kinds, declared.items);
    declared.periods = { { reports, "dateFrom", "dateTo" }, { widgets, "dateFrom", "dateTo" } };
    return declared;
}

} // namespace localserver
