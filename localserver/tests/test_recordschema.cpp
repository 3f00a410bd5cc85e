#include "RecordTest.h"

#include "auth/PasswordHasher.h"
#include "database/Database.h"

#include <filesystem>

#include <unistd.h>

namespace localserver::test {
namespace {

// A data folder of an older build: its customers table has only a few of
// today's columns and holds one record. The server starts on it, keeps the
// record and adds the columns it lacks.
class OlderDataFolder : public RecordTest
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder);
        {
            auto db = Database::openFile(folder / "localserver.sqlite3");
            auto dbLock = db->lock();
            db->exec("CREATE TABLE \"rec_customers\" (id INTEGER PRIMARY KEY, tenant_id TEXT NOT NULL, "
                     "created_at TEXT, updated_at TEXT, \"name\" TEXT);"
                     "INSERT INTO \"rec_customers\" (id, tenant_id, \"name\") "
                     "VALUES (9001, 'northwind', 'Oldtown Freight');");
        }
        RecordTest::SetUp();
    }
    void TearDown() override
    {
        RecordTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    ServerOptions options() const override
    {
        ServerOptions o = RecordTest::options();
        o.memory = false;
        o.dataDir = folder;
        o.hashCost = PasswordHasher::Cost::Minimum;
        return o;
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path()
        / ("ferrow-schema-test-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(OlderDataFolder, KeepsItsRecordsAndGainsTheNewColumns)
{
    const Reply old = get("customers/9001");
    ASSERT_EQ(old.status, 200) << old.body;
    EXPECT_EQ(old.json["name"], "Oldtown Freight");
    EXPECT_TRUE(old.json["state"].is_null());

    ASSERT_EQ(send("PUT", "customers/9001", { { "state", "IL" } }).status, 200);
    EXPECT_EQ(get("customers/9001").json["state"], "IL");
    // New records of the kind take every column.
    const auto added = seed("customers", { { { "name", "Newtown Freight" }, { "state", "WI" } } });
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(get("customers/" + std::to_string(added[0])).json["state"], "WI");
}

} // namespace
} // namespace localserver::test
