#include "TestClient.h"

#include "app/Server.h"

#include "database/Database.h"
#include "demo/DemoData.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace localserver::test {
namespace {

// How long a started program may take to its port line: one built with the
// sanitizers seeds the demo many times slower than the release build, and a
// busy machine's disk makes the seeding of a data folder take seconds. A
// program that cannot start closes its output at once, so waiting long costs
// nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int startTimeoutMs = 120000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int startTimeoutMs = 120000;
#else
constexpr int startTimeoutMs = 60000;
#endif
#else
constexpr int startTimeoutMs = 60000;
#endif

// The program itself, started as the README and the client fixture start it,
// with this program's environment and the `environment` entries ("NAME=value")
// added to it.
class Program
{
public:
    explicit Program(std::vector<std::string> args, std::vector<std::string> environment = {})
    {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        // Made before the fork: the child only calls what is safe there.
        std::vector<char *> argv { const_cast<char *>(FERROW_LOCALSERVER_PATH) };
        for (auto &arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (auto &entry : environment)
            envp.push_back(entry.data());
        for (char **entry = environ; *entry; ++entry)
            envp.push_back(*entry);
        envp.push_back(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::execve(FERROW_LOCALSERVER_PATH, argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(out[1]);
        m_out = out[0];
    }
    ~Program()
    {
        if (m_pid > 0 && m_status < 0)
            stop();
        if (m_out >= 0)
            ::close(m_out);
    }

    // The first line of standard output, waiting up to timeoutMs for it.
    std::string firstLine(int timeoutMs = startTimeoutMs)
    {
        std::string line;
        pollfd p { m_out, POLLIN, 0 };
        while (line.find('\n') == std::string::npos && ::poll(&p, 1, timeoutMs) > 0) {
            char buffer[256];
            const ssize_t n = ::read(m_out, buffer, sizeof buffer);
            if (n <= 0)
                break;
            line.append(buffer, size_t(n));
        }
        return line.substr(0, line.find('\n'));
    }

    int stop(int signal = SIGTERM)
    {
        ::kill(m_pid, signal);
        return wait();
    }
    int wait()
    {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_status;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    int m_status = -1;
};

int mode(const std::filesystem::path &path)
{
    struct stat info
    {
    };
    ::stat(path.c_str(), &info);
    return int(info.st_mode & 0777);
}

class TemporaryDir
{
public:
    TemporaryDir()
    {
        char name[] = "/tmp/ferrow-localserver-test-XXXXXX";
        m_path = ::mkdtemp(name);
    }
    ~TemporaryDir() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A stop that comes before run() serves (a SIGTERM right after the port
// line) still ends it: the HTTP server alone would ignore it and serve on.
TEST(ProgramTest, StopBeforeOrWhileRunStartsEndsIt)
{
    ServerOptions options;
    options.port = 0;
    options.memory = true;
    options.threads = 2;
    for (const bool beforeRun : { true, false }) {
        for (int round = 0; round < (beforeRun ? 1 : 20); ++round) {
            Server server(options);
            ASSERT_GT(server.bind(), 0);
            if (beforeRun)
                server.stop();
            auto running = std::async(std::launch::async, [&server] { server.run(); });
            if (!beforeRun)
                server.stop();
            const bool ended = running.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
            if (!ended)
                server.stop(); // serving by now, so this one takes
            ASSERT_TRUE(ended) << (beforeRun ? "stopped before run()" : "stopped as run() starts") << ", round "
                               << round;
        }
    }
}

TEST(ProgramTest, FirstLineIsThePortAndTermStops)
{
    Program program({ "--port", "0", "--memory", "--demo" });
    const std::string line = program.firstLine();
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << line;
    TestClient client(std::stoi(line));
    EXPECT_EQ(client.login("admin@northwind.example.com", DemoData::password).status, 200);
    EXPECT_EQ(client.get("/test/clock").status, 404); // no hooks without --test-hooks
    EXPECT_EQ(program.stop(), 0);
}

TEST(ProgramTest, DataFolderKeepsAccountsSessionsAndEventsOwnerOnly)
{
    TemporaryDir dir;
    const auto data = dir.path() / "data";
    std::string refreshToken;
    std::int64_t lastEvent = 0;
    {
        Program program(
            { "--port", "0", "--data", data.string(), "--demo", "--test-hooks", "--hash-cost", "minimum" });
        TestClient client(std::stoi(program.firstLine()));
        const Credentials c = client.signIn("admin@northwind.example.com");
        ASSERT_FALSE(c.refreshToken.empty());
        refreshToken = c.refreshToken;
        lastEvent = client.post("/test/events", { { "tenantId", "northwind" }, { "action", 1002 } })
                        .json.value("id", 0);
        ASSERT_GT(lastEvent, 0);
        EXPECT_EQ(program.stop(), 0);
    }
    EXPECT_EQ(mode(data), 0700);
    EXPECT_EQ(mode(data / "signing.key"), 0600);
    EXPECT_EQ(std::filesystem::file_size(data / "signing.key"), 32u);
    EXPECT_EQ(mode(data / "localserver.sqlite3"), 0600);

    Program again({ "--port", "0", "--data", data.string(), "--test-hooks" });
    TestClient client(std::stoi(again.firstLine()));
    EXPECT_EQ(client.login("admin@northwind.example.com", DemoData::password).status, 200);
    // The same signing key and stored session: the old refresh token still works.
    EXPECT_EQ(client.refresh(refreshToken, "after-restart").status, 200);
    EXPECT_EQ(
        client.post("/test/events", { { "tenantId", "northwind" }, { "action", 1002 } }).json.value("id", 0),
        lastEvent + 1);
}

// In memory the program keeps its work files (the sample rate confirmations
// and mileage exports it names in its log) in a temporary folder of its own,
// there while it runs and gone once it has stopped: by either stop signal, or
// when it cannot listen.
TEST(ProgramTest, ScratchFolderInMemoryGoesWithTheProgram)
{
    // A port taken by a socket that shares it with nobody.
    const int taken = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(taken, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(taken, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(taken, 1), 0);
    ASSERT_EQ(::getsockname(taken, reinterpret_cast<sockaddr *>(&address), &length), 0);
    const std::string busyPort = std::to_string(ntohs(address.sin_port));
    struct Case
    {
        const char *name;
        std::string port;
        int signal; // 0: the program ends by itself
        int exitCode;
    };
    const Case cases[] = {
        { "SIGTERM", "0", SIGTERM, 0 },
        { "SIGINT", "0", SIGINT, 0 },
        { "port in use", busyPort, 0, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDir tmp;
        Program program({ "--port", c.port, "--memory", "--demo" }, { "TMPDIR=" + tmp.path().string() });
        if (c.signal != 0) {
            ASSERT_FALSE(program.firstLine().empty());
            std::vector<std::filesystem::path> folders;
            for (const auto &entry : std::filesystem::directory_iterator(tmp.path()))
                folders.push_back(entry.path());
            ASSERT_EQ(folders.size(), 1u);
            EXPECT_EQ(folders[0].filename().string().rfind("ferrow-localserver-", 0), 0u) << folders[0];
            EXPECT_EQ(mode(folders[0]), 0700);
            for (const char *samples : { "rate-confirmations", "mileage-exports" })
                EXPECT_FALSE(std::filesystem::is_empty(folders[0] / samples)) << samples;
            EXPECT_EQ(program.stop(c.signal), c.exitCode);
        } else {
            EXPECT_EQ(program.firstLine(), "");
            EXPECT_EQ(program.wait(), c.exitCode);
        }
        EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
    }
    ::close(taken);
}

// The codes a person needs to try the two-factor and reset demo accounts
// land in the mail file, owner-only, one line per message.
TEST(ProgramTest, MailFileCatchesTheMailedCodes)
{
    TemporaryDir dir;
    const auto mail = dir.path() / "mail.txt";
    Program program({ "--port", "0", "--memory", "--demo", "--mail-file", mail.string() });
    TestClient client(std::stoi(program.firstLine()));
    const auto asked = client.login("twofactor@northwind.example.com", DemoData::password);
    EXPECT_TRUE(asked.json.value("verificationRequired", false));
    EXPECT_EQ(
        client.post("auth/reset-password", { { "email", "custom@northwind.example.com" } }).status, 200);
    EXPECT_EQ(program.stop(), 0);

    EXPECT_EQ(mode(mail), 0600);
    std::FILE *f = std::fopen(mail.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[256];
    std::vector<std::string> lines;
    while (std::fgets(line, sizeof line, f))
        lines.emplace_back(line);
    std::fclose(f);
    ASSERT_EQ(lines.size(), 2u);
    const std::string twoFactor = "To: twofactor@northwind.example.com; two-factor code ";
    ASSERT_EQ(lines[0].rfind(twoFactor, 0), 0u) << lines[0];
    EXPECT_EQ(lines[0].size(), twoFactor.size() + 7) << "six digits and the line break";
    EXPECT_EQ(lines[1].rfind("To: custom@northwind.example.com; reset code ", 0), 0u) << lines[1];
}

TEST(ProgramTest, DamagedSigningKeyStopsWithAMessage)
{
    TemporaryDir dir;
    std::filesystem::create_directories(dir.path());
    {
        std::FILE *f = std::fopen((dir.path() / "signing.key").c_str(), "w");
        std::fputs("short", f);
        std::fclose(f);
    }
    Program program({ "--port", "0", "--data", dir.path().string() });
    EXPECT_EQ(program.firstLine(), "");
    EXPECT_EQ(program.wait(), 1);
}

TEST(ProgramTest, DatabaseOfANewerServerIsLeftAlone)
{
    TemporaryDir dir;
    {
        auto older = Database::openFile(dir.path() / "localserver.sqlite3");
        auto olderLock = older->lock();
        older->exec("PRAGMA user_version = 99");
    }
    Program program({ "--port", "0", "--data", dir.path().string() });
    EXPECT_EQ(program.firstLine(), "");
    EXPECT_EQ(program.wait(), 1);
    auto db = Database::openFile(dir.path() / "localserver.sqlite3");
    auto dbLock = db->lock();
    auto version = db->prepare("PRAGMA user_version");
    ASSERT_TRUE(version.step());
    EXPECT_EQ(version.integer(0), 99);
}

// A data folder whose settlements an earlier build posted, keeping nothing
// of what they were counted by: started again, the service has each keep
// its driver's pay as it stands, and a later change of the pay changes none.
TEST(ProgramTest, SettlementsOfAnEarlierBuildKeepWhatTheyAreCountedBy)
{
    TemporaryDir dir;
    const auto data = dir.path() / "data";
    {
        Program program(
            { "--port", "0", "--data", data.string(), "--demo", "--test-hooks", "--hash-cost", "minimum" });
        ASSERT_FALSE(program.firstLine().empty());
        EXPECT_EQ(program.stop(), 0);
    }
    {
        auto db = Database::openFile(data / "localserver.sqlite3");
        auto dbLock = db->lock();
        db->exec("UPDATE rec_settlements SET \"payMethod\" = NULL, \"payValue\" = NULL, \"payValue2\" = NULL,"
                 " \"fuelFeesExcluded\" = NULL, \"fuelDiscountExcluded\" = NULL, \"fuelCharged\" = NULL");
    }
    Program again({ "--port", "0", "--data", data.string(), "--test-hooks", "--hash-cost", "minimum" });
    TestClient client(std::stoi(again.firstLine()));
    const httplib::Headers admin = TestClient::bearer(client.signIn("admin@northwind.example.com"));
    std::int64_t maria = 0;
    const Reply drivers = client.get("drivers/list?fields=id,lastName&limit=1000", admin);
    ASSERT_EQ(drivers.status, 200) << drivers.body;
    for (const auto &row : drivers.json["items"])
        if (row.value("lastName", std::string()) == "Lopez")
            maria = row["id"];
    ASSERT_NE(maria, 0);
    const std::string driver = "drivers/" + std::to_string(maria);
    const nlohmann::json pay = client.get(driver, admin).json;
    std::vector<std::string> hers;
    const Reply settlements = client.get("settlements/list?fields=id,driverId,type&limit=1000", admin);
    ASSERT_EQ(settlements.status, 200) << settlements.body;
    for (const auto &row : settlements.json["items"])
        if (row.value("type", std::string()) == "Driver"
            && (row.value("driverId", nlohmann::json()) == maria
                || row.value("driverId", nlohmann::json()) == std::to_string(maria)))
            hers.push_back("settlements/" + std::to_string(row["id"].get<std::int64_t>()));
    ASSERT_FALSE(hers.empty()) << settlements.body;
    const auto keeps = [&](const char *when) {
        for (const std::string &settlement : hers) {
            const nlohmann::json s = client.get(settlement, admin).json;
            EXPECT_EQ(s.value("payMethod", nlohmann::json()), pay.value("payMethod", nlohmann::json()))
                << settlement << " " << when;
            EXPECT_EQ(s.value("payValue", nlohmann::json()), pay.value("payValue", nlohmann::json()))
                << settlement << " " << when;
            EXPECT_TRUE(s.value("fuelFeesExcluded", nlohmann::json()).is_boolean())
                << settlement << " " << when;
        }
    };
    keeps("after the start");
    ASSERT_EQ(client
                  .send("PATCH", driver,
                      nlohmann::json({ { "payMethod", "FlatSalary" }, { "payValue", 900 } }).dump(), admin)
                  .status,
        200);
    keeps("after her pay changed");
    EXPECT_EQ(again.stop(), 0);
}

// --reset-demo starts a folder of an older demo afresh (and seeds the demo
// without --demo); the folder keeps its signing key.
TEST(ProgramTest, ResetDemoSeedsAnOlderFolderAfresh)
{
    TemporaryDir dir;
    const auto data = dir.path() / "data";
    {
        Program program({ "--port", "0", "--data", data.string(), "--demo", "--hash-cost", "minimum" });
        ASSERT_FALSE(program.firstLine().empty());
        EXPECT_EQ(program.stop(), 0);
    }
    {
        auto db = Database::openFile(data / "localserver.sqlite3");
        auto dbLock = db->lock();
        db->exec("DELETE FROM meta WHERE key = 'demo-version'");
        db->exec("INSERT INTO meta (key, value) VALUES ('older-demo-mark', '1')");
    }
    {
        Program program({ "--port", "0", "--data", data.string(), "--reset-demo", "--hash-cost", "minimum" });
        TestClient client(std::stoi(program.firstLine()));
        EXPECT_EQ(client.login("admin@northwind.example.com", DemoData::password).status, 200);
        EXPECT_EQ(program.stop(), 0);
    }
    auto db = Database::openFile(data / "localserver.sqlite3");
    auto dbLock = db->lock();
    EXPECT_FALSE(db->prepare("SELECT 1 FROM meta WHERE key = 'older-demo-mark'").step());
    EXPECT_TRUE(db->prepare("SELECT 1 FROM meta WHERE key = 'demo-version'").step());
    EXPECT_TRUE(std::filesystem::exists(data / "signing.key"));
}

// Started on another day, the service reads that day in the companies' zone
// (its late evening is already tomorrow in UTC) and runs on from it.
TEST(ProgramTest, NowStartsTheClockOnAnotherDay)
{
    Program program({ "--port", "0", "--memory", "--demo", "--test-hooks", "--now", "2027-12-31T23:30:00-06:00" });
    const std::string line = program.firstLine();
    ASSERT_FALSE(line.empty());
    TestClient client(std::stoi(line));
    const std::int64_t now = client.get("/test/clock").json.value("now", std::int64_t(0));
    EXPECT_GE(now, 1830317400);
    EXPECT_LT(now, 1830317400 + 600);
    EXPECT_EQ(client.day(), "2027-12-31");
    EXPECT_EQ(client.day(0, "UTC"), "2028-01-01");
    EXPECT_EQ(client.day(60), "2028-02-29");
    EXPECT_EQ(program.stop(), 0);
}

TEST(ProgramTest, BadArgumentsExitWithUsage)
{
    const std::vector<std::vector<std::string>> cases = {
        { "--port", "abc" },
        { "--port", "70000" },
        { "--port" },
        { "--memory", "--data", "/tmp/x" },
        { "--token-lifetime", "0" },
        { "--hash-cost", "huge" },
        { "--frobnicate" },
        { "--mail-file" },
        { "--now", "tomorrow" },
        { "--now", "2027-02-30T10:00:00Z" },
        { "--now" },
    };
    for (const auto &args : cases) {
        Program program(args);
        EXPECT_EQ(program.wait(), 2) << args.front();
    }
    Program help({ "--help" });
    EXPECT_NE(help.firstLine().find("Usage"), std::string::npos);
    EXPECT_EQ(help.wait(), 0);
}

} // namespace
} // namespace localserver::test
