/*
 * Declares, path by path, what the service's answers carry: records of named kinds, figures drawn
 * from records, or a reason in words why nothing is masked at the edge. Two small builders make
 * the two sorts of entry, one function lists them, apiAnswers() builds that list once and keeps
 * it, and apiAnswerOf() finds an entry by method and pattern. Nothing here serves a request or
 * masks a field; the entries are data for other code to read. The list follows the registered
 * paths by hand, since an entry is found only when its pattern is spelled exactly as asked for.
 */
#include "api/ApiAnswers.h"

namespace localserver {
namespace {

// Makes the entry of a path whose answer carries records or drawn figures. The shape comes by
// value and is moved on, so a temporary such as A::of({ "trucks" }) reaches the entry without a
// copy at this step. The method and pattern are stored as views only: their text has to outlive
// the table, which string literals do and a pattern put together at run time would not.
ApiAnswer apiAnswersOf(std::string_view method, std::string_view pattern, AnswerShape answers)
{
    // The empty last member leaves the reason unset, which tells this entry from one made by
    // apiAnswersNone. The braces fill ApiAnswer by position, and three of its members are string
    // views, so swapping method and pattern in the struct would still compile and put each text in
    // the other's place.
    return { method, pattern, std::move(answers), {} };
}

// Makes the entry of a path that leaves the edge nothing to mask, with the reason in words. The
// reason has to be a real text: with an empty one the entry would hold neither a shape nor a
// reason, and a deliberate none could not be told from a forgotten declaration.
ApiAnswer apiAnswersNone(std::string_view method, std::string_view pattern, std::string_view why)
{
    // The shape is left as its default, so it names no kind. For example, none("GET",
    // "notifications/unread-count", "a count") gives an entry with that method and pattern, a
    // default shape, and "a count" as its reason.
    return { method, pattern, {}, why };
}

// (The same as a record's own page or list: their readers' masks, whoever built the rows.)
std::vector<ApiAnswer> apiAnswersTable()
{
    // In a row made with this, the shape names the kinds of the records answered, and holding()
    // names a member that carries records of another kind, as "parts" does in a stock order. The
    // four-part items tie a member of the answer to a record's field: the customers' "email" is
    // their billingEmail, while carriers and vendors keep theirs in email. A wrong field name
    // there would tie the address to another field's right.
    const auto of = apiAnswersOf;
    // A row made with this does not mean that the path may send records as they are. On "(.+)" the
    // records' router masks them itself, and "reports/(.+)" answers only a started job, whose rows
    // come later through the path of the job's result. If such a path begins to answer records of
    // a kind itself, its row has to change to one with a shape.
    const auto none = apiAnswersNone;
    using A = AnswerShape;
    // The order of the rows has no effect while no method and pattern occur twice, because the
    // lookup compares texts and matches no expressions: "notifications/.*" stands before
    // "notifications/unread-count" and does not hide it. Escaped and raw literals may be mixed, as
    // both end up spelling (\d+). A path needs a row for each method, and the rows may differ: GET
    // of one stock order declares its lines under "parts", PUT of the same path does not. The rows
    // are copied into the vector from an initializer list, so ApiAnswer has to stay copyable.
    return {
        // the pickers' lists of records
        // (A recipient's "email" is the address its record keeps.)
        of("GET", "carriers/short-list", A::of({ "carriers" }, { { "email", "carriers", "email", "id" } })),
        of("GET", "customers/short-list",
            A::of({ "customers" }, { { "email", "customers", "billingEmail", "id" } })),
        of("GET", "vendors/short-list", A::of({ "vendors" }, { { "email", "vendors", "email", "id" } })),
        of("GET", "drivers/groups", A::of({ "driver-groups" })),
        of("GET", "trucks/groups", A::of({ "truck-groups" })),
        of("GET", "order-groups/extra-list", A::of({ "order-groups" })),
        of("GET", "orders/groups", A::of({ "order-groups" })),
        of("GET", "trucks/short-list", A::of({ "trucks" })),
        of("GET", "users/coordinators/short-list", A::of({ "users" })),
        of("GET", "scheduled-jobs/short-list", A::of({ "scheduled-jobs" })),
        of("GET", "work-orders-service-mechanics/users", A::of({ "users" })),
        of("GET", "quickbooks-providers/companies-with-charges", A::of({ "companies" })),
        of("GET", "load-boards/companies", A::of({ "companies" })),
        // records and their lines, outside the records' paths
        of("GET", "notifications", A::of({ "notifications" })),
        of("GET", "notifications/([^/]+)/read", A::of({ "notifications" })),
        of("GET", "notifications/read-all", A::of({ "notifications" })),
        of("GET", "parts/(\\d+)/cross-reference-parts", A::of({ "part-cross-references" })),
        of("GET", "parts/(\\d+)/cross-reference-parts/list", A::of({ "part-cross-references" })),
        of("GET", "parts/(\\d+)/log", A::of({ "part-log" })),
        of("GET", "services/(\\d+)", A::of({ "services" })),
        of("GET", "stock-orders/(\\d+)",
            A::of({ "stock-orders" }).holding({ { "parts", "stock-order-parts" } })),
        of("GET", "stock-orders/(\\d+)/parts", A::of({ "stock-order-parts" })),
        of("GET", "transition-orders/(\\d+)",
            A::of({ "transition-orders" }).holding({ { "parts", "transition-order-parts" } })),
        of("GET", "transition-orders/(\\d+)/parts", A::of({ "transition-order-parts" })),
        of("GET", "warehouses/(\\d+)/parts", A::of({ "part-stock" })),
        of("GET", "warehouses/(\\d+)/parts/list", A::of({ "part-stock" })),
        of("GET", "work-orders/(\\d+)", A::of({ "work-orders" })),
        of("GET", "work-orders/(\\d+)/parts", A::of({ "work-order-parts" })),
        of("GET", "work-orders/(\\d+)/services", A::of({ "work-order-services" })),
        of("GET", "locations/(\\d+)/trailer-pool", A::of({ "trailer-drops" })),
        of("GET", "settlements/(\\d+)/orders", A::of({ "settlement-movements" })),
        of("GET", "text-messages/messages", A::of({ "text-messages" })),
        of("GET", "text-messages/driver-groups", A::of({ "driver-groups" })),
        of("GET", "trucks/(\\d+)/posting-info", A::of({ "trucks" })),
        of("GET", "changes-logs/users", A::of({ "users" })),
        // the records' router: each of its shapes declares its answer, masked there
        none("GET", "(.+)", "the records' router, which masks each shape's answer as the shape declares it"),
        // figures and things of no kind
        none("GET", R"(companies/(\d+)/config-files/(company-logo|invoice-logo|direct-invoice-logo))",
            "a company's logo picture"),
        none(
            "GET", R"(highlight-set-highlights/(\d+))", "a highlighting preset's rules, kept in Preferences"),
        none("GET", "main/search", "the texts found, each searched only where its reader's list shows it"),
        none("GET", "server-events", "the event stream: each event is masked as it is published"),
        none("GET", "chat/channels", "the chat's channels, the service's own"),
        none("GET", "chat/channels/(\\d+)/media/(\\d+)/(file|fileThumb)", "a chat file's bytes"),
        none("GET", "chat/channels/(\\d+)/messages", "a channel's messages, read by its members"),
        none("GET", "chat/channels/(\\d+)/messages/(\\d+)/read", "a message marked read"),
        none("GET", "quickbooks-money-codes-account",
            "the QuickBooks account of the money codes, by its name"),
        none("GET", "main/gpstab-view/(\\d+)",
            "the ELD provider's portal and the company's sign-in to it, which the ELD menu opens for its "
            "user"),
        none("GET", "jobs/([^/]+)/([^/]+)/result",
            "a job's result, its user's own, masked as the work that made it declares (a report's rows)"),
        none("GET", "load-boards/company-providers", "the load boards a company posts to"),
        none("GET", "notifications/.*", "a notification path the service does not offer"),
        none("GET", "notifications/unread-count", "a count"),
        none("GET", "order-ifta/([0-9]+)/list", "an order's miles by state"),
        none("GET", "reports/(.+)", "a report's job, started: its rows are the job's result"),
        none("GET", "reports/smart/prompt-suggestions", "the smart report's suggested questions"),
        none("GET", "stock-orders/(\\d+)/serial-number-in-use", "whether a serial number is in use"),
        none("GET", "warehouses/(\\d+)/parts/(\\d+)/serial-number-in-use",
            "whether a serial number is in use"),
        none("GET", "work-orders/max-price/(\\d+)", "a part's highest price"),
        none("GET", "text-messages/unread-count", "a count"),
        none("GET", R"(changes-logs/tables)", "the names of the tables the change log names"),
        // The writes' answers: the records a write stores, as their reads answer them
        of("POST", "work-orders", A::of({ "work-orders" })),
        of("PUT", "work-orders/(\\d+)", A::of({ "work-orders" })),
        // (Members of the order named as its fields: its totals, its margin.)
        of("PUT", "work-orders/(\\d+)/total", A::of({ "work-orders" })),
        of("PUT", "work-orders/(\\d+)/warehouse", A::of({ "work-orders" })),
        of("POST", "work-orders/(\\d+)/parts", A::of({ "work-order-parts" })),
        of("PUT", "work-orders/(\\d+)/parts/(\\d+)", A::of({ "work-order-parts" })),
        of("PUT", "work-orders/(\\d+)/parts/(\\d+)/quantity", A::of({ "work-order-parts" })),
        of("PUT", "work-orders/(\\d+)/parts/(\\d+)/price", A::of({ "work-order-parts" })),
        of("POST", "work-orders/(\\d+)/services", A::of({ "work-order-services" })),
        of("PUT", "work-orders/(\\d+)/services/(\\d+)/price", A::of({ "work-order-services" })),
        of("PUT", "work-orders/(\\d+)/services/(\\d+)/quantity", A::of({ "work-order-services" })),
        of("PUT", "work-orders/(\\d+)/services/(\\d+)/description", A::of({ "work-order-services" })),
        of("PUT", "work-orders/(\\d+)/services/(\\d+)/mechanics", A::of({ "work-order-services" })),
        of("POST", "stock-orders", A::of({ "stock-orders" }).holding({ { "parts", "stock-order-parts" } })),
        of("PUT", "stock-orders/(\\d+)", A::of({ "stock-orders" })),
        of("POST", "stock-orders/(\\d+)/parts", A::of({ "stock-order-parts" })),
        of("PUT", "stock-orders/(\\d+)/parts/(\\d+)/quantity", A::of({ "stock-order-parts" })),
        of("PUT", "stock-orders/(\\d+)/parts/(\\d+)/price", A::of({ "stock-order-parts" })),
        of("POST", "transition-orders",
            A::of({ "transition-orders" }).holding({ { "parts", "transition-order-parts" } })),
        of("PUT", "transition-orders/(\\d+)", A::of({ "transition-orders" })),
        of("POST", "transition-orders/(\\d+)/parts", A::of({ "transition-order-parts" })),
        of("PUT", "transition-orders/(\\d+)/parts/(\\d+)/quantity", A::of({ "transition-order-parts" })),
        of("POST", "services", A::of({ "services" })),
        of("PUT", "services/(\\d+)", A::of({ "services" })),
        // The places that match each stop of a rate confirmation.
        of("POST", "orders/match-stops-locations", A {}.holding({ { "locations", "locations" } })),
        // the records' router: each of its shapes declares its answer, masked there
        none("POST", "(.+)", "the records' router, which masks each shape's answer as the shape declares it"),
        none("PUT", "(.+)", "the records' router, which masks each shape's answer as the shape declares it"),
        none(
            "PATCH", "(.+)", "the records' router, which masks each shape's answer as the shape declares it"),
        none("DELETE", "(.+)",
            "the records' router, which masks each shape's answer as the shape declares it"),
        // what a delete answers: the id of what went
        none("DELETE", "work-orders/(\\d+)", "the deleted order's id"),
        none("DELETE", "work-orders/(\\d+)/parts/(\\d+)", "the deleted line's id"),
        none("DELETE", "work-orders/(\\d+)/services/(\\d+)", "the deleted line's id"),
        none("DELETE", "stock-orders/(\\d+)", "the deleted order's id"),
        none("DELETE", "stock-orders/(\\d+)/parts/(\\d+)", "the deleted line's id"),
        none("POST", "stock-orders/(\\d+)/delete-parts", "the order's id and a count of the lines deleted"),
        none("DELETE", "transition-orders/(\\d+)", "the deleted order's id"),
        none("DELETE", "transition-orders/(\\d+)/parts/(\\d+)", "the deleted line's id"),
        none("DELETE", "services/(\\d+)", "the deleted service's id"),
        none("DELETE", "drivers/(\\d+)/recurring-charges/(\\d+)", "the deleted charge's id"),
        none("POST", "parts/(\\d+)/cross-reference-parts", "the ids of the two parts linked"),
        none("DELETE", "parts/(\\d+)/cross-reference-parts/(\\d+)", "the id of the part no longer linked"),
        none("PUT", "edi-tender-stops/(\\d+)/appointment", "the stop's id and the warnings of its times"),
        // the chat's own channels and messages, as their reads answer them
        none("POST", "chat/channels", "a channel with its members' names, the service's own"),
        none("PUT", "chat/channels/(\\d+)", "a channel with its members' names, the service's own"),
        none("DELETE", "chat/channels/(\\d+)", "the deleted channel's id"),
        none("POST", "chat/channels/(\\d+)/members", "a channel's members' names, the service's own"),
        none(
            "DELETE", "chat/channels/(\\d+)/members/(\\d+)", "a channel's members' names, the service's own"),
        none("POST", "chat/channels/(\\d+)/messages", "the message written, read by the channel's members"),
        none("PUT", "chat/channels/(\\d+)/messages/(\\d+)",
            "the message written, read by the channel's members"),
        // the session, the jobs and the reports
        none("POST", "users/confirm-policies", "nothing: the policies are accepted"),
        none("POST", "auth/logout", "nothing: the session ends"),
        none("DELETE", "jobs/([^/]+)/([^/]+)", "nothing: the job is cancelled"),
        none("POST", "reports/(.+)", "the job started: its rows are the job's result"),
        none("POST", "reports/summary",
            "a summary of the asker's own last report, made of what its run answered him"),
        none("POST", "send/smsBulk", "the job started"),
        none("POST", "settlements/generate-nacha", "the job started"),
        none("POST", "load-boards/book", "the job started"),
        // The assistant's reply in words: the figures it counts of the
        // orders (their revenue, their lanes), which the orders' own pages
        // read with their right.
        of("POST", "reports/smart",
            A::drawing({ { "message", "orders", "rate", "" }, { "message", "orders", "pickupCity", "" },
                { "message", "orders", "deliveryCity", "" } })),
        // the service's own paths of notifications are closed
        none("POST", "notifications(/.*)?", "refused: the notifications are written by the service alone"),
        none("PUT", "notifications(/.*)?", "refused: the notifications are written by the service alone"),
        none("PATCH", "notifications(/.*)?", "refused: the notifications are written by the service alone"),
        none("DELETE", "notifications(/.*)?", "refused: the notifications are written by the service alone"),
        // what a sender sent, as he sent it
        none("POST", "send/sms", "the text message sent, as its sender wrote it, and his name"),
        none("POST", "send/email", "the id of the message sent"),
        none("POST", "send/test-email", "the id of the message sent"),
        none("POST", "main/analytics", "nothing: the actions are logged"),
        // the company's settings, kept in Preferences
        none("POST", "preferences/bulk", "whether the settings were saved"),
        none("POST", "preferences/default-order-id", "whether the number was saved"),
        none("POST", "preferences/reload-config", "whether the settings were read again"),
        none("POST", R"(highlight-set-highlights/(\d+)/bulk)", "a highlighting preset's rules, as sent"),
        none("POST", R"(companies/(\d+)/config-files/(company-logo|invoice-logo|direct-invoice-logo))",
            "the picture's name and size"),
        none("DELETE", R"(companies/(\d+)/config-files/(company-logo|invoice-logo|direct-invoice-logo))",
            "whether the picture was removed"),
        // what a map, a file or a provider answers, of no kind
        none("POST", "maps/distance", "the miles between two places, as the route planner counts them"),
        none("POST", "maps/geocode", "the address sent and the coordinates of its ZIP code"),
        none("POST", "maps/reverse-geocode",
            "the address nearest a point, of the ZIP codes and the company's places, which every user's "
            "pickers read"),
        none("POST", "orders/parse", "what the rate confirmation's PDF reads, and its customer's id"),
        none("POST", "customers/parse",
            "the rows the user's own file reads, or the public registry's entry of an MC or DOT number"),
        none("POST", "load-boards/search", "the loads the boards offer"),
        none("POST", "load-boards/validate-order", "nothing: the order may be booked"),
        none("POST", "load-boards/cancel", "nothing: the booking is cancelled"),
        none("POST", "load-boards/truck/post", "the load board's reply: the posting's id or its refusals"),
        none("POST", "load-boards/truck/get", "the load board's reply: a truck's posting, as it was posted"),
        none("POST", "load-boards/truck/refresh",
            "the load board's reply: a truck's posting, as it was posted"),
        none("POST", "load-boards/truck/update",
            "the load board's reply: a truck's posting, as it was posted"),
        none("POST", "load-boards/truck/delete", "the load board's reply: the refusals, if any"),
    };
}

} // namespace

// Hands out the one table by reference. It is const and does not grow once built, so pointers and
// references to its entries stay good until the program's statics are destroyed.
const std::vector<ApiAnswer> &apiAnswers()
{
    // Built on the first call and not at program start, so code that runs during another file's
    // static initialisation can already ask for it. The language lets one thread build it while
    // others that arrive meanwhile wait, so no lock is needed here, and later calls only read.
    static const std::vector<ApiAnswer> table = apiAnswersTable();
    return table;
}

// Finds an entry by the equality of both texts. The pattern has to be the registered one and not a
// request's path: "GET" with work-orders/(\d+) finds its row, while "GET" with work-orders/17
// finds nothing, although the expression would match it. The method is compared with its case, so
// "get" finds nothing either. The pointer aims into the static table: the caller does not own it
// and must not delete it.
const ApiAnswer *apiAnswerOf(std::string_view method, std::string_view pattern)
{
    // Walks from the top and stops at the first equal row, so a second row with the same method
    // and pattern would have no effect. Both parts are needed to tell rows apart:
    // stock-orders/(\d+) stands under GET and PUT with a shape and under DELETE with a reason.
    for (const ApiAnswer &answer : apiAnswers())
        if (answer.method == method && answer.pattern == pattern)
            return &answer;
    // An undeclared path is not the same as a found row whose reason says why nothing is masked,
    // so a caller has to test for nullptr before it reads the entry.
    return nullptr;
}

} // namespace localserver
