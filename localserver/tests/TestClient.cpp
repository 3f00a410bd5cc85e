#include "TestClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "demo/DemoData.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

namespace localserver::test {
namespace {
// "auth/login" becomes "/api/app/auth/login", while "/test/clock" starts with a slash and stays as
// it is.
std::string full(const std::string &path)
{
    return path.rfind('/', 0) == 0 ? path : "/api/app/" + path;
}
} // namespace

Reply TestClient::send(const std::string &method, const std::string &path, const std::string &body,
    httplib::Headers headers, const std::string &contentType)
{
    // A new client for each request, so no connection or header carries over from one call to the
    // next.
    httplib::Client client("127.0.0.1", m_port);
    client.set_read_timeout(30);
    client.set_tcp_nodelay(true);
    httplib::Request req;
    req.method = method;
    req.path = full(path);
    req.headers = std::move(headers);
    // A POST or PUT names its content type even when its body is empty; a GET or DELETE does so
    // when it has a body.
    if (!body.empty() || method == "POST" || method == "PUT") {
        req.body = body;
        req.set_header("Content-Type", contentType);
    }
    Reply reply;
    const auto result = client.send(req);
    if (!result)
        return reply;
    reply.status = result->status;
    reply.body = result->body;
    reply.headers = result->headers;
    // An answer says what it is once: a client reads one type of it.
    for (const char *once : { "Content-Type", "Content-Disposition", "Content-Length" })
        EXPECT_LE(reply.headers.count(once), 1u) << method << " " << path << " answers " << once << " twice";
    // With exceptions turned off, a body that is no JSON parses to a discarded value, which
    // becomes null below. replyOf() leaves it discarded instead.
    reply.json = nlohmann::json::parse(reply.body, nullptr, false);
    if (reply.json.is_discarded())
        reply.json = nullptr;
    return reply;
}

Reply replyOf(const httplib::Result &result)
{
    Reply reply;
    if (!result)
        return reply;
    reply.status = result->status;
    reply.body = result->body;
    reply.headers = result->headers;
    reply.json = nlohmann::json::parse(reply.body, nullptr, false);
    return reply;
}

Reply TestClient::post(const std::string &path, const nlohmann::json &body, httplib::Headers headers)
{
    return send("POST", path, body.dump(), std::move(headers));
}

Reply TestClient::get(const std::string &path, httplib::Headers headers)
{
    return send("GET", path, {}, std::move(headers));
}

httplib::Headers TestClient::bearer(const std::string &accessToken, const std::string &tenantId)
{
    return { { "Authorization", "Bearer " + accessToken }, { "X-Tenant-ID", tenantId } };
}

httplib::Headers TestClient::bearer(const Credentials &c)
{
    return bearer(c.accessToken, c.tenantId);
}

Reply TestClient::login(
    const std::string &email, const std::string &password, const std::string &code, const std::string &tenant)
{
    nlohmann::json body = { { "login", email }, { "password", password } };
    if (!code.empty())
        body["verificationCode"] = code;
    if (!tenant.empty())
        body["tenant"] = tenant;
    return post("auth/login", body);
}

Credentials TestClient::signIn(const std::string &email, const std::string &tenant)
{
    Reply reply = login(email, DemoData::password, {}, tenant);
    // A 200 may ask for a second step instead of bringing a token. The code is then read through
    // the test hook and the whole login is sent again with it.
    if (reply.status == 200 && reply.json.contains("verificationRequired"))
        reply = login(email, DemoData::password, code(email), tenant);
    if (reply.status != 200 || !reply.json.contains("token"))
        return {};
    const auto &token = reply.json["token"];
    return { token.value("accessToken", ""), token.value("refreshToken", ""), token.value("expiresIn", 0),
        reply.json.value("tenant", ""), reply.json["user"].value("id", 0) };
}

Reply TestClient::refresh(const std::string &refreshToken, const std::string &idempotencyKey)
{
    httplib::Headers headers;
    if (!idempotencyKey.empty())
        headers.emplace("Idempotency-Key", idempotencyKey);
    return post("auth/refresh-token", { { "refreshToken", refreshToken } }, headers);
}

std::string TestClient::code(const std::string &email, const std::string &kind)
{
    // The address is encoded because a plain '+' in a query reads as a space.
    const Reply reply
        = get("/test/codes?email=" + httplib::detail::encode_query_param(email) + "&kind=" + kind);
    return reply.status == 200 ? reply.json.value("code", "") : std::string();
}

void TestClient::advanceClock(std::int64_t seconds)
{
    post("/test/clock", { { "advanceSeconds", seconds } });
}

void TestClient::holdClock()
{
    post("/test/clock", { { "held", true } });
}

std::string TestClient::day(int days, const std::string &zone)
{
    const std::int64_t now = get("/test/clock").json.value("now", std::int64_t(0));
    // The local date is read back as midnight at offset 0, in milliseconds, so that dividing by
    // 86400000 gives whole days. 2027-01-02 is day 20820; with days = -1 the result is day 20819,
    // "2027-01-01".
    const auto today = datetime::parseDateTime(TimeZone::localDate(zone, now), 0);
    return datetime::civilFromDays(today.value_or(0) / 86400000 + days);
}

nlohmann::json TestClient::reportResult(const Reply &started, const Credentials &who)
{
    if (started.status != 202)
        return started.body;
    const auto headers = bearer(who);
    const std::string result = "jobs/reports/" + started.json["jobId"].get<std::string>() + "/result";
    // 409 means that the job has no result yet. 2000 attempts with 10 ms between them wait at
    // least 20 s before null is returned; another status ends the wait at once with its body.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const Reply reply = get(result, headers);
        if (reply.status == 200)
            return reply.json;
        if (reply.status != 409)
            return reply.body;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

} // namespace localserver::test
