#pragma once

#include "TestClient.h"

#include "app/Server.h"
#include "gate/Caller.h"

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace localserver::test {

// One in-process demo server (in memory, short keep-alive) shared by the
// rows of a table, with each user signed in once and the demo records the
// rows name by "{name}" looked up once.
class DemoWorld
{
public:
    // The session of a demo user, signed in on first use.
    const Credentials &as(const std::string &email);
    // A call as that user.
    Reply send(const std::string &email, const std::string &method, const std::string &path,
        const std::string &body = {});
    // The id of the first record of a list `email` reads (sorted by
    // `sort`) that the search finds; throws when there is none.
    std::string idOf(const std::string &email, const std::string &kind, const nlohmann::json &search,
        const std::string &sort = "id||ASC");
    // The text with the ids of the records the rows name: "{maria}" -> "17".
    std::string filled(std::string text) const;
    // A call of the test hooks (no sign-in).
    Reply hook(const std::string &method, const std::string &path, const nlohmann::json &body = nullptr);
    // The rights the demo user holds, as the administrator "admin@" reads
    // them on the users page (an administrator holds every right).
    const Caller &callerOf(const std::string &email);
    // The server's table of declared paths and actions.
    const RecordDispatch &table() const { return m_server->recordDispatch(); }

    // The items of a comma-separated list of a row ("/amount,/total").
    static std::vector<std::string> listed(const std::string &list);
    // The records of an answer: a page's items, an array's elements or the record.
    static std::vector<nlohmann::json> recordsOf(const nlohmann::json &answer);

protected:
    DemoWorld(int threads, bool testHooks);
    ~DemoWorld();

    std::unique_ptr<Server> m_server;
    std::unique_ptr<TestClient> m_client;
    int m_port = 0;
    std::map<std::string, std::string> m_names;

private:
    std::thread m_thread;
    std::map<std::string, Credentials> m_sessions;
    std::map<std::string, Caller> m_callers;
};

} // namespace localserver::test
