#include "ServerFixture.h"

#include "api/Api.h"
#include "api/Authenticator.h"
#include "app/Server.h"
#include "auth/AccountStore.h"
#include "database/Database.h"
#include "database/Schema.h"
#include "gate/ActionRights.h"
#include "gate/Gate.h"
#include "gate/RightsTable.h"
#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"
#include "tokens/TokenService.h"
#include "users/StaffAccounts.h"
#include "util/Clock.h"

#include <httplib.h>

#include <atomic>
#include <fstream>
#include <map>
#include <regex>

namespace localserver::test {
namespace {

TEST(GateDeclarations, EveryPathDeclaresItsRight)
{
    ServerOptions options;
    options.port = 0;
    options.memory = true;
    options.demo = false;
    options.testHooks = true;
    Server server(options);
    for (const std::string &route : server.undeclaredRoutes())
        ADD_FAILURE() << route;
}

// The gate of Api on a server of its own, with paths a test registers:
// a path that a later feature adds without declaring its right answers 403
// at run time, before its handler runs, while declared paths keep answering.
class GateUndeclaredPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Schema::migrate(*m_db);
        m_accounts.addTenant({ "acme", "Acme Freight" });
        m_adminId = m_accounts.addUser({ 0, "admin@acme.example.com" });
        m_accounts.addMembership({ m_adminId, "acme", StaffAccounts::administrator, "" });
        m_clerkId = m_accounts.addUser({ 0, "clerk@acme.example.com" });
        m_accounts.addMembership({ m_clerkId, "acme", 1, "" }); // a dispatcher holding no right

        m_api.setCallers([this](const Session &session) { return Caller::of(m_accounts, session); });
        const auto answer = [this](const char *what) {
            return [this, what](const Session &, const httplib::Request &, httplib::Response &res) {
                ++m_ran;
                res.set_content(what, "text/plain");
            };
        };
        m_api.get("gate-test/undeclared", answer("undeclared"));
        m_api.get("server-events", answer("events")); // declared for every user
        m_api.post("companies/(\\d+)/config-files/(company-logo|invoice-logo|direct-invoice-logo)",
            answer("logo")); // declared with the company edit right
        m_port = m_http.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
        // Its socket listens once bound; a stop must come after the loop started.
        while (!m_http.is_running())
            std::this_thread::yield();
    }
    void TearDown() override
    {
        m_http.stop();
        m_thread.join();
    }

    httplib::Result call(std::int64_t userId, const std::string &method, const std::string &path)
    {
        const TokenPair pair = m_tokens.openSession(userId, "acme");
        const httplib::Headers headers
            = { { "Authorization", "Bearer " + pair.accessToken }, { "X-Tenant-ID", "acme" } };
        httplib::Client http("127.0.0.1", m_port);
        const std::string full = std::string(Api::base) + path;
        return method == "GET" ? http.Get(full, headers) : http.Post(full, headers, "", "text/plain");
    }

    std::unique_ptr<Database> m_db = Database::openMemory();
    Clock m_clock;
    AccountStore m_accounts { *m_db };
    TokenService m_tokens { *m_db, m_clock, m_accounts, "gate-test-signing-secret",
        std::chrono::seconds(60) };
    Authenticator m_auth { m_tokens, m_accounts };
    httplib::Server m_http;
    Api m_api { m_http, m_auth };
    std::thread m_thread;
    std::atomic<int> m_ran { 0 };
    std::int64_t m_adminId = 0;
    std::int64_t m_clerkId = 0;
    int m_port = 0;
};

TEST_F(GateUndeclaredPath, AnswersForbiddenWhileDeclaredPathsAnswer)
{
    EXPECT_EQ(m_api.undeclared(), std::vector<std::string> { "GET gate-test/undeclared" });
    struct Case
    {
        const char *name;
        bool administrator;
        const char *method;
        const char *path;
        int status;
        const char *answer; // the body, or the refusal's "message"
    };
    // clang-format off
    const Case cases[] = {
        // Not even an administrator passes a path that declares nothing.
        { "AdministratorOnUndeclared", true, "GET", "gate-test/undeclared", 403, "This path declares no right." },
        { "ClerkOnUndeclared", false, "GET", "gate-test/undeclared", 403, "This path declares no right." },
        { "ClerkOnOpenToEveryone", false, "GET", "server-events", 200, "events" },
        { "ClerkWithoutTheRight", false, "POST", "companies/1/config-files/company-logo", 403,
            "You do not have permission to perform the action" },
        { "AdministratorWithTheRight", true, "POST", "companies/1/config-files/company-logo", 200, "logo" },
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int ranBefore = m_ran;
        const auto result = call(c.administrator ? m_adminId : m_clerkId, c.method, c.path);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << result->body;
        if (c.status == 200) {
            EXPECT_EQ(result->body, c.answer);
            EXPECT_EQ(m_ran, ranBefore + 1);
        } else {
            const nlohmann::json refusal = nlohmann::json::parse(result->body, nullptr, false);
            EXPECT_EQ(refusal.is_object() ? refusal.value("message", "") : "", c.answer) << result->body;
            EXPECT_EQ(m_ran, ranBefore) << "the handler of a refused path ran";
        }
    }
}

TEST(GateDeclarations, EveryKindDeclaresItsRights)
{
    const KindRegistry kinds(describedKinds(true));
    for (const auto &kind : kinds.kinds())
        if (!kind->owned) {
            EXPECT_TRUE(gate::kindRights(kind->path)) << kind->path;
        }
}

// A record kept under another declares its rights too: one without a row
// would be open to every user of the company.
TEST(GateDeclarations, EveryOwnedKindDeclaresItsRights)
{
    const KindRegistry kinds(describedKinds(true));
    for (const auto &kind : kinds.kinds())
        if (!kind->owned) {
            for (const std::string &child : kind->children)
                EXPECT_TRUE(gate::kindRights(child, kind->path)) << kind->path << "/" << child;
        }
}

TEST(GateDeclarations, EveryGuardedFieldHasItsReadRight)
{
    // The change log's mask and the answers' mask guard the same fields.
    const KindRegistry kinds(describedKinds(true));
    for (const auto &kind : kinds.kinds())
        for (const FieldSpec &field : kind->fields)
            if (field.guarded && !kind->owned) {
                EXPECT_NE(field.readRight, 0) << kind->path << "." << field.name;
            }
}

TEST(GateDeclarations, TheRightsAreTheProgramsCatalogue)
{
    // The service keeps its own copy of the numbers: each must be the one
    // the program's catalogue gives the right of the same name.
    std::ifstream header(FERROW_CLIENT_RIGHTS);
    ASSERT_TRUE(header) << FERROW_CLIENT_RIGHTS;
    const std::string text((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
    const auto begin = text.find("enum Right {");
    const auto end = text.find('}', begin);
    ASSERT_NE(begin, std::string::npos);
    const std::string rights = text.substr(begin, end - begin);
    std::map<std::string, int> catalogue;
    const std::regex entry(R"((\w+) = (\d+))");
    for (auto it = std::sregex_iterator(rights.begin(), rights.end(), entry); it != std::sregex_iterator();
         ++it)
        catalogue[(*it)[1]] = std::stoi((*it)[2]);
    ASSERT_GT(catalogue.size(), 200u);
    for (const auto rights : { gate::namedRights(), gate::shapeRights() })
        for (const gate::NamedRight &right : rights) {
            const auto found = catalogue.find(std::string(right.name));
            ASSERT_NE(found, catalogue.end()) << right.name;
            EXPECT_EQ(found->second, right.number) << right.name;
        }
}

} // namespace
} // namespace localserver::test
