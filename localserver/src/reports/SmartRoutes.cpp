/*
 * Answers a few typed questions from a company's own records, by looking for key words and not by
 * understanding the sentence. The POST route checks the right and the request, finds or opens a
 * conversation, and passes the text to answer(), which picks a fixed query and returns Markdown. A
 * conversation is an id tied to a tenant and user in m_conversations, under m_mutex; earlier
 * questions are not kept there, so a request is answered by itself.
 */
#include "reports/SmartRoutes.h"

#include "database/CompanyDays.h"

#include "api/Api.h"
#include "database/Database.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "shapes/BodyReading.h"
#include "trailers/FleetRights.h"
#include "util/Clock.h"
#include "util/Crypto.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"
#include "widgets/WidgetFigures.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace localserver {
namespace {

constexpr int smartReportRight = 258;

// Sent to the client and repeated by helpText(), so each has to contain a word answer() looks for:
// here "deliver", "lane" and "gross".
const char *const suggestions[] = { "Show last week's deliveries by customer",
    "What are this month's top lanes?", "What is Maria Lopez's gross this month?" };

std::string smartLower(std::string text)
{
    // tolower() is undefined for negative values, hence the cast. It goes byte by byte, so a UTF-8
    // letter of several bytes is not folded as one letter.
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A table cell: nothing in it can open markup, links or images.
std::string cell(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        // The backslash is in the set as well: left alone, one from the data would pair with the
        // added one and set the next character free.
        if (std::string_view("|*_`<>[]!\\#").find(c) != std::string_view::npos)
            out += '\\';
        out += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return out;
}

std::string smartMoney(double amount)
{
    char text[40];
    std::snprintf(text, sizeof text, "$%.2f", amount);
    return text;
}

// Counts the bytes that begin a character: continuation bytes have the form 10xxxxxx and are
// passed over, so the two bytes C3 A9 count as 1.
std::size_t smartUtf8Length(const std::string &text)
{
    return std::size_t(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string helpText()
{
    std::string text = "I can answer these questions from your records:\n\n";
    for (const char *s : suggestions)
        text += std::string("- ") + s + "\n";
    return text;
}

} // namespace

void SmartRoutes::registerOn(Api &api)
{
    api.get("reports/smart/prompt-suggestions",
        [this](const Session &session, const httplib::Request &, httplib::Response &res) {
            fleetright::require(m_accounts, session, smartReportRight, "use the smart report");
            sendJson(res, 200, { { "suggestions", suggestions } });
        });
    // A request of at most 3,000 characters, and the conversation it goes on.
    api.post("reports/smart",
        BodyShape::of({ body::optional("request", body::text(4 * maxRequestCharacters)),
            body::optional("conversationId", body::text(256)) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            fleetright::require(m_accounts, session, smartReportRight, "use the smart report");
            const BodyReading body = BodyReading::of(req);
            if (!body.is_object() || !body.contains("request") || !body["request"].is_string())
                throw HttpError::badRequest("The body names the \"request\".");
            const std::string request = body["request"].get<std::string>();
            if (request.find_first_not_of(" \t\r\n") == std::string::npos)
                throw HttpError::badRequest("The request is empty.");
            // Characters, not bytes: the shape above allows four times the number, the most bytes
            // a UTF-8 character takes, so that it does not refuse a request which passes here.
            if (smartUtf8Length(request) > maxRequestCharacters)
                throw HttpError::badRequest("The request is longer than 3,000 characters.");
            std::string conversation = body.value("conversationId", std::string());
            {
                // The lock ends with this block, before answer() takes the database's, so the two
                // are not held together.
                std::lock_guard lock(m_mutex);
                if (conversation.empty()) {
                    conversation = crypto::randomToken(16);
                    m_conversations[conversation] = { session.tenantId, session.userId };
                } else {
                    // An id of another user or tenant gets the same 404 as an unknown one, so the
                    // answer does not tell that it exists.
                    const auto found = m_conversations.find(conversation);
                    if (found == m_conversations.end()
                        || found->second != std::make_pair(session.tenantId, session.userId))
                        throw HttpError::notFound("There is no such conversation.");
                }
            }
            sendJson(res, 200,
                { { "conversationId", conversation },
                    { "message", { { "role", "assistant" }, { "content", answer(session, request) } } } });
        });
}

// Tries the key words in a fixed order and the first one found decides: a question with both
// "deliveries" and "gross" gets the deliveries table. Without a match the help text is the answer.
// The database lock is held from before the first statement to the return.
std::string SmartRoutes::answer(const Session &session, const std::string &request)
{
    const std::string asked = smartLower(request);
    const std::string zone = m_companies.timeZone(session.tenantId);
    const std::int64_t now = m_clock.nowSeconds();
    const std::string today = TimeZone::localDate(zone, now);
    auto guard = m_db.lock();

    if (asked.find("deliver") != std::string::npos) {
        // Seven times 24 hours back: asked on the 15th, the table runs from the 8th to the 15th,
        // not over a calendar week.
        const std::string from = TimeZone::localDate(zone, now - 7 * 86400);
        // deliveryDate stands in where deliveredAt is null. Grouping is by the name shown, so
        // customers of the same name share a row, as do orders without a customer.
        Statement s = m_db.prepare(
            "SELECT COALESCE(c.name, '(no customer)'), COUNT(*), COALESCE(SUM(o.rate), 0) FROM rec_orders o "
            "LEFT JOIN rec_customers c ON c.id = o.\"customerId\" AND c.tenant_id = o.tenant_id "
            "WHERE o.tenant_id = ?1"
            + companyDayFrom("COALESCE(o.\"deliveredAt\", o.\"deliveryDate\")", 2, 4)
            + companyDayTo("COALESCE(o.\"deliveredAt\", o.\"deliveryDate\")", 3, 4)
            + " GROUP BY 1 ORDER BY 3 DESC, 1");
        s.bindAll(session.tenantId, from, today, zone);
        std::string text = "### Deliveries " + from + " - " + today
            + "\n\n| Customer | Orders | Revenue |\n| --- | ---: | ---: |\n";
        // The text already holds the table's head, so this count tells whether anything was found.
        int rows = 0;
        while (s.step()) {
            text += "| " + cell(s.text(0)) + " | " + std::to_string(s.integer(1)) + " | "
                + smartMoney(s.real(2)) + " |\n";
            ++rows;
        }
        return rows ? text : "No orders were delivered between " + from + " and " + today + ".";
    }
    if (asked.find("lane") != std::string::npos) {
        // The month so far, as the dashboard's Top Lines of "This Month"
        // counts it: the same lanes, orders and revenue.
        const std::string month = today.substr(0, 7);
        // Turns a date into a day number since the epoch, so that orders and the month's ends
        // compare as integers. What cannot be parsed becomes day 0, far before the month.
        const auto dayOf = [](const std::string &date) {
            const auto at = datetime::parseDateTime(date, 0);
            return at ? *at / 86400000 : std::int64_t(0);
        };
        Statement s = m_db.prepare("SELECT COALESCE(o.status, ''), " + companyDayOf("o.\"pickupDate\"", 4)
            + ", COALESCE(o.rate, 0), COALESCE(o.\"pickupCity\", ''), COALESCE(o.\"pickupState\", ''), "
              "COALESCE(o.\"deliveryCity\", ''), COALESCE(o.\"deliveryState\", '') FROM rec_orders o "
              "WHERE o.tenant_id = ?1"
            + companyDayFrom("o.\"pickupDate\"", 2, 4) + companyDayTo("o.\"pickupDate\"", 3, 4));
        s.bindAll(session.tenantId, month + "-01", today, zone);
        std::vector<widgets::Order> orders;
        while (s.step()) {
            widgets::Order order;
            order.status = s.text(0);
            order.pickupDay = dayOf(s.text(1));
            order.rate = s.real(2);
            order.lane = widgets::lane(s.text(3), s.text(4), s.text(5), s.text(6));
            orders.push_back(std::move(order));
        }
        const auto lanes = widgets::topLanes(orders, dayOf(month + "-01"), dayOf(today));
        std::string text = "### Top lanes of " + month + " to " + today
            + "\n\n| Lane | Orders | Revenue |\n| --- | ---: | ---: |\n";
        for (const widgets::LaneFigure &lane : lanes)
            text += "| " + cell(lane.lane) + " | " + std::to_string(lane.count) + " | "
                + smartMoney(lane.gross) + " |\n";
        return lanes.empty() ? "No orders were picked up in " + month + " up to " + today + "." : text;
    }
    if (asked.find("gross") != std::string::npos) {
        Statement drivers
            = m_db.prepare("SELECT id, COALESCE(\"firstName\", '') || ' ' || COALESCE(\"lastName\", '') "
                           "FROM rec_drivers WHERE tenant_id = ?1 ORDER BY id");
        drivers.bind(1, session.tenantId);
        std::int64_t driver = 0;
        std::string name;
        // A driver without either name is a single space here; the size test skips that, as it
        // would match a request with a space in it. Reading by id makes the lowest id win when
        // several names occur in the request.
        while (drivers.step())
            if (const std::string full = drivers.text(1);
                full.size() > 1 && asked.find(smartLower(full)) != std::string::npos) {
                driver = drivers.integer(0);
                name = full;
                break;
            }
        if (!driver)
            return "Name the driver, for example: \"What is Maria Lopez's gross this month?\"";
        const std::string month = today.substr(0, 7);
        Statement s
            = m_db.prepare("SELECT COUNT(*), COALESCE(SUM(rate), 0) FROM rec_orders WHERE tenant_id = ?1 "
                           "AND \"driverId\" = ?2 AND substr(\"pickupDate\", 1, 7) = ?3");
        s.bindAll(session.tenantId, driver, month);
        // Totals without GROUP BY give one row even when no order matches, so step() needs no test
        // and the answer then shows 0 and $0.00.
        s.step();
        return "### " + cell(name) + ", " + month + "\n\n| Orders | Gross |\n| ---: | ---: |\n| "
            + std::to_string(s.integer(0)) + " | " + smartMoney(s.real(1)) + " |\n";
    }
    return helpText();
}

} // namespace localserver
