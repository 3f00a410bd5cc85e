#include "api/ApiAnswers.h"

namespace localserver {
namespace {

ApiAnswer apiAnswersOf(std::string_view method, std::string_view pattern, AnswerShape answers)
{
    return { method, pattern, std::move(answers), {} };
}

ApiAnswer apiAnswersNone(std::string_view method, std::string_view pattern, std::string_view why)
{
    return { method, pattern, {}, why };
}

// (The same as a record's own page or list: their readers' masks, whoever built the rows.)
std::vector<ApiAnswer> apiAnswersTable()
{
    const auto of = apiAnswersOf;
    const auto none = apiAnswersNone;
    using A = AnswerShape;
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
    };
}

} // namespace

const std::vector<ApiAnswer> &apiAnswers()
{
    static const std::vector<ApiAnswer> table = apiAnswersTable();
    return table;
}

const ApiAnswer *apiAnswerOf(std::string_view method, std::string_view pattern)
{
    for (const ApiAnswer &answer : apiAnswers())
        if (answer.method == method && answer.pattern == pattern)
            return &answer;
    return nullptr;
}

} // namespace localserver
