#include "DemoWorld.h"

#include <sstream>

#include <chrono>
#include <stdexcept>

namespace localserver::test {

DemoWorld::DemoWorld(int threads, bool testHooks)
{
    ServerOptions o;
    o.port = 0;
    o.memory = true;
    o.demo = true;
    o.testHooks = testHooks;
    o.keepAlive = std::chrono::milliseconds(100);
    o.threads = threads;
    m_server = std::make_unique<Server>(o);
    m_port = m_server->bind();
    m_thread = std::thread([this] { m_server->run(); });
    m_client = std::make_unique<TestClient>(m_port);
}

DemoWorld::~DemoWorld()
{
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

const Credentials &DemoWorld::as(const std::string &email)
{
    auto it = m_sessions.find(email);
    if (it == m_sessions.end())
        it = m_sessions.emplace(email, m_client->signIn(email)).first;
    return it->second;
}

Reply DemoWorld::send(
    const std::string &email, const std::string &method, const std::string &path, const std::string &body)
{
    return m_client->send(method, path, body, TestClient::bearer(as(email)));
}

Reply DemoWorld::hook(const std::string &method, const std::string &path, const nlohmann::json &body)
{
    return method == "GET" ? m_client->get(path, {}) : m_client->post(path, body);
}

const Caller &DemoWorld::callerOf(const std::string &email)
{
    if (m_callers.empty()) {
        const Reply users = send("admin@northwind.example.com", "GET", "users/list?limit=1000");
        for (const nlohmann::json &user : recordsOf(users.json)) {
            const nlohmann::json mail = user.value("email", nlohmann::json());
            const nlohmann::json rights = user.value("rights", nlohmann::json());
            if (mail.is_string())
                m_callers.emplace(mail.get<std::string>(),
                    user.value("type", "") == "Administrator"
                        ? Caller::service()
                        : Caller::withRights(rights.is_string() ? rights.get<std::string>() : std::string()));
        }
    }
    const auto it = m_callers.find(email);
    if (it == m_callers.end())
        throw std::runtime_error("the users page does not list " + email);
    return it->second;
}

std::string DemoWorld::idOf(
    const std::string &email, const std::string &kind, const nlohmann::json &search, const std::string &sort)
{
    std::string path = kind + "/list?fields=id&limit=1&sort=" + httplib::detail::encode_query_param(sort);
    if (!search.is_null())
        path += "&search=" + httplib::detail::encode_query_param(search.dump());
    const Reply reply = send(email, "GET", path);
    const nlohmann::json &items
        = reply.json.is_object() ? reply.json.value("items", nlohmann::json::array()) : reply.json;
    if (!items.is_array() || items.empty())
        throw std::runtime_error("no " + kind + " record for " + search.dump());
    return std::to_string(items[0].value("id", std::int64_t(0)));
}

std::string DemoWorld::filled(std::string text) const
{
    for (const auto &[name, id] : m_names)
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, name.size(), id);
    return text;
}

std::vector<std::string> DemoWorld::listed(const std::string &list)
{
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty())
            out.push_back(item);
    return out;
}

std::vector<nlohmann::json> DemoWorld::recordsOf(const nlohmann::json &answer)
{
    const nlohmann::json &items = answer.is_object() && answer.contains("items") ? answer["items"] : answer;
    if (!items.is_array())
        return { answer };
    return { items.begin(), items.end() };
}

} // namespace localserver::test
