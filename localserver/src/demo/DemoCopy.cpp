#include "demo/DemoCopy.h"

#include "database/Database.h"
#include "files/BlobStore.h"
#include "util/Crypto.h"
#include "util/Encoding.h"
#include "util/Log.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace localserver {
namespace {

constexpr const char *blobTable = "demo_copy_blobs";

// A statement on the blob table, built by appending: GCC 12 misreads a chain
// of string additions there as a copy out of bounds.
std::string demoCopyBlobSql(const char *before, const char *after = "")
{
    std::string sql = before;
    sql += blobTable;
    sql += after;
    return sql;
}
// A copy older than this is seeded afresh: times counted from the hour of
// seeding (an offer expiring in two hours) must stay ahead of the clock.
constexpr auto freshFor = std::chrono::minutes(50);

// This program as built: its file's identity and time.
std::string programIdentity()
{
    struct stat info {};
    if (::stat("/proc/self/exe", &info) != 0)
        return {};
    return std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino) + ':' + std::to_string(info.st_size)
        + ':' + std::to_string(info.st_mtim.tv_sec) + '.' + std::to_string(info.st_mtim.tv_nsec);
}

// The hour the copy is seeded in. The demo's dates count from each company's
// own day, whose midnight is on the hour in every demo company's zone: a copy
// of one hour never crosses a company's midnight.
std::string thisHour()
{
    const std::time_t now = std::time(nullptr);
    const char *zone = std::getenv("TZ");
    return std::to_string(now / 3600) + ':' + (zone ? zone : "");
}

bool fresh(const std::filesystem::path &file)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error)
        return false;
    const auto age = std::filesystem::file_time_type::clock::now() - written;
    return age >= std::filesystem::file_time_type::duration::zero() && age < freshFor;
}

// The copy's bytes of files, then its table gone from the database.
void restoreBlobs(Database &db, BlobStore &blobs)
{
    auto guard = db.lock();
    {
        auto rows = db.prepare(demoCopyBlobSql("SELECT key, bytes FROM "));
        while (rows.step())
            blobs.putMemory(rows.text(0), rows.blob(1));
    }
    db.exec(demoCopyBlobSql("DROP TABLE "));
}

// Copies of other builds and days, past their use: each build writes its own.
void removeStale(const std::filesystem::path &dir)
{
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("demo-", 0) == 0 && !fresh(entry.path()) && entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
}

void demoCopyWrite(Database &db, const BlobStore &blobs, const std::filesystem::path &file)
{
    const auto partial = file.parent_path() / (file.filename().string() + ".part-" + std::to_string(::getpid()));
    auto guard = db.lock();
    db.exec(demoCopyBlobSql("CREATE TABLE ", " (key TEXT PRIMARY KEY, bytes BLOB NOT NULL)"));
    try {
        db.transaction([&] {
            for (const auto &[key, bytes] : blobs.memoryEntries()) {
                auto insert = db.prepare(demoCopyBlobSql("INSERT INTO ", " (key, bytes) VALUES (?1, ?2)"));
                insert.bind(1, key);
                insert.bindBlob(2, *bytes);
                insert.run();
            }
        });
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        // Another start may write the same copy at the same time: each
        // writes its own file and puts it in place whole.
        if (db.saveCopy(partial))
            std::filesystem::rename(partial, file);
        removeStale(file.parent_path());
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        db.exec(demoCopyBlobSql("DROP TABLE "));
        throw;
    }
    db.exec(demoCopyBlobSql("DROP TABLE "));
}

} // namespace

std::filesystem::path DemoCopy::folder()
{
    if (const char *cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return std::filesystem::path(cache) / "ferrow-localserver";
    if (const char *home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".cache" / "ferrow-localserver";
    return {};
}

std::string DemoCopy::fileName(const std::string &variant)
{
    const std::string key = std::to_string(DemoSeed::version) + '|' + programIdentity() + '|' + variant + '|' + thisHour();
    return "demo-" + encoding::hex(crypto::sha256(key)).substr(0, 32) + ".sqlite3";
}

bool DemoCopy::restore(Database &db, BlobStore &blobs, const std::string &variant)
{
    const std::filesystem::path dir = folder();
    if (dir.empty())
        return false;
    const std::filesystem::path file = dir / fileName(variant);
    if (!fresh(file))
        return false;
    try {
        db.restoreCopy(file);
    } catch (const std::exception &e) {
        // Nothing of it was kept: the backup replaces the whole database or nothing.
        log::warning(std::string("the demo's copy could not be read (") + e.what() + "); seeding it afresh");
        return false;
    }
    try {
        restoreBlobs(db, blobs);
    } catch (...) {
        // A copy without its files' bytes: the next start seeds afresh.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw;
    }
    log::info("demo data read from its copy " + file.string());
    return true;
}

void DemoCopy::seedAndWrite(const DemoSeed::Services &services, BlobStore &blobs, const std::string &variant)
{
    DemoSeed::seed(services);
    const std::filesystem::path dir = folder();
    if (dir.empty())
        return;
    try {
        std::error_code error;
        if (std::filesystem::create_directories(dir, error))
            ::chmod(dir.c_str(), 0700);
        demoCopyWrite(services.db, blobs, dir / fileName(variant));
    } catch (const std::exception &e) {
        log::warning(std::string("the demo's copy could not be written: ") + e.what());
    }
}

} // namespace localserver
