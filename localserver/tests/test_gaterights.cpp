/*
 * Sends requests as users with differing rights to a server started by the test itself, and checks
 * which are refused, which fields are left out of answers and that stored values stay put. Single
 * requests are rows of a table: placeholders in a row are replaced by ids looked up when the
 * shared server starts, the row's user sends the request, and the administrator's view before and
 * after is compared. File uploads reuse that shared server. Shared logins, exports and event
 * streams need several steps in order, so they are separate tests built on RecordTest.
 */
#include "RecordTest.h"
#include "StreamReader.h"

#include "demo/DemoRights.h"

#include <algorithm>
#include <map>

namespace localserver::test {
namespace {

// One demo server for the whole table: every refused row leaves the records
// as they were, which each row checks, so the rows can share it.
class GateWorld
{
public:
    // The server is started on the first call and lives until the process exits. Since names is
    // filled in the constructor, whoever gets the reference can already replace placeholders.
    static GateWorld &get()
    {
        static GateWorld world;
        return world;
    }

    TestClient &client() { return *m_client; }

    // Signs a user in on first use and hands back the stored credentials afterwards. The reference
    // stays valid while others sign in, because inserting into a std::map does not move its
    // existing elements.
    const Credentials &as(const std::string &email)
    {
        auto it = m_sessions.find(email);
        if (it == m_sessions.end())
            it = m_sessions.emplace(email, m_client->signIn(email)).first;
        return it->second;
    }

    Reply send(const std::string &email, const std::string &method, const std::string &path,
        const std::string &body = {})
    {
        return m_client->send(method, path, body, TestClient::bearer(as(email)));
    }
    // Reads as the administrator, so that a comparison of stored values does not depend on what
    // the user under test may see.
    nlohmann::json read(const std::string &path) { return send(admin, "GET", path).json; }
    // Multipart uploads go through an httplib client of their own, because send() carries its body
    // as one string. The path is relative to /api/app/, without a leading slash.
    Reply form(const std::string &email, const std::string &path, const httplib::MultipartFormDataItems &items)
    {
        httplib::Client http("127.0.0.1", m_port);
        return replyOf(http.Post(("/api/app/" + path).c_str(), TestClient::bearer(as(email)), items));
    }

    // The id of the administrator's first record of a kind that matches a filter.
    std::int64_t idOf(const std::string &kind, const nlohmann::json &search)
    {
        // A null search sends no filter, so the record with the lowest id is taken. A filter is
        // JSON text and must be percent-encoded to survive in the query.
        const std::string filter = search.is_null()
            ? std::string()
            : "&search=" + httplib::detail::encode_query_param(search.dump());
        const Reply reply = send(admin, "GET", kind + "/list?limit=1&sort=id||ASC" + filter);
        // A list may answer with an object that holds "items" or with a bare array, and both are
        // accepted. An empty or unexpected answer gives id 0 instead of an exception.
        const auto &data
            = reply.json.is_object() ? reply.json.value("items", nlohmann::json::array()) : reply.json;
        return data.is_array() && !data.empty() ? data[0].value("id", std::int64_t(0)) : 0;
    }

