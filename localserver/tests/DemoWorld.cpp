/*
 * Runs a demo server on its own thread and lets tests call it over HTTP as named users. send()
 * signs a user in through as(); record lookups build on firstId(), and keyed() uses them to turn
 * record names in paths and bodies into ids. Sessions and callers are kept in plain maps without a
 * lock. expectRefused() ties this together: it reads a record, sends a request that must be
 * refused and reads the record again.
 */
#include "DemoWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <stdexcept>

namespace localserver::test {

DemoWorld::DemoWorld(int threads, bool testHooks)
{
    ServerOptions o;
    // Port 0 lets the system choose a free port, so servers can run side by side.
    o.port = 0;
    o.memory = true;
    o.demo = true;
    o.testHooks = testHooks;
    o.keepAlive = std::chrono::milliseconds(100);
    o.threads = threads;
    m_server = std::make_unique<Server>(o);
    // Binding comes before the thread and the client, since the client needs the chosen port.
    m_port = m_server->bind();
    m_thread = std::thread([this] { m_server->run(); });
    m_client = std::make_unique<TestClient>(m_port);
}

DemoWorld::~DemoWorld()
{
    // stop() comes first, or the join would wait on a server still running. The join must happen
    // too: destroying a joinable std::thread ends the process.
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

const Credentials &DemoWorld::as(const std::string &email)
{
    // References into a std::map survive later insertions, so a returned session stays valid while
    // other users sign in.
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
    // Any method but GET is sent as a POST.
    return method == "GET" ? m_client->get(path, {}) : m_client->post(path, body);
}

Reply DemoWorld::form(
    const std::string &email, const std::string &path, const httplib::MultipartFormDataItems &items)
{
    httplib::Client http("127.0.0.1", m_port);
    return replyOf(http.Post(("/api/app/" + path).c_str(), TestClient::bearer(as(email)), items));
}

const Caller &DemoWorld::callerOf(const std::string &email)
{
    // The users page is read on the first call only. Users without an email are skipped, an
    // administrator becomes the service caller, and rights that are not text count as none.
    if (m_callers.empty()) {
        const Reply users = send(northwindAdmin, "GET", "users/list?limit=1000");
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

std::int64_t DemoWorld::firstId(
    const std::string &email, const std::string &kind, const nlohmann::json &search, const std::string &sort)
{
    // The sort and the search hold characters such as "|", "{" and quotes, so both are encoded for
    // the query.
    std::string path = kind + "/list?fields=id&limit=1&sort=" + httplib::detail::encode_query_param(sort);
    if (!search.is_null())
        path += "&search=" + httplib::detail::encode_query_param(search.dump());
    const std::vector<nlohmann::json> items = recordsOf(send(email, "GET", path).json);
    // An error answer comes back from recordsOf() as a single record; having no "id", it gives 0
    // as an empty list does.
    return items.empty() || !items.front().is_object() ? 0 : items.front().value("id", std::int64_t(0));
}

std::string DemoWorld::idOf(
    const std::string &email, const std::string &kind, const nlohmann::json &search, const std::string &sort)
{
    const std::int64_t id = firstId(email, kind, search, sort);
    if (!id)
        throw std::runtime_error("no " + kind + " record for " + search.dump());
    return std::to_string(id);
}

nlohmann::json DemoWorld::read(const std::string &path)
{
    return send(northwindAdmin, "GET", path).json;
}

std::int64_t DemoWorld::firstOf(
    const std::string &list, const nlohmann::json &search, const std::string &sort)
{
    return firstId(northwindAdmin, list, search, sort);
}

std::int64_t DemoWorld::totalOf(const std::string &list)
{
    const nlohmann::json answer = read(list + "/list?limit=1&fields=id");
    return answer.is_object() ? answer.value("total", std::int64_t(-1)) : std::int64_t(-1);
}

nlohmann::json DemoWorld::stored(const std::string &collection, std::int64_t id)
{
    const Reply reply
        = hook("GET", "/test/records?tenantId=northwind&path=" + collection + "&id=" + std::to_string(id));
    return reply.status == 200 ? reply.json : nlohmann::json();
}

std::string DemoWorld::keyed(std::string text, const std::string &sort)
{
    // Taking the last "{" resolves the innermost name first:
    // "{drivers/{drivers:lastName=Lopez}/charges}" becomes "{drivers/17/charges}" if Lopez has id
    // 17, and then the id of the first of those charges.
    for (std::size_t open = text.rfind('{'); open != std::string::npos; open = text.rfind('{')) {
        const std::size_t close = text.find('}', open);
        const std::string name = text.substr(open + 1, close - open - 1);
        const std::size_t colon = name.find(':');
        const std::size_t equals = name.find('=');
        const nlohmann::json search = colon == std::string::npos
            ? nlohmann::json()
            : nlohmann::json { { name.substr(colon + 1, equals - colon - 1),
                { { "$eq", name.substr(equals + 1) } } } };
        text.replace(open, close - open + 1, idOf(northwindAdmin, name.substr(0, colon), search, sort));
    }
    return text;
}

std::string DemoWorld::filled(std::string text) const
{
    // The search restarts at the beginning after each replacement, so an id must not contain the
    // name it replaces.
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
    // The test for "items" must come first, as operator[] on a const object needs the key to
    // exist.
    const nlohmann::json &items = answer.is_object() && answer.contains("items") ? answer["items"] : answer;
    if (!items.is_array())
        return { answer };
    return { items.begin(), items.end() };
}

void expectRefused(DemoWorld &world, const RefusedRequest &r, const std::string &sort)
{
    SCOPED_TRACE(std::string(r.request) + " as " + r.login);
    std::string body = r.body.dump();
    // The quotes go with the key, so the id lands as a number: {"driverId":"{drivers}"} is sent as
    // {"driverId":17}.
    for (std::size_t at = body.find("\"{"); at != std::string::npos; at = body.find("\"{")) {
        const std::size_t end = body.find("}\"", at);
        body.replace(at, end + 2 - at, world.keyed(body.substr(at + 1, end - at), sort));
    }
    const std::string record = world.keyed(r.record, sort);
    const Reply before = world.send(DemoWorld::northwindAdmin, "GET", record);
    // A failed ASSERT leaves the function, so nothing is sent when there is no earlier state to
    // compare with.
    ASSERT_EQ(before.status, 200) << record << ": " << before.body.substr(0, 200);
    const Reply reply = world.send(r.login, r.method, world.keyed(r.path, sort), body);
    EXPECT_EQ(reply.status, r.status) << reply.body.substr(0, 300);
    if (r.status == 400 || r.status == 413) {
        EXPECT_NE(
            reply.message().find(std::string("\"") + (r.named ? r.named : r.field) + "\""), std::string::npos)
            << reply.message();
    }
    const Reply after = world.send(DemoWorld::northwindAdmin, "GET", record);
    // A field missing from both answers compares as null with null and passes, so `field` must
    // name one the record really has.
    EXPECT_EQ(after.json.value(r.field, nlohmann::json()), before.json.value(r.field, nlohmann::json()))
        << r.field << " is stored";
    EXPECT_EQ(after.json.value("id", nlohmann::json()), before.json.value("id", nlohmann::json()));
}

} // namespace localserver::test
