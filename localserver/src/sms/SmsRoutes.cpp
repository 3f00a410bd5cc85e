/*
 * Answers the text message endpoints from "text-messages" records and sends by writing such a
 * record through store(), already marked as sent. Messages and drivers are joined by phone number:
 * both sides go through digitsOf(), and the driver side comes from drivers(), which reads active
 * drivers only. The "read" flag ties the parts together: storeInbound() writes it false,
 * unreadCount() counts the false ones, and messages() sets it true on what it answers. A send
 * passes requireSending() first and readSend() second; a bulk send then goes on in a job that
 * calls store() once for each number.
 */
#include "sms/SmsRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "jobs/JobQueue.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "users/StaffAccounts.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

namespace localserver {
namespace {

// The company's own number, the sender of what it texts.
constexpr const char *companyNumber = "+13125550100";

// A missing, null or non-string field reads as empty text, so callers can treat a driver without a
// phone like one whose phone is empty.
std::string smsTextOf(const nlohmann::json &row, const char *name)
{
    const auto it = row.find(name);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Gives 0 for a missing, null or non-integer field; userName() takes that 0 as "no user".
std::int64_t smsIntegerOf(const nlohmann::json &row, const char *name)
{
    const auto it = row.find(name);
    return it != row.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Characters as a person counts them (UTF-8 code points).
std::size_t lengthOf(const std::string &text)
{
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts each
    // code point once. For "é" (0xC3 0xA9) the first byte masks to 0xC0 and counts, the second
    // masks to 0x80 and does not: length 1.
    return std::size_t(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An absent and an empty parameter both mean "no bound". Text that does not parse is refused with
// 400, because dropping the bound silently would answer a different page than the client asked
// for.
std::optional<std::int64_t> dateParam(const httplib::Request &req, const char *name)
{
    if (!QueryReading::of(req).has(name) || QueryReading::of(req).value(name).empty())
        return std::nullopt;
    const auto ms = datetime::parseDateTime(QueryReading::of(req).value(name), 0);
    if (!ms)
        throw HttpError::badRequest(std::string("\"") + name + "\" must be an ISO 8601 date-time.");
    return ms;
}

// An absent parameter gives 0, which messages() reads as "not given". One that is present but
// empty is refused.
std::int64_t idParam(const httplib::Request &req, const char *name)
{
    if (!QueryReading::of(req).has(name))
        return 0;
    const std::string text = QueryReading::of(req).value(name);
    // The fallback -1 marks text that is no id, so the one test for a negative value catches it.
    const std::int64_t id = recordid::ofValueOr(text, -1);
    if (text.empty() || id < 0)
        throw HttpError::badRequest(std::string("\"") + name + "\" must be a record id.");
    return id;
}

} // namespace

// Drops everything but digits and stops at an extension: "+1 (312) 555-0100 x12" collects
// 13125550100, then loses the leading 1 and becomes 3125550100. A phone without digits gives empty
// text, which callers must not take for a match.
std::string SmsRoutes::digitsOf(const std::string &phone)
{
    std::string digits;
    for (const char c : phone) {
        if (c == 'x' || c == 'X')
            break; // an extension is no part of the number
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits.push_back(c);
    }
    // Both conditions are needed: a ten-digit number that begins with 1 keeps it, and "+44 20 7946
    // 0000" keeps its twelve digits.
    if (digits.size() == 11 && digits.front() == '1')
        digits.erase(0, 1);
    return digits;
}

// Checks the characters first and the count second. The order matters because digitsOf() silently
// drops letters, so "312-555-0100 abc" would otherwise count as ten digits. An "x" is not among
// the accepted characters, so a number with an extension is refused here.
bool SmsRoutes::isValidNumber(const std::string &phone)
{
    for (const char c : phone)
        if (!std::isdigit(static_cast<unsigned char>(c)) && !std::strchr("+-(). ", c))
            return false;
    const std::string digits = digitsOf(phone);
    // The count is taken after digitsOf() has removed a North American 1. "+1 312 555 0100"
    // therefore counts 10 and falls within 8 to 15, and "1 312 555 0100" without the plus also
    // counts 10 and passes the exact test below.
    if (!phone.empty() && phone.front() == '+')
        return digits.size() >= 8 && digits.size() <= 15;
    return digits.size() == 10;
}

// The rights come from the user's membership in the session's company, so a user who is no member
// of it has none. An administrator passes without the right being in his list.
bool SmsRoutes::hasRight(const Session &session, int right) const
{
    const auto member = m_accounts.membership(session.userId, session.tenantId);
    return member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right));
}

// The company's switch is tested before the user's right, so in a company that has texting off
// everyone gets the switch message. A company that lacks the setting counts as switched off.
void SmsRoutes::requireSending(const Session &session) const
{
    const auto tenant = m_accounts.tenant(session.tenantId);
    if (!tenant || !tenant->settings.value("smsEnabled", false))
        throw HttpError::forbidden("Text messages are switched off for this company.");
    if (!hasRight(session, sendRight))
        throw HttpError::forbidden("You have no right to send text messages.");
}

// Only guards and never answers: it throws 403 or returns false, which leaves the request to the
// generic record route. The returned function holds this object's pointer, so the SmsRoutes object
// must outlive it.
RecordRoutes::Extension SmsRoutes::answer()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &) {
        if (!target.ownerPath.empty() || target.scope.kind->path != "text-messages" || req.method != "GET")
            return false;
        if (!hasRight(session, historyRight))
            throw HttpError::forbidden("You have no right to view the message history.");
        return false;
    };
}

// Every caller gets a fresh read, and a driver who is no longer active drops out of conversations,
// counts and groups alike. The sort ends with the id, so drivers of equal name keep a fixed order
// and callers that take the first match pick the same driver each time.
std::vector<SmsRoutes::Driver> SmsRoutes::drivers(const std::string &tenantId)
{
    ListRequest request;
    request.fields = { "id", "firstName", "lastName", "phone", "groupIds" };
    request.search = { { "active", { { "$eq", true } } } };
    request.sort = { { "firstName", false }, { "lastName", false }, { "id", false } };
    std::vector<Driver> list;
    for (const auto &row : queryRows(m_store, { &m_store.kinds().get("drivers"), tenantId, {}, 0 }, request,
             m_companies.of(tenantId).list())) {
        Driver driver { smsIntegerOf(row, "id"),
            smsTextOf(row, "firstName") + " " + smsTextOf(row, "lastName"), smsTextOf(row, "phone"), {} };
        // The groups may come as a JSON array or as text holding one, such as "[3,7]". Text is
        // parsed first; whatever is still no array leaves the driver without groups, and entries
        // that are no integers are skipped.
        nlohmann::json groups = row.value("groupIds", nlohmann::json());
        if (groups.is_string())
            groups = JsonBody::parseValue(groups.get<std::string>()).value_or(nlohmann::json());
        if (groups.is_array())
            for (const auto &g : groups)
                if (g.is_number_integer())
                    driver.groups.push_back(g.get<std::int64_t>());
        list.push_back(std::move(driver));
    }
    return list;
}

// Id 0 answers an empty name without a lookup, and so does, after one, an id whose user is not
// found.
std::string SmsRoutes::userName(const std::string &tenantId, std::int64_t userId)
{
    if (!userId)
        return {};
    const auto user = m_store.read(
        { &m_store.kinds().get("users"), tenantId, {}, 0 }, userId, m_companies.of(tenantId).list());
    return user ? smsTextOf(*user, "name") : std::string();
}

// Works in four steps: gather the digits of the wanted drivers, filter the company's messages by
// them, cut the page, then mark the answered inbound texts read. The filter runs here and not in
// the query because stored numbers are compared through digitsOf().
void SmsRoutes::messages(const Session &session, const httplib::Request &req, httplib::Response &res)
{
    const std::int64_t driverId = idParam(req, "driverId");
    const std::int64_t groupId = idParam(req, "groupId");
    // At least one id is needed. When both are given the driver decides and the group is ignored.
    if (!driverId && !groupId)
        throw HttpError::badRequest("The messages need \"driverId\" or \"groupId\".");
    const bool oldest = QueryReading::of(req).value("oldest") == "true";
    // The two bounds are never used together. With oldest=true only smallestDate counts and is
    // exclusive: for 12:00:00 a text of 12:00:00 is left out and one of 11:59:59 is kept.
    // Otherwise only biggestDate counts and is inclusive.
    const auto smallest = dateParam(req, "smallestDate");
    const auto biggest = dateParam(req, "biggestDate");

    // The numbers of the conversation, each as its driver writes it.
    std::map<std::string, std::string> written;
    for (const Driver &d : drivers(session.tenantId)) {
        const bool member = driverId ? d.id == driverId
                                     : std::find(d.groups.begin(), d.groups.end(), groupId) != d.groups.end();
        // A phone without digits is left out, since its empty key would match every message whose
        // sender or receiver has no digits. Where two members share a number, emplace() keeps the
        // spelling of the first one in the order of drivers().
        if (member && !digitsOf(d.phone).empty())
            written.emplace(digitsOf(d.phone), d.phone);
    }
    const ListScope scope { &m_store.kinds().get("text-messages"), session.tenantId, {}, 0 };
    const auto context = m_companies.of(session.tenantId).list();
    ListRequest request;
    request.fields = { "id", "sender", "receiver", "body", "dateCreated", "direction", "userId", "read" };
    // Cutting the page below relies on this descending order: it keeps the front of the list as
    // the newest texts. The id settles texts of the same second.
    request.sort = { { "dateCreated", true }, { "id", true } };
    // Keeps the parsed time beside the row, so the answer can format it without parsing the text
    // again.
    struct Found
    {
        nlohmann::json row;
        std::int64_t created = 0;
    };
    std::vector<Found> found;
    for (auto &row : queryRows(m_store, scope, request, context)) {
        // With no number to look for nothing can match, so the loop ends at once and the answer is
        // an empty list.
        if (written.empty())
            break;
        // A row whose date does not parse cannot be placed against the bounds and is left out.
        const auto created = datetime::parseDateTime(smsTextOf(row, "dateCreated"), 0);
        if (!created)
            continue;
        // Either side may be the driver's: the sender of an inbound text, the receiver of an
        // outbound one.
        if (!written.count(digitsOf(smsTextOf(row, "sender")))
            && !written.count(digitsOf(smsTextOf(row, "receiver"))))
            continue;
        // Texts of biggestDate's own second come again (the client sends
        // whole seconds and skips the texts it holds): a text written in the
        // second of the last one shown is not lost.
        if (oldest ? (smallest && *created >= *smallest) : (biggest && *created < *biggest))
            continue;
        found.push_back({ std::move(row), *created });
    }
    // Newest first: the newest page, the page before smallestDate, or all after biggestDate.
    if (oldest || !biggest)
        found.resize(std::min(found.size(), std::size_t(pageSize)));
    nlohmann::json list = nlohmann::json::array();
    // Collected after the page was cut, so only texts really answered become read; an unread text
    // beyond the page keeps counting in unreadCount().
    std::vector<std::int64_t> unread;
    // Turns a stored number into the driver record's spelling: "+13125550111" becomes "(312)
    // 555-0111" if the record has it so. A number outside the conversation, such as the company's
    // own, stays as stored.
    const auto side = [&written](const std::string &number) {
        const auto it = written.find(digitsOf(number));
        return it == written.end() ? number : it->second;
    };
    for (const Found &f : found) {
        const bool inbound = smsTextOf(f.row, "direction") == "inbound";
        // A missing or null "read" is not equal to true and so counts as unread; comparing JSON
        // values also avoids a type error on such a row.
        if (inbound && !(f.row.value("read", nlohmann::json()) == true))
            unread.push_back(smsIntegerOf(f.row, "id"));
        list.push_back({ { "ID", std::to_string(smsIntegerOf(f.row, "id")) },
            { "From", side(smsTextOf(f.row, "sender")) }, { "To", side(smsTextOf(f.row, "receiver")) },
            { "Body", smsTextOf(f.row, "body") }, { "DateCreated", datetime::formatUtc(f.created) },
            { "Name",
                inbound ? std::string() : userName(session.tenantId, smsIntegerOf(f.row, "userId")) } });
    }
    // This GET changes data. The updates come before the answer is sent, so if one throws, the
    // client does not get the list as if all had gone well.
    for (const std::int64_t id : unread)
        m_store.update(scope, id, { { "read", true } }, context);
    sendJson(res, 200, list);
}

// Counts unread inbound texts by the sender's digits, then walks the drivers to pick out the
// counts that belong to them. A sender who matches no active driver is therefore not in the
// answer.
void SmsRoutes::unreadCount(const Session &session, const httplib::Request &req, httplib::Response &res)
{
    const std::string source = QueryReading::of(req).value("source");
    if (source != "drivers" && source != "driver-groups")
        throw HttpError::badRequest("\"source\" must be drivers or driver-groups.");
    std::map<std::string, std::int64_t> counts; // by digits
    ListRequest request;
    request.fields = { "sender" };
    request.search = { { "direction", { { "$eq", "inbound" } } }, { "read", { { "$eq", false } } } };
    for (const auto &row :
        queryRows(m_store, { &m_store.kinds().get("text-messages"), session.tenantId, {}, 0 }, request,
            m_companies.of(session.tenantId).list()))
        ++counts[digitsOf(smsTextOf(row, "sender"))];
    nlohmann::json list = nlohmann::json::array();
    std::map<std::string, bool> answered;
    for (const Driver &d : drivers(session.tenantId)) {
        // For "driver-groups" a driver who belongs to no group is left out; the counts themselves
        // are the same for both sources.
        if (source == "driver-groups" && d.groups.empty())
            continue;
        const auto it = counts.find(digitsOf(d.phone));
        // Two drivers with the same written phone give one row, so a client that adds up the
        // counts does not take the same texts twice.
        if (d.phone.empty() || it == counts.end() || answered[d.phone])
            continue;
        answered[d.phone] = true;
        list.push_back({ { "phoneNumber", d.phone }, { "count", it->second } });
    }
    sendJson(res, 200, list);
}

// Joins groups and drivers in memory. A driver in two groups gives two rows, and a group without
// active drivers gives none.
void SmsRoutes::groups(const Session &session, httplib::Response &res)
{
    ListRequest request;
    request.fields = { "id", "name" };
    request.sort = { { "name", false }, { "id", false } };
    // Read once ahead of the loop, so the driver query is not repeated for each group.
    const auto all = drivers(session.tenantId);
    nlohmann::json list = nlohmann::json::array();
    for (const auto &group :
        queryRows(m_store, { &m_store.kinds().get("driver-groups"), session.tenantId, {}, 0 }, request,
            m_companies.of(session.tenantId).list())) {
        const std::int64_t id = smsIntegerOf(group, "id");
        for (const Driver &d : all)
            if (std::find(d.groups.begin(), d.groups.end(), id) != d.groups.end())
                list.push_back({ { "id", id }, { "name", smsTextOf(group, "name") }, { "driverName", d.name },
                    { "phoneNumber", d.phone } });
    }
    sendJson(res, 200, list);
}

// Returns the numbers and fills body, or throws 400 at the first fault. Nothing is stored before
// it returns, so one bad number in a bulk list stops the whole send.
std::vector<std::string> SmsRoutes::readSend(const httplib::Request &req, std::string &body, bool bulk)
{
    const BodyReading json = BodyReading::of(req);
    if (!json.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    const auto to = json.find("to");
    // The route's shape declares "to" optional, so its absence is refused here, with a message
    // that says what is needed. The tests run in this order because size and elements have meaning
    // only for an array.
    if (to == json.end() || !to->is_array() || to->empty())
        throw HttpError::badRequest("\"to\" must list the numbers to text.");
    if (!bulk && to->size() != 1)
        throw HttpError::badRequest("A text message goes to one number; use send/smsBulk for more.");
    std::vector<std::string> numbers;
    for (const auto &n : *to) {
        // An entry that is no string becomes empty text, which has no digits and fails the check;
        // the message then shows the entry's own JSON.
        const std::string number = n.is_string() ? n.get<std::string>() : std::string();
        if (!isValidNumber(number))
            throw HttpError::badRequest(
                "\"" + (n.is_string() ? number : n.dump()) + "\" is not a valid phone number.");
        // Kept as written, duplicates included; store() reduces a number to digits only to find
        // its driver.
        numbers.push_back(number);
    }
    const auto text = json.find("body");
    body = text != json.end() && text->is_string() ? text->get<std::string>() : std::string();
    // all_of() is true for an empty range, so a missing, non-string, empty or blank body all end
    // here. The unsigned char matters because isspace() is undefined for negative values.
    if (std::all_of(body.begin(), body.end(), [](unsigned char c) { return std::isspace(c); }))
        throw HttpError::badRequest("The message is empty.");
    // Counted in code points, not bytes: 1600 times "é" is 3200 bytes and still passes.
    if (lengthOf(body) > maximumLength)
        throw HttpError::badRequest("A text message holds at most 1600 characters.");
    return numbers;
}

// Writes one outbound text and returns what "send/sms" answers; the bulk job calls it for the
// record alone.
nlohmann::json SmsRoutes::store(const Session &session, const std::string &to, const std::string &body)
{
    std::int64_t driverId = 0;
    // The first driver with the same digits is linked to the text. Without a match the record
    // simply carries no driverId and is stored all the same.
    for (const Driver &d : drivers(session.tenantId))
        if (!d.phone.empty() && digitsOf(d.phone) == digitsOf(to)) {
            driverId = d.id;
            break;
        }
    // The clock gives whole seconds and formatUtc() takes milliseconds. One value serves all three
    // dates, so they cannot differ within a record.
    const std::string now = datetime::formatUtc(m_companies.clock().nowSeconds() * 1000);
    nlohmann::json record = { { "sender", companyNumber }, { "receiver", to }, { "body", body },
        { "direction", "outbound-api" }, { "status", "sent" }, { "apiVersion", "2010-04-01" },
        { "price", "-0.0079" }, { "priceUnit", "USD" }, { "userId", session.userId }, { "read", true },
        { "dateCreated", now }, { "dateSent", now }, { "dateUpdated", now } };
    if (driverId)
        record["driverId"] = driverId;
    const std::int64_t id = m_store.create({ &m_store.kinds().get("text-messages"), session.tenantId, {}, 0 },
        record, m_companies.of(session.tenantId).list());
    return { { "id", std::to_string(id) }, { "name", userName(session.tenantId, session.userId) },
        { "from", companyNumber }, { "to", to }, { "body", body }, { "dateCreated", now } };
}

// Stores the driver's side of a conversation. There is no user behind it, hence no userId, and
// "read" starts false so that the text counts as unread until messages() answers it.
nlohmann::json SmsRoutes::storeInbound(
    const std::string &tenantId, const Driver &driver, const std::string &body)
{
    const std::string now = datetime::formatUtc(m_companies.clock().nowSeconds() * 1000);
    const std::int64_t id = m_store.create({ &m_store.kinds().get("text-messages"), tenantId, {}, 0 },
        { { "sender", driver.phone }, { "receiver", companyNumber }, { "body", body },
            { "direction", "inbound" }, { "status", "received" }, { "apiVersion", "2010-04-01" },
            { "driverId", driver.id }, { "read", false }, { "dateCreated", now }, { "dateSent", now },
            { "dateUpdated", now } },
        m_companies.of(tenantId).list());
    return { { "id", id }, { "dateCreated", now } };
}

// The handlers hold this object's pointer, so it must live as long as the Api can call them.
void SmsRoutes::registerOn(Api &api)
{
    api.get("text-messages/messages",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            messages(session, req, res);
        });
    api.get("text-messages/unread-count",
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            unreadCount(session, req, res);
        });
    api.get("text-messages/driver-groups",
        [this](const Session &session, const httplib::Request &, httplib::Response &res) {
            groups(session, res);
        });
    // The numbers to text, each checked as a phone number by readSend(), and
    // the message of at most 1600 characters.
    const BodyDomain message = body::text(4 * std::size_t(maximumLength));
    // The shape allows 4 * 1600 = 6400 for the body, room for 1600 characters of four UTF-8 bytes
    // each. The exact count is left to readSend().
    api.post("send/sms",
        BodyShape::of({ body::optional("to", body::any(1024)), body::optional("body", message) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            // Comes before readSend(), so a user who may not send gets 403 even if his numbers or
            // text are invalid as well.
            requireSending(session);
            std::string body;
            // With bulk false, readSend() returns exactly one number, which makes front() below
            // valid.
            const auto numbers = readSend(req, body, false);
            sendJson(res, 200, store(session, numbers.front(), body));
        });
    api.post("send/smsBulk",
        BodyShape::of({ body::optional("to", body::any(1u << 20)), body::optional("body", message) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            requireSending(session);
            std::string body;
            // Read in the request and not in the job, so an invalid list is answered with 400 at
            // once and no job is started.
            const auto numbers = readSend(req, body, true);
            // Session, numbers and text are captured by value because the job can run after this
            // handler has returned and its locals are gone.
            auto work = [this, session, numbers, body](JobContext &job) {
                std::size_t sent = 0;
                for (const std::string &number : numbers) {
                    // Asked before each number, so cancelling takes effect between two texts.
                    // Those already stored stay, and the result is empty.
                    if (!job.proceed())
                        return JobResult {};
                    store(session, number, body);
                    ++sent;
                    // Capped at 99 so that the loop itself never reports 100: for three numbers it
                    // reports 33, 66 and 99.
                    job.progress(int(std::min<std::size_t>(99, sent * 100 / numbers.size())));
                }
                JobResult result;
                result.body = nlohmann::json { { "sent", sent } }.dump();
                return result;
            };
            const auto started = m_jobs.start(session.tenantId, session.userId, queueName, std::move(work));
            sendJson(res, 202, { { "jobId", started.jobId }, { "queueName", started.queueName } });
        });
}

// Registers on the server itself and not through Api, so the handler gets no Session and takes the
// company from the body.
void SmsRoutes::registerHooksOn(httplib::Server &http)
{
    http.Post("/test/sms/inbound", [this](const httplib::Request &req, httplib::Response &res) {
        Api::guard(res, [&] {
            const JsonBody body = JsonBody::parse(req);
            const std::string tenant = body.optionalString("tenantId").value_or("northwind");
            const std::int64_t driverId = body.optionalInteger("driverId").value_or(0);
            // Searches the active drivers only. The phone must not be empty because storeInbound()
            // writes it as the sender, the one thing by which the text is later matched to its
            // conversation.
            for (const Driver &d : drivers(tenant))
                if (d.id == driverId && !d.phone.empty()) {
                    sendJson(res, 201, storeInbound(tenant, d, body.optionalString("body").value_or("")));
                    return;
                }
            throw HttpError::notFound("No active driver with a phone of that id.");
        });
    });
}

// All five paths share one answer(). The right is named here for the router and tested again there
// as historyRight, so a change to one needs the other.
std::vector<RecordShape> SmsRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    // The message history.
    const auto history = ShapeRights::named({ "SmsHistoryView" });
    return {
        { "GET", "text-messages", history, a },
        { "GET", "text-messages/list", history, a },
        { "GET", "text-messages/list/search", history, a },
        { "GET", "text-messages/:id", history, a },
        { "GET", "text-messages/:id/counters", history, a },
    };
}

} // namespace localserver