    static constexpr const char *admin = "admin@northwind.example.com";
    // The braces are part of the key, so "{order}" cannot match inside "{marias order}". The ids
    // are kept as text because they are pasted into paths and JSON bodies.
    std::map<std::string, std::string> names; // "{maria}" -> "17"

private:
    GateWorld()
    {
        ServerOptions o;
        // Port 0 lets the system pick a free port, so the real number is known only after bind().
        // The thread and the client must therefore come after it.
        o.port = 0;
        o.memory = true;
        o.demo = true;
        o.testHooks = true;
        o.keepAlive = std::chrono::milliseconds(100);
        o.threads = 16;
        // 64 * 1024 is 65536 bytes, which the bodies of the requests here stay well below.
        o.maxBodyBytes = 64 * 1024;
        m_server = std::make_unique<Server>(o);
        m_port = m_server->bind();
        m_thread = std::thread([this] { m_server->run(); });
        m_client = std::make_unique<TestClient>(m_port);
        m_client->get("/");
        // Builds the inner part of a filter: eq("Twilio") gives {"$eq":"Twilio"}, which the caller
        // places under a field name such as "type".
        const auto eq = [](auto value) { return nlohmann::json { { "$eq", value } }; };
        const auto put = [&](const char *name, std::int64_t id) { names[name] = std::to_string(id); };
        put("{maria}", idOf("drivers", { { "lastName", eq("Lopez") } }));
        // This filter uses the id stored by the line before it, so the driver must be looked up
        // first. std::stoll turns the stored text back into a number, as driverId is compared with
        // a number.
        put("{marias order}", idOf("orders", { { "driverId", eq(std::stoll(names["{maria}"])) } }));
        put("{grace}", idOf("users", { { "name", eq("Grace Kim") } }));
        put("{owner}", idOf("users", { { "name", eq("Olivia Owner") } }));
        put("{customer}", idOf("customers", { { "name", eq("O'Brien Hauling") } }));
        put("{order}", idOf("orders", nullptr));
        put("{vendor}", idOf("vendors", { { "name", eq("Kim Payroll Services") } }));
        put("{company}", idOf("companies", { { "name", eq("Northwind Freight Lines") } }));
        put("{settlement}", idOf("settlements", nullptr));
        put("{quickbooks}", idOf("quickbooks-providers", nullptr));
        put("{apiKey}", idOf("api-keys", { { "name", eq("Dispatch board") } }));
        put("{edi}", idOf("edi-providers", { { "name", eq("Northwind EDI Hub") } }));
        put("{twilio}", idOf("service-providers", { { "type", eq("Twilio") } }));
        put("{toll}", idOf("tolls", { { "plaza", eq("Hinsdale Plaza 35") } })); // Maria Lopez's
        put("{expressCode}", idOf("express-codes", { { "code", eq("EC-7102") } }));
    }
    ~GateWorld()
    {
        // stop() has to come before join(), which waits for run() to return. Destroying a thread
        // that is still joinable would end the process, and the thread uses m_server, so it must
        // finish before the members go.
        m_server->stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    std::unique_ptr<Server> m_server;
    std::unique_ptr<TestClient> m_client;
    std::thread m_thread;
    int m_port = 0;
    // Keyed by email address and filled by as(), so the rows of one user share a single sign-in.
    std::map<std::string, Credentials> m_sessions;
};

// Replaces every known placeholder with its id: if "{customer}" is 17, "customers/{customer}"
// becomes "customers/17". Other braces, such as those of a JSON body, are left alone because only
// whole names match.
std::string gateFilled(std::string text)
{
    // Each search starts again from the beginning of the text. It still ends, because an id is
    // made of digits and so can never form a new placeholder.
    for (const auto &[name, id] : GateWorld::get().names)
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, name.size(), id);
    return text;
}

constexpr const char *gateCoordinator = "coordinator@northwind.example.com";
constexpr const char *gateShop = "shop@northwind.example.com";
constexpr const char *gateCustom = "custom@northwind.example.com";
constexpr const char *gateAdmin = GateWorld::admin;

// One request of a user: the status it answers, and the value (a JSON
// pointer into a record the administrator reads, or into the answer itself)
// that must be the same before and after, or absent from the answer.
struct GateRow
{
    // Becomes the name of the test case, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest demands.
    const char *name;
    const char *user;
    const char *method;
    // Placeholders are filled in, but nothing is encoded later, so a query must be written
    // percent-encoded here. Its encoded braces also cannot be taken for a placeholder.
    const char *path;
    const char *body;
    // A status of 400 or more also requires the answer to carry a message that is not empty.
    int status;
    // With id 17, "customers/{customer}#/creditLimit" reads customers/17 and compares its
    // /creditLimit. The value must exist beforehand. Rows that delete name /id, so that the second
    // read proves the record is still there.
    const char *kept = ""; // "<record path>#<pointer>": the stored value the request may not change
    // A pointer that begins with "/0/" means that the answer is a bare array and applies to each
    // of its elements, not just the first. Without that prefix, the answer may be one record or a
    // list.
    const char *absent
        = ""; // a pointer that must not be in the answer (in each of its "items", or each element)
    const char *marked = ""; // a pointer that the answer holds only as the credential marker
};

// clang-format off
const GateRow gateRows[] = {
    // Rights on writes: a bulk write, an import's plain path, a delete, a
    // create and a file pass the rights of a plain write.
    { "ShopCustomersBulkCreditLimit", gateShop, "POST", "customers/bulk?answer=records",
        R"([{"id":{customer},"creditLimit":777777}])", 403, "customers/{customer}#/creditLimit" },
    { "CoordinatorDriversBulkSsn", gateCoordinator, "POST", "drivers/bulk?answer=records",
        R"([{"id":{maria},"ssn":"999-99-9999"}])", 403, "drivers/{maria}#/ssn" },
    { "CoordinatorDriversBulkPayRate", gateCoordinator, "POST", "drivers/bulk?answer=records",
        R"([{"id":{maria},"payValue":9.99}])", 403, "drivers/{maria}#/payValue" },
    { "ShopSettlementsBulkPaycheck", gateShop, "POST", "settlements/bulk",
        R"([{"id":{settlement},"paycheck":1,"cutoffDate":"2026-01-01","accountNumber":"000111"}])", 403, "settlements/{settlement}#/cutoffDate" },
    { "CustomDeletesOrder", gateCustom, "DELETE", "orders/{order}", "", 403, "orders/{order}#/id" },
    { "CustomDeletesVendor", gateCustom, "DELETE", "vendors/{vendor}", "", 403, "vendors/{vendor}#/id" },
    { "CustomAddsUserWithPay", gateCustom, "POST", "users", R"({"name":"Mallory Pay","flatPayment":500})", 403 },
    { "ShopChangesStaffPayAndSsn", gateShop, "PUT", "users/{grace}",
        R"({"flatPayment":99999,"ssn":"000-00-0000"})", 403, "users/{grace}#/flatPayment" },
    { "ShopDeletesCompanyLogo", gateShop, "DELETE", "companies/{company}/config-files/company-logo", "", 403 },
    { "ShopChangesQuickBooksProvider", gateShop, "PUT", "quickbooks-providers/{quickbooks}",
        R"({"bankAccount":"Mine"})", 403, "quickbooks-providers/{quickbooks}#/bankAccount" },
    { "OtherCompanyReadsDriver", "dispatch@bluecanyon.example.com", "GET", "drivers/{maria}", "", 404 },
    { "OtherCompanyChangesDriver", "dispatch@bluecanyon.example.com", "PUT", "drivers/{maria}",
        R"({"firstName":"x"})", 404, "drivers/{maria}#/firstName" },
    // What the rights allow still goes through.
    { "CoordinatorDriversBulkPlainField", gateCoordinator, "POST", "drivers/bulk?answer=records",
        R"([{"id":{maria},"emergencyContact":"Luis Lopez, brother"}])", 200, "", "/0/ssn" },
    { "AdminCustomersBulkCreditLimit", gateAdmin, "POST", "customers/bulk?answer=records",
        R"([{"id":{customer},"creditLimit":50000}])", 200 },

    // Masks: a write's answer, a bulk answer, embedded records, lists and filters.
    // The company's accounts are written by administrators alone (their
    // writes are refused elsewhere); what others read of them holds the
    // credential marker.
    { "ShopApiKeyReadAnswer", gateShop, "GET", "api-keys/{apiKey}", "", 200, "", "", "/apiKey" },
    { "ShopEdiProviderReadAnswer", gateShop, "GET", "edi-providers/{edi}", "", 200, "", "", "/apiKey" },
    { "ShopServiceProviderReadAnswer", gateShop, "GET", "service-providers/{twilio}", "", 200, "", "", "/password" },
    { "ShopServiceProviderBulkRefused", gateShop, "POST", "service-providers/bulk",
        R"([{"id":{twilio},"password":"mine"}])", 403, "service-providers/{twilio}#/password" },
    { "CoordinatorTollEmbedsDriver", gateCoordinator, "GET", "tolls/{toll}", "", 200, "", "/driver/ssn" },
    { "CoordinatorOrderEmbedsDriver", gateCoordinator, "GET", "orders/{marias order}?relations=%7B%22driver%22%3Atrue%7D",
        "", 200, "", "/driver/ssn" },
    { "CoordinatorExpressCodeEmbedsDriver", gateCoordinator, "GET",
        "express-codes/{expressCode}?relations=%7B%22driver%22%3Atrue%7D", "", 200, "", "/driver/ssn" },
    { "CoordinatorReadsStaffSsn", gateCoordinator, "GET", "users/{grace}", "", 200, "", "/ssn" },
    { "ShopReadsStaffSsn", gateShop, "GET", "users/{grace}?extraData=true", "", 200, "", "/ssn" },
    { "ShopReadsDriverSsn", gateShop, "GET", "drivers/{maria}", "", 200, "", "/ssn" },
    { "CoordinatorListsStaffSsn", gateCoordinator, "GET", "users/list?fields=id,name,ssn", "", 200, "", "/ssn" },
    { "CoordinatorListsDriverSsnThroughToll", gateCoordinator, "GET", "tolls/list?fields=id,driver.ssn", "", 200, "",
        "/driver/ssn" },
    { "CoordinatorFiltersDriversBySsn", gateCoordinator, "GET",
        "drivers/list?search=%7B%22ssn%22%3A%7B%22%24eq%22%3A%22123-45-6789%22%7D%7D", "", 400 },
    { "CoordinatorSortsDriversBySsn", gateCoordinator, "GET", "drivers/list?sort=ssn%7C%7CASC", "", 400 },
    { "CoordinatorFiltersTollsByDriverSsn", gateCoordinator, "GET",
        "tolls/list?search=%7B%22driver.ssn%22%3A%7B%22%24starts%22%3A%221%22%7D%7D", "", 400 },
    { "ShopListsVendorBankData", gateShop, "GET", "vendors/list?fields=id,name,accountNumber,routing", "", 200, "",
        "/accountNumber" },
    { "ShopListsCompanyBankData", gateShop, "GET", "companies/list?fields=id,name,accountNumber,routing", "", 200, "",
        "/routing" },
    { "ShopListsVendorsWhole", gateShop, "GET", "vendors/list", "", 200, "", "/accountNumber" },
    // Those who hold the rights read what they always read.
    { "AdminFiltersDriversBySsn", gateAdmin, "GET",
        "drivers/list?fields=id,ssn&search=%7B%22ssn%22%3A%7B%22%24eq%22%3A%22123-45-6789%22%7D%7D", "", 200 },
    { "CoordinatorListsVendorNames", gateCoordinator, "GET", "vendors/list?fields=id,name", "", 200 },
};
// clang-format on

std::vector<nlohmann::json> gateAnswerRecords(const nlohmann::json &answer)
{
    // Picks the list by reference, from "items" or from the answer itself. If neither is an array,
    // the answer counts as one record. An empty list gives an empty vector, which the caller has
    // to reject, or a check for absent fields would pass without looking at anything.
    const nlohmann::json &items = answer.is_object() && answer.contains("items") ? answer["items"] : answer;
    if (!items.is_array())
        return { answer };
    return { items.begin(), items.end() };
}

// Holds no state of its own: what the rows share lives in GateWorld.
class GateRights : public ::testing::TestWithParam<GateRow>
{
};

TEST_P(GateRights, AnswersAsTheRightsSay)
{
    GateWorld &world = GateWorld::get();
    const GateRow &row = GetParam();
    std::string keptPath, keptPointer;
    nlohmann::json before;
    // The stored value is read afresh for each row instead of being written into the table.
    // Accepted rows do change records, such as the one that sets creditLimit to 50000, and so they
    // cannot upset a refused row, whatever the order.
    if (*row.kept) {
        const std::string kept = gateFilled(row.kept);
        keptPath = kept.substr(0, kept.find('#'));
        keptPointer = kept.substr(kept.find('#') + 1);
        before = world.read(keptPath).value(nlohmann::json::json_pointer(keptPointer), nlohmann::json());
        // A missing field would read as null both times and compare equal, so the row stops here
        // unless there is a value to protect.
        ASSERT_FALSE(before.is_null()) << keptPath << keptPointer;
    }

    const Reply reply = world.send(row.user, row.method, gateFilled(row.path), gateFilled(row.body));
    EXPECT_EQ(reply.status, row.status) << reply.body.substr(0, 400);
    if (row.status >= 400) {
        EXPECT_FALSE(reply.message().empty()) << reply.body.substr(0, 400);
    }

    if (*row.kept) {
        EXPECT_EQ(
            world.read(keptPath).value(nlohmann::json::json_pointer(keptPointer), nlohmann::json()), before);
    }
    if (*row.absent) {
        const nlohmann::json::json_pointer pointer(row.absent);
        const std::string pointerText = row.absent;
        // rfind with position 0 tests for a prefix. Cutting two characters then turns "/0/ssn"
        // into "/ssn", which is looked up in each element.
        if (pointerText.rfind("/0/", 0) == 0) {
            ASSERT_TRUE(reply.json.is_array()) << reply.body.substr(0, 400);
            for (const auto &item : reply.json)
                EXPECT_FALSE(item.contains(nlohmann::json::json_pointer(pointerText.substr(2))))
                    << reply.body.substr(0, 400);
        } else {
            const auto records = gateAnswerRecords(reply.json);
            // Without at least one record, the loop below would pass while showing nothing about
            // the mask.
            ASSERT_FALSE(records.empty()) << reply.body.substr(0, 400);
            for (const auto &record : records)
                EXPECT_FALSE(record.contains(pointer)) << reply.body.substr(0, 400);
        }
    }
    if (*row.marked) {
        const nlohmann::json::json_pointer pointer(row.marked);
        // The field must be present, unlike with absent: the reader learns that a credential is
        // stored but gets the marker in its place. Asserting this first also keeps the lookup
        // below from reading a missing pointer.
        ASSERT_TRUE(reply.json.contains(pointer)) << reply.body.substr(0, 400);
        EXPECT_EQ(reply.json[pointer], "********") << reply.body.substr(0, 400);
    }
    // The service keeps answering others.
    EXPECT_EQ(world.send(gateAdmin, "GET", gateFilled("drivers/{maria}")).status, 200);
}

INSTANTIATE_TEST_SUITE_P(Table, GateRights, ::testing::ValuesIn(gateRows),
    [](const ::testing::TestParamInfo<GateRow> &info) { return std::string(info.param.name); });

TEST(GateRightsFiles, ShopNeitherUploadsNorDeletesDriverFilesAndLogos)
{
    GateWorld &world = GateWorld::get();
    const std::string driverFiles = gateFilled("drivers/{maria}/files");
    // The administrator stores a file first, so that the refused delete further down is aimed at a
    // file that exists.
    const Reply stored
        = world.form(gateAdmin, driverFiles, { { "file", "licence", "licence.txt", "text/plain" } });
    ASSERT_EQ(stored.status, 201) << stored.body;
    // The upload may answer with a list or with a single record, and the id needed for the file's
    // path is taken from either.
    const nlohmann::json saved = stored.json.is_array() ? stored.json[0] : stored.json;
    const std::string file = driverFiles + "/" + std::to_string(saved.value("id", 0));

    EXPECT_EQ(
        world.form(gateShop, driverFiles, { { "file", "mine", "mine.txt", "text/plain" } }).status, 403);
    EXPECT_EQ(world.send(gateShop, "DELETE", file).status, 403);
    // Reading the file's record again as the administrator shows that the refused delete did not
    // remove it.
    EXPECT_EQ(world.read(file).value("id", 0), saved.value("id", 0));
    EXPECT_EQ(world
                  .form(gateShop, gateFilled("companies/{company}/config-files/company-logo"),
                      { { "file", greyPng(4, 4), "logo.png", "image/png" } })
                  .status,
        403);
    // The coordinator edits drivers, and so their files.
    EXPECT_EQ(world.form(gateCoordinator, driverFiles, { { "file", "medical", "medical.txt", "text/plain" } })
                  .status,
        201);
}

using GateSharedLogin = RecordTest;

// The hexadecimal rights text that holds these rights.
std::string gateRightsText(std::initializer_list<int> rights)
{
    std::string bits(268, '0');
    for (int right : rights)
        bits[std::size_t(right)] = '1';
    std::string hex;
    for (std::size_t i = 0; i < bits.size(); i += 4)
        hex += "0123456789abcdef"[std::stoi(bits.substr(i, 4), nullptr, 2)];
    return hex;
}

TEST_F(GateSharedLogin, OnlyItsOwnerOrEveryCompanyMovesASharedLogin)
{
    const Credentials owner = client().signIn("owner@example.com", "bluecanyon");
    ASSERT_FALSE(owner.accessToken.empty());
    // Looks the id up by exact name with the owner's token. at(0) throws if no user matches, which
    // fails the test here instead of sending a request for a wrong id.
    const auto userId = [&](const std::string &name) {
        const Reply list = client().get("users/list?fields=id,name&search="
                + httplib::detail::encode_query_param(
                    nlohmann::json { { "name", { { "$eq", name } } } }.dump()),
            TestClient::bearer(owner));
        return std::to_string(list.json["items"].at(0).value("id", 0));
    };
    // Blue Canyon gives its dispatcher the rights to edit staff and system users.
    const Reply granted = client().send("PUT", "users/" + userId("Blake Canyon"),
        nlohmann::json { { "rights", gateRightsText({ 17, 18, 19, 253 }) } }.dump(),
        TestClient::bearer(owner));
    ASSERT_EQ(granted.status, 200) << granted.body;

    // The shared login of the owner (Administrator at Northwind) stays as it is.
    const std::string ownerRecord = "users/" + userId("Olivia Owner");
    const Reply moved = client().send("PUT", ownerRecord,
        R"({"email":"mallory@example.com","name":"Mallory Owner"})", TestClient::bearer(blue));
    EXPECT_EQ(moved.status, 403) << moved.body;
    EXPECT_NE(moved.message().find("only its owner"), std::string::npos) << moved.body;
    // The answer's status alone does not prove that nothing was saved. The new address must not
    // log in, and the old one must still sign in at the other company that shares the login.
    EXPECT_NE(client().login("mallory@example.com", "Demo#2026").status, 200);
    EXPECT_FALSE(client().signIn("owner@example.com", "northwind").accessToken.empty());

    // A login of Blue Canyon alone is the dispatcher's to change.
    const Reply made = client().send("POST", "users",
        R"({"name":"Yard Hand","systemUser":true,"email":"yard@bluecanyon.example.com","type":"Dispatcher"})",
        TestClient::bearer(blue));
    ASSERT_EQ(made.status, 201) << made.body;
    const Reply renamed = client().send("PUT", "users/" + std::to_string(made.json.value("id", 0)),
        R"({"email":"yard.hand@bluecanyon.example.com"})", TestClient::bearer(blue));
    EXPECT_EQ(renamed.status, 200) << renamed.body;
}

using GateRightsExports = RecordTest;

TEST_F(GateRightsExports, AnExportLeavesOutWhatItsUserMayNotRead)
{
    const Credentials cora = client().signIn(gateCoordinator);
    // The position in the event log is taken before the export starts, so its finishing event
    // cannot slip by, however fast the job is.
    const std::int64_t after = lastEventId("northwind");
    const Reply started = client().get(
        "users/list/export/csv?fields=name,ssn,rights&fileName=Staff", TestClient::bearer(cora));
    // 202 means that the export was accepted, not that it is done. The job id in the answer ties
    // the later event and the result to this run.
    ASSERT_EQ(started.status, 202) << started.body;
    const std::string jobId = started.json.value("jobId", "");
    // Waits for the event that carries this job's id, so that another job's event with the same
    // action does not end the wait early.
    eventsUntil("northwind", after, [&](const nlohmann::json &events) {
        return std::any_of(events.begin(), events.end(), [&](const nlohmann::json &e) {
            return e.value("action", 0) == 1131 && e["data"].value("id", "") == jobId;
        });
    });
    const Reply file = client().get("jobs/exports/" + jobId + "/result", TestClient::bearer(cora));
    ASSERT_EQ(file.status, 200) << file.body;
    // Shows that the file really holds staff rows. Otherwise an empty file would pass the checks
    // for missing values.
    EXPECT_NE(file.body.find("Grace Kim"), std::string::npos) << file.body;
    EXPECT_EQ(file.body.find("123-45-6789"), std::string::npos) << file.body;
    // Nor the staff's rights, which the staff page alone shows: the
    // coordinator's own among them, as the administrator reads them.
    const Reply staff = get("users/list", { { "fields", "id,rights" }, { "limit", "0" } });
    ASSERT_EQ(staff.status, 200) << staff.body;
    // Proves that the rights text exists in exactly this form in what the administrator reads, so
    // that not finding it in the file means it was left out.
    EXPECT_TRUE(std::any_of(staff.json["items"].begin(), staff.json["items"].end(),
        [](const nlohmann::json &user) { return user.value("rights", "") == demoRightsHex(1); }))
        << staff.body;
    EXPECT_EQ(file.body.find(demoRightsHex(1)), std::string::npos) << file.body;
}

using GateEvents = RecordTest;

// The events of a stream's text, in order: each {"action", "data"}.
std::vector<nlohmann::json> gateStreamEvents(const std::string &text)
{
    std::vector<nlohmann::json> events;
    for (std::size_t at = text.find("\ndata: "); at != std::string::npos;
         at = text.find("\ndata: ", at + 1)) {
        // The pattern "\ndata: " is seven characters long, so the JSON starts at + 7 and runs to
        // the end of that line. The newline in the pattern ties the match to the start of a line,
        // so "data: " inside a payload is not taken for a new event.
        const std::size_t begin = at + 7;
        events.push_back(
            nlohmann::json::parse(text.substr(begin, text.find('\n', begin) - begin), nullptr, false));
    }
    return events;
}

TEST_F(GateEvents, AnotherUsersStreamCarriesOnlyWhatItsUserMayRead)
{
    const auto idOf = [&](const std::string &kind, const std::string &field, const std::string &value) {
        const Reply list = get(kind + "/list",
            { { "fields", "id" }, { "search", nlohmann::json { { field, { { "$eq", value } } } }.dump() } });
        return std::to_string(list.json["items"].at(0).value("id", 0));
    };
    const std::string maria = "drivers/" + idOf("drivers", "lastName", "Lopez");
    const std::string grace = "users/" + idOf("users", "name", "Grace Kim");
    const std::string vendor = "vendors/" + idOf("vendors", "name", "Kim Payroll Services");
    const std::string mapsAccount = "service-providers/" + idOf("service-providers", "type", "Maps");

    // Gives every user values of their own: round 1 stores 900-00-0001, round 2 stores
    // 900-00-0002. Each save is thus a real change, and a value found in a stream belongs to the
    // current round.
    int round = 0;
    for (const char *user : { gateCoordinator, gateShop, gateCustom }) {
        SCOPED_TRACE(user);
        ++round;
        const Credentials reader = client().signIn(user);
        ASSERT_FALSE(reader.accessToken.empty());
        httplib::Headers headers = TestClient::bearer(reader);
        headers.emplace("Accept", "text/event-stream");
        StreamReader stream(port(), "/api/app/server-events", headers);
        // The saves must wait until the stream is open. Events sent before that might never reach
        // it, and the search for hidden values would then prove nothing.
        ASSERT_TRUE(stream.waitForText(": connected\n\n"));

        // The administrator stores what this user may not read ...
        const std::string ssn = "900-00-000" + std::to_string(round);
        const std::string staffSsn = "911-00-000" + std::to_string(round);
        const std::string account = "55500" + std::to_string(round);
        ASSERT_EQ(send("PUT", maria, { { "ssn", ssn } }).status, 200);
        ASSERT_EQ(send("PUT", grace, { { "ssn", staffSsn } }).status, 200);
        ASSERT_EQ(send("PUT", vendor, { { "accountNumber", account }, { "routing", account } }).status, 200);
        // Confirms that the new value was stored, as a value that was never saved would be missing
        // from the stream for the wrong reason.
        ASSERT_EQ(get(maria).json.value("ssn", ""), ssn);
        // ... then changes the map settings twice (through the maps account
        // and the settings themselves): events every user receives, after
        // everything the saves above sent.
        ASSERT_EQ(send("PUT", mapsAccount, { { "active", true } }).status, 200);
        // round % 2 == 0 gives false, true, false over the three rounds, so the setting differs
        // from the one that the round before left.
        ASSERT_EQ(send("PUT", "service-providers/maps", { { "avoidTolls", round % 2 == 0 } }).status, 200);
        // Two events with action 1004 mark the end of what has to be examined. Once both have
        // arrived, events of the earlier saves would be in the text too, so no fixed delay is
        // needed.
        ASSERT_TRUE(stream.waitFor([](const std::string &text) {
            const auto events = gateStreamEvents(text);
            return std::count_if(events.begin(), events.end(), [](const nlohmann::json &e) {
                return e.value("action", 0) == 1004;
            }) >= 2;
        })) << stream.text();

        const std::string text = stream.text();
        for (const std::string &hidden : { ssn, staffSsn, account })
            EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << " in " << text;
        // Each map event holds no field that the user's own read leaves out.
        const nlohmann::json shown = client().get("service-providers/maps", TestClient::bearer(reader)).json;
        ASSERT_TRUE(shown.is_object());
        for (const nlohmann::json &event : gateStreamEvents(text)) {
            if (event.value("action", 0) != 1004)
                continue;
            const nlohmann::json &settings = event["data"]["entity"]["distinct"];
            ASSERT_TRUE(settings.is_object()) << event.dump();
            for (const auto &[name, value] : settings.items())
                EXPECT_TRUE(shown.contains(name)) << name << " in " << event.dump();
        }
    }
}

} // namespace
} // namespace localserver::test
