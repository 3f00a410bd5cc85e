#include "BenchLocalServer.h"

#include "demo/DemoData.h"

using namespace localserver;

ServerOptions BenchLocalServer::demoOptions()
{
    ServerOptions o;
    o.port = 0;
    o.memory = true;
    o.demo = true;
    return o;
}

ServerOptions BenchLocalServer::bulkSeedOptions()
{
    ServerOptions o = demoOptions();
    o.maxBodyBytes = 64u * 1024 * 1024;
    return o;
}

BenchLocalServer::BenchLocalServer(const ServerOptions &options)
    : m_server(std::make_unique<Server>(options))
{
    const int port = m_server->bind();
    m_runner = std::thread([this] { m_server->run(); });
    m_client = std::make_unique<httplib::Client>("127.0.0.1", port);
    m_client->set_keep_alive(true);
    m_client->set_tcp_nodelay(true);
    m_client->set_read_timeout(300);
}

BenchLocalServer::~BenchLocalServer()
{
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
    const auto reply = m_client->Post(path, m_headers, body.dump(), "application/json");
    return reply && reply->status == 200 ? nlohmann::json::parse(reply->body) : nlohmann::json::array();
}

bool BenchLocalServer::get(const std::string &path)
{
    const auto reply = m_client->Get(path.c_str(), m_headers);
    return reply && reply->status == 200;
}
