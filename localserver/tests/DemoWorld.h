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
    // The text with the id of the record each "{kind:field=value}" names
    // (a demo record by its key; "{kind}": the first record of the kind by
    // `sort`), the innermost first: "{drivers/{drivers:lastName=Lopez}/charges}".
    // Throws when there is none.
    std::string keyed(std::string text, const std::string &sort = "id||ASC");

    // Who the reads below sign in as.
    static constexpr const char *northwindAdmin = "admin@northwind.example.com";
    // What Northwind's administrator reads at the path.
    nlohmann::json read(const std::string &path);
    // The id of the first record of a list (by `sort`) the administrator
    // reads that the search finds; 0 for none.
    std::int64_t firstOf(
        const std::string &list, const nlohmann::json &search = nullptr, const std::string &sort = "id||ASC");
    // How many records a list holds as the administrator reads it (-1: no answer).
    std::int64_t totalOf(const std::string &list);
    // A record of Northwind as the service stores it, read through the test
    // hooks (no mask, no rule); null when there is none.
    nlohmann::json stored(const std::string &collection, std::int64_t id);
    // A call of the test hooks (no sign-in).
    Reply hook(const std::string &method, const std::string &path, const nlohmann::json &body = nullptr);
    // A form posted to a path as the user, as the client uploads a file.
    Reply form(
        const std::string &email, const std::string &path, const httplib::MultipartFormDataItems &items);
    // The rights the demo user holds, as the administrator "admin@" reads
    // them on the users page (an administrator holds every right).
    const Caller &callerOf(const std::string &email);
    // The server's table of declared paths and actions.
    const RecordDispatch &table() const { return m_server->recordDispatch(); }
    // The service's protected paths outside that table, with their bodies.
    const std::vector<Api::Route> &apiRoutes() const { return m_server->apiRoutes(); }
    // Its protected reads outside that table that declare no answer.
    const std::vector<std::string> &unansweredRoutes() const { return m_server->unansweredRoutes(); }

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
    // The first id a list of `kind` answers `email`; 0 for none.
    std::int64_t firstId(const std::string &email, const std::string &kind, const nlohmann::json &search,
        const std::string &sort);

    std::thread m_thread;
    std::map<std::string, Credentials> m_sessions;
    std::map<std::string, Caller> m_callers;
};

// A request that was found storing what no page sends, as its user sends
// it. Its path, record and the texts of its body name records by their keys
// (DemoWorld::keyed(); a text of the body that is one key becomes the id).
struct RefusedRequest
{
    const char *request;
    const char *login;
    const char *method;
    std::string path;
    nlohmann::json body;
    int status;
    std::string record;          // what must stay: the record (or list) read as the administrator
    const char *field;           // of the record, or a list's "total"
    const char *named = nullptr; // the member the refusal names, when not `field`
};

// Sends the request: it is answered its status, a 400 or a 413 with a
// sentence naming the member in quotes, and the record holds the field (and
// its id) as before. `sort` picks the record a key names ("{kind}").
void expectRefused(DemoWorld &world, const RefusedRequest &r, const std::string &sort = "id||ASC");

// The demo server of one file's tables, made on first use: `Tag`, a type of
// the file's own, gives each file a server of its own.
template<typename Tag, int threads = 4, bool testHooks = true> class TableWorld : public DemoWorld
{
public:
    static TableWorld &get()
    {
        static TableWorld world;
        return world;
    }

private:
    TableWorld()
        : DemoWorld(threads, testHooks)
    { }
};

} // namespace localserver::test
