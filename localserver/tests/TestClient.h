#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace localserver::test {

struct Reply
{
    int status = 0; // 0: no answer (connection dropped or refused)
    std::string body;
    nlohmann::json json; // the body parsed, or null
    httplib::Headers headers;

    std::string message() const { return json.is_object() ? json.value("message", "") : std::string(); }
};

// The answer of a request sent by hand (a form, a kept-alive client):
// its status, body, heads and body as JSON (discarded when it is none);
// no answer leaves the status 0.
Reply replyOf(const httplib::Result &result);

// A signed-in session as a client holds it.
struct Credentials
{
    std::string accessToken;
    std::string refreshToken;
    std::int64_t expiresIn = 0;
    std::string tenantId;
    std::int64_t userId = 0;
};

// Talks to a server over loopback as the client does: JSON bodies, bearer
// token, "X-Tenant-ID". Paths without a leading '/' are under "/api/app/".
class TestClient
{
public:
    explicit TestClient(int port)
        : m_port(port)
    { }

    Reply send(const std::string &method, const std::string &path, const std::string &body = {},
        httplib::Headers headers = {}, const std::string &contentType = "application/json");
    Reply post(const std::string &path, const nlohmann::json &body, httplib::Headers headers = {});
    Reply get(const std::string &path, httplib::Headers headers = {});

    static httplib::Headers bearer(const Credentials &credentials);
    static httplib::Headers bearer(const std::string &accessToken, const std::string &tenantId);
    // A report job's result, read as `who` until it is done: its rows, the
    // body of a start that was refused (no 202) or of a failed read, or null
    // when it never ended.
    nlohmann::json reportResult(const Reply &started, const Credentials &who);

    // "auth/login" with these fields (verificationCode and tenant only when not empty).
    Reply login(const std::string &email, const std::string &password, const std::string &code = {},
        const std::string &tenant = {});
    // Signs in through every step a demo account needs (tenant, two-factor
    // code); the session, or empty credentials when that failed.
    Credentials signIn(const std::string &email, const std::string &tenant = {});
    Reply refresh(const std::string &refreshToken, const std::string &idempotencyKey);

    // Test hooks.
    std::string code(const std::string &email, const std::string &kind = "two-factor");
    void advanceClock(std::int64_t seconds);
    // Holds the service's clock at its current second (advanceClock still moves it).
    void holdClock();
    // The date `days` from today in `zone` by the service's clock ("2027-01-02"):
    // the demo's dates count from it.
    std::string day(int days = 0, const std::string &zone = "America/Chicago");

    int port() const { return m_port; }

private:
    int m_port;
};

} // namespace localserver::test
