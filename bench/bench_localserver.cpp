// ferrow-localserver speed: a test starts a server with --memory --demo
// --test-hooks, so start-up must stay well under a second (goal: from the
// process start to its port line under 100 ms, and at most 3 times the start
// without demo data); a sign-in round trip over loopback should take a few
// milliseconds.
#include "common/BenchLocalServer.h"
#include "common/Smoke.h"

#include "exports/ExportTable.h"
#include "imports/CsvReader.h"
#include "imports/ImportRoutes.h"
#include "imports/ImportLayouts.h"
#include "imports/XlsxReader.h"

#include <benchmark/benchmark.h>
#include <expat.h>
#include <httplib.h>
#include <minizip/unzip.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace localserver;

namespace {

ServerOptions testOptions()
{
    ServerOptions o = BenchLocalServer::demoOptions();
    o.testHooks = true;
    return o;
}

// Starts the server program with the arguments and waits for its first line
// (the port); the time from the spawn to that line, or a negative value when
// the program printed no port. The program is stopped afterwards as the test
// fixture stops it (SIGTERM), so that it removes its temporary folder.
double secondsToPortLine(std::vector<std::string> arguments)
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return -1;
    arguments.insert(arguments.begin(), { FERROW_LOCALSERVER_PATH, "--port", "0" });
    std::vector<char *> argv;
    for (std::string &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string line;
    char c = 0;
    while (spawned == 0 && ::read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    const auto end = std::chrono::steady_clock::now();
    ::close(out[0]);
    if (spawned != 0)
        return -1;
    // As the test fixture does: SIGTERM, and SIGKILL when the program has
    // not ended five seconds later.
    ::kill(pid, SIGTERM);
    const auto stopBy = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > stopBy) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            break;
        }
        ::usleep(1000);
    }
    if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

