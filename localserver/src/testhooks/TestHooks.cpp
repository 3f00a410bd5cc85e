/*
 * Lets a test steer and observe the running server over HTTP. registerOn binds the control paths
 * to handlers that change or read the clock, event bus, job queue, outbox, fault list and request
 * log. Around an ordinary request, applyFault runs first and may delay, answer or drop it, and
 * record then logs what was answered. The two share a marker header, by which record knows that a
 * dropped request is already in the log. The job queue and the connection counters are optional,
 * and the handlers report 0 without them.
 */
#include "testhooks/TestHooks.h"

#include "maps/MapServiceRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "events/EventBus.h"
#include "http/HttpError.h"
#include "http/HttpServer.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "jobs/JobQueue.h"
#include "maps/MapServiceRoutes.h"
#include "quickbooks/QboStandIn.h"
#include "sinks/Sinks.h"
#include "testhooks/ConnectionDropper.h"
#include "testhooks/EchoRoutes.h"
#include "util/Clock.h"

#include <httplib.h>

#include <memory>
#include <thread>

namespace localserver {
namespace {

constexpr int maximumDelayMs = 120000;
constexpr const char *droppedMarker = "X-Ferrow-Dropped";

// Adapts a member function to an httplib handler and runs it inside Api::guard; the handlers that
// throw HttpError are registered this way. The lambda keeps the bare pointer, so the TestHooks
// object must outlive the server's routes.
template<class Method> httplib::Server::Handler guarded(TestHooks *hooks, Method method)
{
    return [hooks, method](const httplib::Request &req, httplib::Response &res) {
        Api::guard(res, [&] { (hooks->*method)(req, res); });
    };
}

// A pattern without a leading slash is taken as lying under Api::base; one with it is kept whole,
// which is how a fault or a log query can name a path outside the base. An empty pattern becomes
// the base alone.
std::string relativeToBase(std::string pattern)
{
    if (!pattern.empty() && pattern.front() == '/')
        return pattern;
    return std::string(Api::base) + pattern;
}

} // namespace

void TestHooks::registerOn(httplib::Server &server)
{
    EchoRoutes::registerOn(server);
    server.Post("/test/faults", guarded(this, &TestHooks::armFault));
    server.Get("/test/faults", [this](const httplib::Request &, httplib::Response &res) {
        sendJson(res, 200, { { "items", m_faults.list() } });
    });
    server.Delete("/test/faults", [this](const httplib::Request &, httplib::Response &res) {
        m_faults.clear();
        sendJson(res, 200, nlohmann::json::object());
    });
    server.Post("/test/events", guarded(this, &TestHooks::pushEvent));
    server.Get("/test/events", guarded(this, &TestHooks::readEvents));
    server.Get("/test/requests", [this](const httplib::Request &req, httplib::Response &res) {
        const std::string pattern = req.get_param_value("path");
        // An empty pattern must stay empty, which lists all entries; relativeToBase would turn it
        // into the bare base.
        sendJson(res, 200,
            { { "items", m_requests.entries(pattern.empty() ? pattern : relativeToBase(pattern)) } });
    });
    server.Delete("/test/requests", [this](const httplib::Request &, httplib::Response &res) {
        m_requests.clear();
        sendJson(res, 200, nlohmann::json::object());
    });
    server.Get("/test/codes", guarded(this, &TestHooks::code));
    server.Post("/test/clock", guarded(this, &TestHooks::moveClock));
    server.Post("/test/jobs", guarded(this, &TestHooks::holdJobs));
    server.Get("/test/connections", [this](const httplib::Request &, httplib::Response &res) {
        sendJson(res, 200,
            { { "idle", m_idleConnections ? m_idleConnections() : 0 },
                { "writing", m_answersBeingWritten ? m_answersBeingWritten() : 0 } });
    });
    server.Get("/test/clock", [this](const httplib::Request &, httplib::Response &res) {
        sendJson(res, 200,
            { { "now", m_clock.nowSeconds() }, { "offsetSeconds", m_clock.offsetSeconds() },
                { "held", m_clock.held() } });
    });
}

// Turns the JSON body into a Fault. Arming comes last, after the checks, so a rejected request
// leaves nothing armed.
void TestHooks::armFault(const httplib::Request &req, httplib::Response &res)
{
    const auto body = JsonBody::parse(req);
    Fault fault;
    fault.pattern = relativeToBase(body.requiredString("path"));
    fault.method = body.optionalString("method").value_or("");
    if (body.json().contains("query")) {
        const auto &query = body.json()["query"];
        if (!query.is_object())
            throw HttpError::badRequest("The field \"query\" must be an object of texts.");
        for (const auto &[name, value] : query.items()) {
            if (!value.is_string())
                throw HttpError::badRequest("The field \"query\" must be an object of texts.");
            fault.query.emplace_back(name, value.get<std::string>());
        }
    }
    fault.status = int(body.optionalInteger("status").value_or(0));
    // Clamped while still 64 bits wide, so the cast to int cannot wrap: 200000 becomes 120000 and
    // -5 becomes 0.
    fault.delayMs
        = int(std::clamp<std::int64_t>(body.optionalInteger("delayMs").value_or(0), 0, maximumDelayMs));
    fault.drop = body.optionalBool("drop").value_or(false);
    // A count of 0 or less becomes 1, as take hands a fault out before it looks at the lowered
    // count.
    fault.remaining = int(std::clamp<std::int64_t>(body.optionalInteger("count").value_or(1), 1, 1000000));
    fault.location = body.optionalString("location").value_or("");
    // A number becomes its decimal text, a text is kept as it is (Retry-After may also be an HTTP
    // date), and null counts as not given.
    if (body.json().contains("retryAfter")) {
        const auto &value = body.json()["retryAfter"];
        if (value.is_number_integer())
            fault.retryAfter = std::to_string(value.get<std::int64_t>());
        else if (value.is_string())
            fault.retryAfter = value.get<std::string>();
        else if (!value.is_null())
            throw HttpError::badRequest("The field \"retryAfter\" must be a number or a text.");
    }
    if (body.json().contains("body"))
        fault.body = body.json()["body"];
    // The flag is kept apart from the text so that an empty "bodyText" means an empty answer, not
    // the default message.
    if (const auto text = body.optionalString("bodyText")) {
        fault.bodyText = *text;
        fault.hasBodyText = true;
    }
    fault.contentType = body.optionalString("contentType").value_or("application/json");
    fault.cutShort = body.optionalBool("cutShort").value_or(false);
    if (body.json().contains("headers")) {
        const auto &headers = body.json()["headers"];
        if (!headers.is_object())
            throw HttpError::badRequest("The field \"headers\" must be an object of texts.");
        for (const auto &[name, value] : headers.items()) {
            if (!value.is_string())
                throw HttpError::badRequest("The field \"headers\" must be an object of texts.");
            fault.headers.emplace_back(name, value.get<std::string>());
        }
    }
    if (fault.status != 0 && (fault.status < 100 || fault.status > 599))
        throw HttpError::badRequest("The field \"status\" must be an HTTP status.");
    // Status 0 stands for no answer of its own, so something else must give the fault an effect;
    // {"delayMs": 500} passes beside its path.
    if (fault.status == 0 && !fault.drop && fault.delayMs == 0)
        throw HttpError::badRequest("A fault needs a status, a delay or a dropped connection.");
    const auto id = m_faults.arm(std::move(fault));
    sendJson(res, 201, { { "id", id } });
}

bool TestHooks::applyFault(const httplib::Request &req, httplib::Response &res)
{
    // rfind with position 0 is a prefix test. Requests outside these paths return before take, so
    // they never use up a fault.
    if (req.path.rfind(Api::base, 0) != 0 && !Sinks::isSinkPath(req.path)
        && !MapServiceRoutes::isServicePath(req.path) && !QboStandIn::isServicePath(req.path))
        return false;
    const auto fault = m_faults.take(req.method, req.path, req.params);
    if (!fault)
        return false;
    // take has returned a copy and released its lock, so other requests can still match faults
    // during this sleep.
    if (fault->delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
    if (fault->drop) {
        // Logged before the peer sees the hang-up, so that the log keeps the
        // order in which the client sent its requests.
        m_requests.record(req, 0);
        ConnectionDropper::drop(req);
        res.set_header(droppedMarker, "1"); // never reaches the peer: the connection is gone
        return true;
    }
    if (fault->status == 0)
        return false; // a delay only: serve the request as usual
    // The answer goes out before the request's body was read: the body left
    // on the connection would be taken for the next request, so the
    // connection ends with this answer.
    if ((req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0")
        || req.has_header("Transfer-Encoding")) {
        res.set_header("Connection", "close");
        HttpServer::closeAfterAnswer();
    }
    answer(*fault, res);
    return true;
}

void TestHooks::answer(const Fault &fault, httplib::Response &res)
{
    if (!fault.retryAfter.empty())
        res.set_header("Retry-After", fault.retryAfter);
    if (!fault.location.empty())
        res.set_header("Location", fault.location);
    for (const auto &[name, value] : fault.headers)
        res.set_header(name.c_str(), value);
    if (fault.status == 204 || fault.status == 304) {
        // No content, not even a message: a body after these would be read
        // as the start of the next answer on the connection.
        res.status = fault.status;
        return;
    }
    // "bodyText" wins over "body", and the default message is used when neither is given.
    if (fault.hasBodyText)
        res.set_content(fault.bodyText, fault.contentType.c_str());
    else if (fault.body.is_null())
        sendMessage(
            res, fault.status, "Fault injected by the test (status " + std::to_string(fault.status) + ").");
    else
        sendJson(res, fault.status, fault.body);
    // set_content leaves the status alone, so the "bodyText" branch needs it set here.
    res.status = fault.status;
    if (fault.cutShort) {
        // The whole length is announced, half of the body is sent, then the
        // connection closes.
        auto whole = std::make_shared<std::string>(res.body);
        const std::string type = res.get_header_value("Content-Type");
        // httplib sends a non-empty body in preference to a provider, so the body must be emptied.
        res.body.clear();
        res.set_content_provider(
            whole->size(), type.c_str(), [whole](std::size_t offset, std::size_t, httplib::DataSink &sink) {
                // For 10 bytes the half is 5: the call at offset 0 writes 5 and returns true, the
                // next at offset 5 writes nothing and returns false.
                const std::size_t half = whole->size() / 2;
                if (offset < half)
                    sink.write(whole->data() + offset, half - offset);
                return offset < half; // past the half: the connection is closed
            });
    }
}

void TestHooks::record(const httplib::Request &req, const httplib::Response &res)
{
    // The control paths stay out of the log, so reading it does not change it; a dropped request
    // was logged by applyFault with status 0.
    if (req.path.rfind("/test/", 0) != 0 && !res.has_header(droppedMarker))
        m_requests.record(req, res.status);
}

void TestHooks::pushEvent(const httplib::Request &req, httplib::Response &res)
{
    const auto body = JsonBody::parse(req);
    const std::string tenantId = body.requiredString("tenantId");
    if (!m_accounts.tenant(tenantId))
        throw HttpError::notFound("There is no tenant \"" + tenantId + "\".");
    const auto action = body.optionalInteger("action");
    // The upper bound keeps the later cast to int exact.
    if (!action || *action < 0 || *action > INT32_MAX)
        throw HttpError::badRequest("The field \"action\" must be an event code.");
    const auto data = body.optionalObject("data").value_or(nlohmann::json::object());
    const auto id
        = m_events.publish(tenantId, int(*action), data, body.optionalInteger("userId").value_or(0));
    sendJson(res, 201, { { "id", id } });
}

// Without "after" the answer carries no events, just the last id, which a test can take as its
// starting point and pass as "after" next time.
void TestHooks::readEvents(const httplib::Request &req, httplib::Response &res)
{
    const std::string tenantId = req.get_param_value("tenantId");
    if (tenantId.empty())
        throw HttpError::badRequest("The query item \"tenantId\" is required.");
    nlohmann::json items = nlohmann::json::array();
    if (req.has_param("after")) {
        const auto after = std::strtoll(req.get_param_value("after").c_str(), nullptr, 10);
        // strtoll gives 0 for text that is no number, and a missing "waitMs" is empty text, so it
        // means no waiting; 45000 is cut to 30000.
        const auto waitMs = std::clamp<long long>(
            std::strtoll(req.get_param_value("waitMs").c_str(), nullptr, 10), 0, 30000);
        for (const Event &e : m_events.waitAfter(tenantId, after, std::chrono::milliseconds(waitMs)))
            items.push_back(
                { { "id", e.id }, { "action", e.action }, { "data", e.data }, { "userId", e.userId } });
    }
    sendJson(res, 200, { { "lastId", m_events.lastId(tenantId) }, { "items", items } });
}

// Reading a code leaves it in the outbox, so the same request can be repeated. The answer repeats
// the address as the caller wrote it, not in its normalised form.
void TestHooks::code(const httplib::Request &req, httplib::Response &res)
{
    const std::string email = req.get_param_value("email");
    const std::string kind = req.has_param("kind") ? req.get_param_value("kind") : "two-factor";
    if (email.empty())
        throw HttpError::badRequest("The query item \"email\" is required.");
    if (kind != "two-factor" && kind != "reset")
        throw HttpError::badRequest("The query item \"kind\" must be two-factor or reset.");
    const auto code = m_outbox.last(email, kind);
    if (!code)
        throw HttpError::notFound("No code was sent to this address.");
    sendJson(res, 200, { { "email", email }, { "kind", kind }, { "code", *code } });
}

void TestHooks::moveClock(const httplib::Request &req, httplib::Response &res)
{
    const auto body = JsonBody::parse(req);
    const auto seconds = body.optionalInteger("advanceSeconds");
    const auto held = body.optionalBool("held");
    // Either field may be missing, but not both. The limit is 3,153,600,000 seconds, beyond a
    // 32-bit int, hence the LL.
    if ((!seconds && !held) || (seconds && (*seconds < 0 || *seconds > 100LL * 365 * 24 * 3600)))
        throw HttpError::badRequest("The field \"advanceSeconds\" must be a number of seconds, 0 or more.");
    // The hold is applied before the advance when one request asks for both, and the answer is
    // read after the two.
    if (held)
        m_clock.hold(*held);
    if (seconds)
        m_clock.advance(std::chrono::seconds(*seconds));
    sendJson(res, 200,
        { { "now", m_clock.nowSeconds() }, { "offsetSeconds", m_clock.offsetSeconds() },
            { "held", m_clock.held() } });
}

void TestHooks::holdJobs(const httplib::Request &req, httplib::Response &res)
{
    const auto hold = JsonBody::parse(req).optionalBool("hold");
    if (!hold)
        throw HttpError::badRequest("The field \"hold\" must be true or false.");
    // Without a job queue the request still succeeds and reports 0 held results.
    if (m_jobs)
        m_jobs->hold(*hold);
    sendJson(res, 200, { { "hold", *hold }, { "heldResults", m_jobs ? m_jobs->heldResults() : 0 } });
}

} // namespace localserver
