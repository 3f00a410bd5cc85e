#include "gate/RouteRights.h"

#include "gate/RightsTable.h"

#include <algorithm>

namespace localserver::gate {
namespace {

constexpr int routeRightsOrderView = 29;
constexpr int routeRightsOrderEdit = 31;
constexpr int routeRightsCompanyEdit = 41;
constexpr int routeRightsSmsHistoryView = 47;
constexpr int routeRightsSendSms = 52;
constexpr int routeRightsInvoicing = 56;
constexpr int routeRightsSendEmail = 65;
constexpr int routeRightsOrderSendEmail = 66;
constexpr int routeRightsSettlements = 111;
constexpr int routeRightsSettlementView = 126;
constexpr int routeRightsSettlementEdit = 127;
constexpr int routeRightsSendEmailToAll = 176;
constexpr int routeRightsLoadBoardsPost = 252;

struct RouteRow
{
    std::string_view method;
    std::string_view pattern;
    int right;
    // Further rights that open the path as well (the pages that offer it).
    int orRight = 0;
    int orRight2 = 0;
};

// Every protected path of the service. The records' own paths ("(.+)") pass
// the rights of their kinds (gate/RightsTable); the others name the right
// they need, or 0 when their handlers check the rights of what they touch
// (and the tenant and author checks every path has). A new path is added
// here, or it answers 403.
// clang-format off
constexpr RouteRow routeTable[] = {
    // the described kinds: their kind's rights, checked by RecordRoutes
    { "GET", "(.+)", 0 },
    { "POST", "(.+)", 0 },
    { "PUT", "(.+)", 0 },
    { "PATCH", "(.+)", 0 },
    { "DELETE", "(.+)", 0 },
    // an invoicing company's logos
    { "GET", R"(companies/(\d+)/config-files/(company-logo|invoice-logo|direct-invoice-logo))", 0 },
    { "POST", R"(companies/(\d+)/config-files/(company-logo|invoice-logo|direct-invoice-logo))", routeRightsCompanyEdit },
    { "DELETE", R"(companies/(\d+)/config-files/(company-logo|invoice-logo|direct-invoice-logo))", routeRightsCompanyEdit },
    // paths registered from tables of their routes
    { "POST", R"(auth/logout)", 0 },
    { "GET", R"(carriers/short-list)", 0 },
    { "GET", R"(customers/short-list)", 0 },
    { "GET", R"(drivers/groups)", 0 },
    { "GET", R"(highlight-set-highlights/(\d+))", 0 },
    // a highlighting preset's rules, kept in Preferences
    { "POST", R"(highlight-set-highlights/(\d+)/bulk)", administratorOnly },
    { "POST", R"(load-boards/truck/delete)", routeRightsLoadBoardsPost },
    { "POST", R"(load-boards/truck/get)", 0 },
    { "POST", R"(load-boards/truck/refresh)", routeRightsLoadBoardsPost },
    { "POST", R"(load-boards/truck/update)", routeRightsLoadBoardsPost },
    { "GET", R"(main/search)", 0 },
    { "POST", R"(maps/distance)", 0 },
    { "POST", R"(maps/geocode)", 0 },
    { "GET", R"(order-groups/extra-list)", 0 },
    { "POST", R"(orders/parse)", 0 },
    // the e-mail pages: each type asks its own rights of the gate too
    { "POST", R"(send/email)", routeRightsSendEmail, routeRightsOrderSendEmail, routeRightsSendEmailToAll },
    { "POST", R"(send/email)", routeRightsInvoicing, routeRightsSettlements, routeRightsSettlementView },
    { "POST", R"(send/email)", routeRightsSettlementEdit },
    { "POST", R"(send/smsBulk)", 0 },
    { "POST", R"(stock-orders)", 0 },
    { "GET", R"(trucks/groups)", 0 },
    { "GET", R"(vendors/short-list)", 0 },
    { "POST", R"(work-orders)", 0 },
    // app
    { "GET", "server-events", 0 },
    // auth
    { "POST", "users/confirm-policies", 0 },
    // chat
    { "GET", "chat/channels", 0 },
    { "POST", "chat/channels", 0 },
    { "DELETE", "chat/channels/(\\d+)", 0 },
    { "PUT", "chat/channels/(\\d+)", 0 },
    { "GET", "chat/channels/(\\d+)/media/(\\d+)/(file|fileThumb)", 0 },
    { "POST", "chat/channels/(\\d+)/members", 0 },
    { "DELETE", "chat/channels/(\\d+)/members/(\\d+)", 0 },
    { "GET", "chat/channels/(\\d+)/messages", 0 },
    { "POST", "chat/channels/(\\d+)/messages", 0 },
    { "PUT", "chat/channels/(\\d+)/messages/(\\d+)", 0 },
    { "GET", "chat/channels/(\\d+)/messages/(\\d+)/read", 0 },
    // codes
    { "GET", "quickbooks-money-codes-account", 0 },
    // eld
    { "GET", "main/gpstab-view/(\\d+)", 0 },
    // jobs
    { "DELETE", "jobs/([^/]+)/([^/]+)", 0 },
    { "GET", "jobs/([^/]+)/([^/]+)/result", 0 },
    { "GET", "scheduled-jobs/short-list", 0 },
    // loadboards
    { "POST", "load-boards/book", 0 },
    { "POST", "load-boards/cancel", 0 },
    { "GET", "load-boards/companies", 0 },
    { "GET", "load-boards/company-providers", 0 },
    { "POST", "load-boards/search", 0 },
    { "POST", "load-boards/truck/post", routeRightsLoadBoardsPost },
    { "POST", "load-boards/validate-order", 0 },
    { "GET", "trucks/(\\d+)/posting-info", 0 },
    // mail
    // the e-mail account of Preferences, which only an administrator opens
    { "POST", "send/test-email", administratorOnly },
    // maps
    { "POST", "maps/reverse-geocode", 0 },
    // notifications
    { "GET", "notifications", 0 },
    { "DELETE", "notifications(/.*)?", 0 },
    { "PATCH", "notifications(/.*)?", 0 },
    { "POST", "notifications(/.*)?", 0 },
    { "PUT", "notifications(/.*)?", 0 },
    { "GET", "notifications/([^/]+)/read", 0 },
    { "GET", "notifications/.*", 0 },
    { "GET", "notifications/read-all", 0 },
    { "GET", "notifications/unread-count", 0 },
    // orders
    // the stop page of an order that came from a tender
    { "PUT", "edi-tender-stops/(\\d+)/appointment", routeRightsOrderEdit },
    // the order page's IFTA tab
    { "GET", "order-ifta/([0-9]+)/list", routeRightsOrderView },
    { "GET", "orders/groups", 0 },
    { "POST", "orders/match-stops-locations", 0 },
    // preferences
    { "POST", "preferences/bulk", 0 },
    { "POST", "preferences/default-order-id", 0 },
    { "POST", "preferences/reload-config", 0 },
    // registry
    { "POST", "customers/parse", 0 },
    // reports
    { "GET", "reports/(.+)", 0 },
    { "POST", "reports/(.+)", 0 },
    { "POST", "reports/smart", 0 },
    { "GET", "reports/smart/prompt-suggestions", 0 },
    { "POST", "reports/summary", 0 },
    { "GET", "trucks/short-list", 0 },
    { "GET", "users/coordinators/short-list", 0 },
    // settlements
    { "POST", "settlements/generate-nacha", routeRightsSettlements },
    // shop
    { "GET", "parts/(\\d+)/cross-reference-parts", 0 },
    { "POST", "parts/(\\d+)/cross-reference-parts", 0 },
    { "DELETE", "parts/(\\d+)/cross-reference-parts/(\\d+)", 0 },
    { "GET", "parts/(\\d+)/cross-reference-parts/list", 0 },
    { "POST", "services", 0 },
    { "DELETE", "services/(\\d+)", 0 },
    { "GET", "services/(\\d+)", 0 },
    { "PUT", "services/(\\d+)", 0 },
    { "DELETE", "stock-orders/(\\d+)", 0 },
    { "GET", "stock-orders/(\\d+)", 0 },
    { "PUT", "stock-orders/(\\d+)", 0 },
    { "GET", "stock-orders/(\\d+)/parts", 0 },
    { "POST", "stock-orders/(\\d+)/parts", 0 },
    { "DELETE", "stock-orders/(\\d+)/parts/(\\d+)", 0 },
    { "PUT", "stock-orders/(\\d+)/parts/(\\d+)/price", 0 },
    { "PUT", "stock-orders/(\\d+)/parts/(\\d+)/quantity", 0 },
    { "POST", "stock-orders/(\\d+)/delete-parts", 0 },
    { "GET", "stock-orders/(\\d+)/serial-number-in-use", 0 },
    { "POST", "transition-orders", 0 },
    { "DELETE", "transition-orders/(\\d+)", 0 },
    { "GET", "transition-orders/(\\d+)", 0 },
    { "PUT", "transition-orders/(\\d+)", 0 },
    { "GET", "transition-orders/(\\d+)/parts", 0 },
    { "POST", "transition-orders/(\\d+)/parts", 0 },
    { "DELETE", "transition-orders/(\\d+)/parts/(\\d+)", 0 },
    { "PUT", "transition-orders/(\\d+)/parts/(\\d+)/quantity", 0 },
    { "GET", "warehouses/(\\d+)/parts", 0 },
    { "GET", "warehouses/(\\d+)/parts/(\\d+)/serial-number-in-use", 0 },
    { "GET", "warehouses/(\\d+)/parts/list", 0 },
    { "GET", "work-orders-service-mechanics/users", 0 },
    { "DELETE", "work-orders/(\\d+)", 0 },
    { "GET", "work-orders/(\\d+)", 0 },
    { "PUT", "work-orders/(\\d+)", 0 },
    { "GET", "work-orders/(\\d+)/parts", 0 },
    { "POST", "work-orders/(\\d+)/parts", 0 },
    { "DELETE", "work-orders/(\\d+)/parts/(\\d+)", 0 },
    { "PUT", "work-orders/(\\d+)/parts/(\\d+)", 0 },
    { "PUT", "work-orders/(\\d+)/parts/(\\d+)/price", 0 },
    { "PUT", "work-orders/(\\d+)/parts/(\\d+)/quantity", 0 },
    { "GET", "work-orders/(\\d+)/services", 0 },
    { "POST", "work-orders/(\\d+)/services", 0 },
    { "DELETE", "work-orders/(\\d+)/services/(\\d+)", 0 },
    { "PUT", "work-orders/(\\d+)/services/(\\d+)/description", 0 },
    { "PUT", "work-orders/(\\d+)/services/(\\d+)/mechanics", 0 },
    { "PUT", "work-orders/(\\d+)/services/(\\d+)/price", 0 },
    { "PUT", "work-orders/(\\d+)/services/(\\d+)/quantity", 0 },
    { "PUT", "work-orders/(\\d+)/total", 0 },
    { "PUT", "work-orders/(\\d+)/warehouse", 0 },
    { "GET", "work-orders/max-price/(\\d+)", 0 },
    // sinks
    { "POST", "main/analytics", 0 },
    // sms
    { "POST", "send/sms", 0 },
    // the Messages page's groups with their drivers' numbers
    { "GET", "text-messages/driver-groups", routeRightsSendSms, routeRightsSmsHistoryView },
    // the conversation of the Messages page, and of the message history
    { "GET", "text-messages/messages", routeRightsSendSms, routeRightsSmsHistoryView },
    // the Messages page's unread texts by their drivers' numbers
    { "GET", "text-messages/unread-count", routeRightsSendSms, routeRightsSmsHistoryView },
    // tables
    { "DELETE", "drivers/(\\d+)/recurring-charges/(\\d+)", 0 },
    { "GET", "locations/(\\d+)/trailer-pool", 0 },
    // the orders of a settlement: the settlement pages'
    { "GET", "settlements/(\\d+)/orders", routeRightsSettlements, routeRightsSettlementView, routeRightsSettlementEdit },
    // users
    { "GET", "quickbooks-providers/companies-with-charges", 0 },
};
// clang-format on

// Paths that answer records of a kind beside the kind's own paths: they are
// read with that kind's view right, as its list is.
struct RouteReadRow
{
    std::string_view method;
    std::string_view pattern;
    std::string_view kind;
};

constexpr RouteReadRow routeReadTable[] = {
    // a part's log tab: what moved the part, at what price
    { "GET", "parts/(\\d+)/log", "part-log" },
    // the change log's look-ups of its tables and users
    { "GET", R"(changes-logs/tables)", "changes-logs" },
    { "GET", "changes-logs/users", "changes-logs" },
};

} // namespace

std::vector<std::string> declaredRoutes()
{
    std::vector<std::string> routes;
    for (const RouteRow &row : routeTable)
        routes.push_back(std::string(row.method) + " " + std::string(row.pattern));
    return routes;
}

std::optional<std::vector<int>> routeRight(std::string_view method, std::string_view pattern)
{
    for (const RouteReadRow &row : routeReadTable) {
        if (row.method != method || row.pattern != pattern)
            continue;
        const KindRow *kind = kindRow(row.kind);
        if (!kind || kind->view == 0)
            return std::nullopt;
        return std::vector<int> { kind->view == everyone ? 0 : kind->view };
    }
    std::optional<std::vector<int>> rights;
    for (const RouteRow &row : routeTable) {
        if (row.method != method || row.pattern != pattern)
            continue;
        if (!rights)
            rights.emplace();
        for (const int right : { row.right, row.orRight, row.orRight2 })
            if (right != 0 || rights->empty())
                rights->push_back(right);
    }
    // A path open to everyone needs no other right.
    if (rights && std::find(rights->begin(), rights->end(), 0) != rights->end())
        rights = std::vector<int> { 0 };
    return rights;
}

std::string_view routeReads(std::string_view method, std::string_view pattern)
{
    for (const RouteReadRow &row : routeReadTable)
        if (row.method == method && row.pattern == pattern)
            return row.kind;
    return {};
}

} // namespace localserver::gate