void processStart(benchmark::State &state, const std::vector<std::string> &arguments)
{
    for (auto _ : state) {
        const double seconds = secondsToPortLine(arguments);
        if (seconds < 0) {
            state.SkipWithError("ferrow-localserver printed no port");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

// What a test fixture waits for: the program started with the demo data and
// the test hooks, until it prints its port.
void BM_ProcessStartWithDemo(benchmark::State &state)
{
    processStart(state, { "--memory", "--demo", "--test-hooks" });
}
BENCHMARK(BM_ProcessStartWithDemo)->UseManualTime()->Iterations(Smoke::iterations(20))->Unit(benchmark::kMillisecond);

// The same start without demo data: the base of the line above.
void BM_ProcessStart(benchmark::State &state)
{
    processStart(state, { "--memory" });
}
BENCHMARK(BM_ProcessStart)->UseManualTime()->Iterations(Smoke::iterations(20))->Unit(benchmark::kMillisecond);

// The server made in this process with the demo data, without the program's
// own start (linking, threads).
void BM_StartInMemoryWithDemo(benchmark::State &state)
{
    for (auto _ : state) {
        Server server(testOptions());
        benchmark::DoNotOptimize(server.bind());
    }
}
BENCHMARK(BM_StartInMemoryWithDemo)->Unit(benchmark::kMillisecond);

void BM_SignIn(benchmark::State &state)
{
    BenchLocalServer s(testOptions());
    const std::string body = BenchLocalServer::signInBody();
    for (auto _ : state) {
        const auto reply = s.client().Post("/api/app/auth/login", body, "application/json");
        if (!reply || reply->status != 200)
            state.SkipWithError("sign-in failed");
    }
}
BENCHMARK(BM_SignIn)->Unit(benchmark::kMillisecond);

// A 25-stop route with its miles per state and tolls (the Trimble page's
// state report), against the baseline of a one-record list request.
void BM_StateReportOf25Stops(benchmark::State &state)
{
    BenchLocalServer s(testOptions());
    // Chicago to Harrisburg and back west to Denver, 25 stops.
    nlohmann::json stops = nlohmann::json::array();
    for (int i = 0; i < 25; ++i) {
        const double f = i / 24.0;
        const double lat = 41.6 - 1.3 * std::sin(f * 3.14159);
        const double lon = -87.7 + 10.8 * std::sin(f * 3.14159) - 17.3 * f;
        stops.push_back({ { "Coords", { { "Lat", std::to_string(lat) }, { "Lon", std::to_string(lon) } } } });
    }
    const std::string body = nlohmann::json {
        { "ReportRoutes",
            { { { "Stops", stops }, { "ReportingOptions", { { "reportFmt", "JSON" } } },
                { "Options", { { "TollRoads", 3 } } } } } }
    }.dump();
    const httplib::Headers key = { { "X-Map-Key", "demo-map-key" } };
    for (auto _ : state) {
        const auto reply = s.client().Post("/mapservices/report", key, body, "application/json");
        if (!reply || reply->status != 200)
            state.SkipWithError("report failed");
    }
}
BENCHMARK(BM_StateReportOf25Stops)->Unit(benchmark::kMillisecond);

void BM_OneRecordList(benchmark::State &state)
{
    BenchLocalServer s(testOptions());
    if (!s.signIn()) {
        state.SkipWithError("sign-in failed");
        return;
    }
    for (auto _ : state) {
        const auto reply = s.client().Get("/api/app/orders/list?limit=1", s.headers());
        if (!reply || reply->status != 200)
            state.SkipWithError("list failed");
    }
}
BENCHMARK(BM_OneRecordList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Import files: a workbook of 50,000 trucks of 25 columns read to the parse
// reply, against unzipping its sheet and counting its cells with expat (at
// most 2 times); 200,000 EFS transactions of a CSV file read to the reply,
// against splitting the file at its line breaks and commas (at most 3 times).
namespace imports {

const std::string &trucksWorkbook()
{
    static const std::string bytes = [] {
        const ImportLayout &layout = *ImportLayouts::find("trucks");
        ExportTable table;
        table.title = "trucks";
        for (const ImportColumn &column : layout.columns)
            table.headers.push_back(column.header);
        const std::int64_t rows = Smoke::size(50000, 500);
        for (std::int64_t r = 0; r < rows; ++r) {
            std::vector<nlohmann::json> row;
            for (std::size_t c = 0; c < layout.columns.size(); ++c) {
                const ImportColumn &column = layout.columns[c];
                if (column.type == ImportColumn::Type::Number)
                    row.push_back(double(r % 97) + 0.5);
                else if (std::string(column.field) == "unitNumber")
                    row.push_back("U-" + std::to_string(r));
                else
                    row.push_back(std::string(column.sample) + " " + std::to_string(r % 1000));
            }
            table.rows.push_back(std::move(row));
        }
        return XlsxExport::write(table, std::filesystem::temp_directory_path());
    }();
    return bytes;
}

void BM_ParseTrucksXlsx50k(benchmark::State &state)
{
    const std::string &bytes = trucksWorkbook();
    const ImportLayout &layout = *ImportLayouts::find("trucks");
    for (auto _ : state) {
        const std::string json = ImportRoutes::parseFile(layout, bytes);
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_ParseTrucksXlsx50k)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

// Counts the elements of one part of the archive.
std::size_t countElements(unzFile zip, const char *name)
{
    if (unzLocateFile(zip, name, 0) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK)
        return 0;
    std::size_t count = 0;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &count);
    XML_SetStartElementHandler(
        parser, [](void *user, const XML_Char *, const XML_Char **) { ++*static_cast<std::size_t *>(user); });
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const int read = unzReadCurrentFile(zip, buffer.data(), unsigned(buffer.size()));
        XML_Parse(parser, buffer.data(), read > 0 ? read : 0, read <= 0);
        if (read <= 0)
            break;
    }
    XML_ParserFree(parser);
    unzCloseCurrentFile(zip);
    return count;
}

void BM_BareXlsxScan(benchmark::State &state)
{
    const std::string &bytes = trucksWorkbook();
    const auto path = std::filesystem::temp_directory_path() / "ferrow-bench-trucks.xlsx";
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    for (auto _ : state) {
        unzFile zip = unzOpen64(path.c_str());
        std::size_t cells = countElements(zip, "xl/sharedStrings.xml") + countElements(zip, "xl/worksheets/sheet1.xml");
        unzClose(zip);
        benchmark::DoNotOptimize(cells);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_BareXlsxScan)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

const std::string &efsFile()
{
    static const std::string bytes = [] {
        const ImportLayout &layout = *ImportLayouts::find("fuel-card-transactions", "EfsIMAP");
        std::string text;
        for (std::size_t c = 0; c < layout.columns.size(); ++c)
            text += (c ? "," : "") + std::string(layout.columns[c].header);
        text += "\r\n";
        const std::int64_t rows = Smoke::size(200000, 1000);
        for (std::int64_t r = 0; r < rows; ++r) {
            text += "7083-0500-" + std::to_string(1001 + r % 5) + ",2026-11-" + std::to_string(10 + r % 18) + ","
                + std::to_string(880000 + r) + ",101,MARIA LOPEZ,\"Harbor Fuel, Exit 12\",Salem,OR,1.50,ULSD,"
                  "3.899,120.5,469.83,4.099,24.10,493.93\r\n";
        }
        return text;
    }();
    return bytes;
}

void BM_ParseEfsCsv200k(benchmark::State &state)
{
    const std::string &bytes = efsFile();
    const ImportLayout &layout = *ImportLayouts::find("fuel-card-transactions", "EfsIMAP");
    // The reader and the reply writer themselves: the service refuses a file
    // of more than 100,000 rows before it answers.
    for (auto _ : state) {
        ImportRecordWriter writer(layout);
        std::string reason;
        bool header = true;
        CsvReader::forEachRow(CsvReader::toUtf8(bytes), [&](CsvReader::Cells cells) {
            if (std::exchange(header, false))
                writer.header(cells, reason);
            else
                writer.record(cells);
        });
        const std::string json = writer.finish();
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_ParseEfsCsv200k)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

void BM_BareCsvSplit(benchmark::State &state)
{
    const std::string &bytes = efsFile();
    for (auto _ : state) {
        std::vector<std::vector<std::string_view>> rows;
        std::vector<std::string_view> row;
        std::size_t start = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == ',' || bytes[i] == '\n') {
                row.emplace_back(bytes.data() + start, i - start);
                start = i + 1;
                if (bytes[i] == '\n')
                    rows.push_back(std::move(row)), row.clear();
            }
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_BareCsvSplit)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

// 200,000 TCS transactions (36 columns, quoted commas, empty cells) read to
// the parse reply, against the same file split at its commas and line breaks.
const std::string &tcsFile()
{
    static const std::string bytes = [] {
        const ImportLayout &layout = *ImportLayouts::find("fuel-card-transactions", "TcsIMAP");
        std::string text;
        for (std::size_t c = 0; c < layout.columns.size(); ++c)
            text += (c ? "," : "") + std::string(layout.columns[c].header);
        text += "\r\n";
        const std::int64_t rows = Smoke::size(200000, 1000);
        for (std::int64_t r = 0; r < rows; ++r) {
            text += "05/" + std::to_string(1 + r % 28) + "/2026 09:" + std::to_string(10 + r % 50)
                + ",7083-0500-" + std::to_string(1001 + r % 5)
                + ",103,AISHA KHAN,5301,\"TA Ontario, OR\",Ontario,OR,455.10,112.4,"
                  "4.049,11.24,0,0,,,0,0,0,,0,0,18.90,5,3.78,0,,,0,0,,11.24,11.24,0,0,462.76\r\n";
        }
        return text;
    }();
    return bytes;
}

void BM_ParseTcsCsv200k(benchmark::State &state)
{
    const std::string &bytes = tcsFile();
    const ImportLayout &layout = *ImportLayouts::find("fuel-card-transactions", "TcsIMAP");
    for (auto _ : state) {
        ImportRecordWriter writer(layout);
        std::string reason;
        bool header = true;
        CsvReader::forEachRow(CsvReader::toUtf8(bytes), [&](CsvReader::Cells cells) {
            if (std::exchange(header, false))
                writer.header(cells, reason);
            else
                writer.record(cells);
        });
        const std::string json = writer.finish();
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_ParseTcsCsv200k)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

void BM_BareTcsCsvSplit(benchmark::State &state)
{
    const std::string &bytes = tcsFile();
    for (auto _ : state) {
        std::vector<std::vector<std::string_view>> rows;
        std::vector<std::string_view> row;
        std::size_t start = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == ',' || bytes[i] == '\n') {
                row.emplace_back(bytes.data() + start, i - start);
                start = i + 1;
                if (bytes[i] == '\n')
                    rows.push_back(std::move(row)), row.clear();
            }
        }
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_BareTcsCsvSplit)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

} // namespace imports
