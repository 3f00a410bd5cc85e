#pragma once

#include <filesystem>
#include <string_view>

namespace localserver {

class AccountStore;
class CompanyContext;
class Database;
class FileStore;
class PasswordHasher;
class RecordStore;

// The one entry point of the demo data: seeds every demo set in order
// (sign-ins, companies and people, orders, fleet, partners, lists, pages ...,
// the order story) and stamps the folder with the demo's version. A folder
// seeded by an older demo is left as it is; only --reset-demo starts it
// afresh.
class DemoSeed
{
public:
    // Raised whenever a change to the demo story would leave an older folder
    // inconsistent with it.
    static constexpr int version = 36;
    static constexpr std::string_view olderVersionMessage
        = "demo data of an older version: start with --reset-demo to seed it afresh";

    enum class State { None, Older, Current };

    struct Services
    {
        Database &db;
        AccountStore &accounts;
        const PasswordHasher &hasher;
        RecordStore &store;
        CompanyContext &companies;
        FileStore &files;
        bool testHooks;
    };

    // What the database holds of the demo.
    static State state(Database &db);
    // Seeds what is missing of the current demo; false (and nothing written)
    // when the database holds an older demo.
    static bool seed(const Services &services);
    // What --reset-demo removes from a data folder: the database and the
    // files the service keeps beside it. Anything else in the folder stays.
    static void removeData(const std::filesystem::path &dataDir, const std::string &databaseFile);
};

} // namespace localserver
