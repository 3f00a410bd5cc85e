/*
 * Saves an in-memory database to a file and restores it into another, then runs whole demo servers
 * one after another on a private cache folder and compares their answers. DemoCopyTest points
 * XDG_CACHE_HOME at that folder before any RunningServer starts, so what one server leaves there
 * is found by the next in the same test. The first server of a test lives in an inner block, whose
 * end stops it and joins its thread before the test looks at the folder.
 */
#include "ServerFixture.h"
#include "database/Database.h"
#include "demo/DemoCopy.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace localserver::test {
namespace {

// A server of its own, in memory with the demo and test hooks, as every
// fixture starts one.
class RunningServer
{
public:
    RunningServer()
    {
        ServerOptions o;
        // Port 0 lets the system choose a free port; bind() returns the chosen one for the client.
        o.port = 0;
        o.memory = true;
        o.demo = true;
        o.testHooks = true;
        o.keepAlive = std::chrono::milliseconds(100);
        o.threads = 8;
        server = std::make_unique<Server>(o);
        // Binding comes before the thread starts, so the client's first request cannot run ahead
        // of the bound socket.
        const int port = server->bind();
        thread = std::thread([this] { server->run(); });
        client = std::make_unique<TestClient>(port);
        client->get("/");
        admin = client->signIn("admin@northwind.example.com");
    }
    ~RunningServer()
    {
        // stop() has to come before join(), which waits until run() returns; destroying a thread
        // still joinable would terminate the program.
        server->stop();
        thread.join();
    }

    Reply get(const std::string &path, httplib::Params query = {})
    {
        std::string full = "/api/app/" + path;
        if (!query.empty())
            full += "?" + httplib::detail::params_to_query_str(query);
        return client->get(full, TestClient::bearer(admin));
    }

    std::unique_ptr<Server> server;
    std::thread thread;
    std::unique_ptr<TestClient> client;
    Credentials admin;
};

class DemoCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the counter keep test processes and the tests within one apart: the
        // second test of process 4711 gets "ferrow-democopy-4711-2".
        folder = std::filesystem::temp_directory_path()
            / ("ferrow-democopy-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::remove_all(folder);
        const char *before = std::getenv("XDG_CACHE_HOME");
        // Copied into a string because setenv may invalidate the pointer from getenv; nullopt
        // keeps "unset" distinct from "set but empty" for TearDown.
        savedCache = before ? std::optional<std::string>(before) : std::nullopt;
        ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    }
    void TearDown() override
    {
        if (savedCache)
            ::setenv("XDG_CACHE_HOME", savedCache->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path copies() const { return folder / "ferrow-localserver"; }

    std::filesystem::path folder;
    std::optional<std::string> savedCache;
    // Static, since GoogleTest builds a new fixture object for each test and a plain member would
    // start at 0 again.
    static inline int made = 0;
};

TEST(DatabaseCopy, AWholeDatabaseInMemoryIsWrittenAndReadBack)
{
    const auto file = std::filesystem::temp_directory_path() / ("ferrow-dbcopy-" + std::to_string(::getpid()));
    // A file left by an earlier run would make the first saveCopy return false.
    std::filesystem::remove(file);
    auto first = Database::openMemory();
    auto firstLock = first->lock();
    first->exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, bytes BLOB)");
    first->exec("INSERT INTO t (name, bytes) VALUES ('one', x'00ff10'), ('two', NULL)");
    ASSERT_TRUE(first->saveCopy(file));
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // An existing file is never written over.
    EXPECT_FALSE(first->saveCopy(file));

    auto second = Database::openMemory();
    auto secondLock = second->lock();
    // Exists only to be gone after the restore, as the sqlite_master query below checks.
    second->exec("CREATE TABLE other (x)");
    second->restoreCopy(file);
    auto rows = second->prepare("SELECT name, bytes FROM t ORDER BY id");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), "one");
    // The length is given because the bytes begin with a zero, at which a plain literal would end
    // as an empty string.
    EXPECT_EQ(rows.blob(1), std::string("\0\xff\x10", 3));
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), "two");
    EXPECT_FALSE(rows.step());
    // The copy replaced the whole database.
    EXPECT_FALSE(second->prepare("SELECT 1 FROM sqlite_master WHERE name = 'other'").step());
    std::filesystem::remove(file);

    // A missing source is reported by an exception, unlike saveCopy, which returns false.
    EXPECT_THROW(second->restoreCopy(file.string() + "-missing"), std::exception);
}

TEST_F(DemoCopyTest, ALaterStartReadsTheCopyAndServesTheSameDemo)
{
    // Declared outside the block so that the first server's replies outlive it for the comparison
    // with the second.
    nlohmann::json trucks, photos;
    std::string photosPath, photoPath, photoBytes;
    {
        RunningServer seeded;
        ASSERT_FALSE(seeded.admin.accessToken.empty());
        trucks = seeded.get("trucks/list", { { "fields", "id,unitNumber,vin,active" } }).json;
        ASSERT_FALSE(trucks["items"].empty()) << trucks.dump();
        // A demo picture: its bytes live beside the database.
        for (const auto &truck : trucks["items"]) {
            // The first truck with a photo ends the search; its path, ids included, must work on
            // the second server too.
            const std::string path = "trucks/" + std::to_string(truck["id"].get<std::int64_t>()) + "/photos";
            const Reply list = seeded.get(path + "/list", { { "fields", "id,format,comments" } });
            if (list.json.contains("items") && !list.json["items"].empty()) {
                photos = list.json;
                photosPath = path;
                photoPath = path + "/" + std::to_string(list.json["items"][0]["id"].get<std::int64_t>()) + "/photo";
                break;
            }
        }
        ASSERT_FALSE(photoPath.empty());
        photoBytes = seeded.get(photoPath).body;
        ASSERT_FALSE(photoBytes.empty());
    }
    ASSERT_TRUE(std::filesystem::is_directory(copies()));
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(copies()), {}), 1);
    EXPECT_EQ(std::filesystem::status(copies()).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_all);

    RunningServer copied;
    ASSERT_FALSE(copied.admin.accessToken.empty());
    EXPECT_EQ(copied.get("trucks/list", { { "fields", "id,unitNumber,vin,active" } }).json, trucks);
    EXPECT_EQ(copied.get(photosPath + "/list", { { "fields", "id,format,comments" } }).json, photos);
    EXPECT_EQ(copied.get(photoPath).body, photoBytes);
}

TEST_F(DemoCopyTest, ACopyThatCannotBeReadIsSeededAfresh)
{
    {
        RunningServer seeded;
    }
    // Exactly one entry, so the iterator dereferenced next is valid and names the copy.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(copies()), {}), 1);
    const auto file = std::filesystem::directory_iterator(copies())->path();
    {
        // Truncating keeps the file's name, so the next server meets the damaged file; the block's
        // end flushes and closes it first.
        std::ofstream broken(file, std::ios::trunc);
        broken << "not a database";
    }
    RunningServer again;
    EXPECT_FALSE(again.admin.accessToken.empty());
    EXPECT_EQ(again.get("trucks/list", { { "fields", "id" } }).status, 200);
}

} // namespace
} // namespace localserver::test
