/*
 * Runs the service inside the benchmark process and talks to it over real loopback HTTP. The
 * constructor binds the port, starts the server's thread and then points the client at that port.
 * signIn() stores the headers that post() and get() send, so it has to come before them. Refused
 * writes come back as an empty array, not as an exception.
 */
#include "BenchLocalServer.h"

#include "demo/DemoData.h"

#include <algorithm>

using namespace localserver;

ServerOptions BenchLocalServer::demoOptions()
{
    ServerOptions o;
    // Port 0 lets the system pick a free port; the actual number comes from bind().
    o.port = 0;
    o.memory = true;
    o.demo = true;
    return o;
}

ServerOptions BenchLocalServer::bulkSeedOptions()
{
    ServerOptions o = demoOptions();
    o.maxBodyBytes = 64u * 1024 * 1024;
    o.testHooks = true;
    return o;
}

// Goes by the tenant in the query and does not send the headers of signIn(). Success is 201 here,
// not the 200 of post().
nlohmann::json BenchLocalServer::book(const std::string &path, const nlohmann::json &records)
{
    const auto reply = m_client->Post(
        "/test/records?tenantId=northwind&path=" + path, records.dump(), "application/json");
    if (!reply || reply->status != 201)
        return nlohmann::json::array();
    return nlohmann::json::parse(reply->body, nullptr, false);
}

BenchLocalServer::BenchLocalServer(const ServerOptions &options)
    : m_server(std::make_unique<Server>(options))
{
    // Binding before the thread starts makes the port known for the client.
    const int port = m_server->bind();
    m_runner = std::thread([this] { m_server->run(); });
    m_client = std::make_unique<httplib::Client>("127.0.0.1", port);
    m_client->set_keep_alive(true);
    m_client->set_tcp_nodelay(true);
    // Five minutes, in seconds, so that a long bulk write is not cut off.
    m_client->set_read_timeout(300);
}

BenchLocalServer::~BenchLocalServer()
{
    // The server must be stopped before the join, as run() holds the thread until then. The join
    // must come before the members are destroyed, because the thread uses m_server.
    m_client->stop();
    m_server->stop();
    m_runner.join();
}

std::string BenchLocalServer::signInBody()
{
    return nlohmann::json {
        { "login", "admin@northwind.example.com" }, { "password", DemoData::password }
    }.dump();
}

bool BenchLocalServer::signIn()
{
    const auto login = m_client->Post("/api/app/auth/login", signInBody(), "application/json");
    if (!login || login->status != 200)
        return false;
    const auto token = nlohmann::json::parse(login->body, nullptr, false);
    // The tokens may sit under "token" or at the top level. A body that is not JSON is neither, so
    // it ends as an empty access token and a failed sign-in.
    const auto &tokens = token.contains("token") ? token["token"] : token;
    const std::string access
        = tokens.is_object() ? tokens.value("accessToken", std::string()) : std::string();
    if (access.empty())
        return false;
    m_headers = { { "Authorization", "Bearer " + access }, { "X-Tenant-ID", "northwind" } };
    return true;
}

nlohmann::json BenchLocalServer::post(const std::string &path, const nlohmann::json &body)
{
    // A bulk write takes at most its cap of records: a larger seed goes in
    // parts, and the answers are joined (nothing, if a part is refused).
    constexpr std::size_t bulkCap = 1000;
    // An array of 2500 records goes out as 1000, 1000 and 500. Each part is within the cap, so the
    // recursive call sends it directly.
    if (body.is_array() && body.size() > bulkCap && path.find("/bulk") != std::string::npos) {
        // (An answer of counts, not records, is the last part's.)
        nlohmann::json joined = nlohmann::json::array();
        for (std::size_t start = 0; start < body.size(); start += bulkCap) {
            const auto end = body.begin() + std::ptrdiff_t(std::min(body.size(), start + bulkCap));
            const nlohmann::json part = post(path, nlohmann::json(body.begin() + std::ptrdiff_t(start), end));
            // An empty array is the sign of a refused part: the remaining parts are not sent.
            if (part.is_array() && part.empty())
                return part;
            if (!part.is_array())
                joined = part;
            else if (joined.is_array())
                joined.insert(joined.end(), part.begin(), part.end());
        }
        return joined;
    }
    const auto reply = m_client->Post(path, m_headers, body.dump(), "application/json");
    return reply && reply->status == 200 ? nlohmann::json::parse(reply->body) : nlohmann::json::array();
}

bool BenchLocalServer::get(const std::string &path)
{
    const auto reply = m_client->Get(path.c_str(), m_headers);
    return reply && reply->status == 200;
}
