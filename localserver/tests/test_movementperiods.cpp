#include "database/Database.h"
#include "reports/MovementPeriods.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace localserver::test {
namespace {

// The spans' R-tree follows every write of a movement's dates: the legs it
// finds for a period are at least those whose dates overlap it, whatever
// order the writes come in.
class MovementPeriodsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = Database::openMemory();
        dbLock = db->lock();
        db->exec("CREATE TABLE rec_movements (id INTEGER PRIMARY KEY, tenant_id TEXT NOT NULL, "
                 "\"dateFrom\" TEXT, \"dateTo\" TEXT)");
        // A leg stored before the R-tree existed is found too.
        db->exec("INSERT INTO rec_movements VALUES (1, 't', '2031-03-01T08:00:00Z', '2031-03-02T18:00:00Z')");
        MovementPeriods::prepare(*db);
    }

    // The legs the R-tree names for the days from `from` to `to`.
    std::set<std::int64_t> found(const char *from, const char *to)
    {
        std::string sql = "SELECT id FROM ";
        sql += MovementPeriods::spanTable;
        sql += " WHERE hi >= julianday(?1) AND lo <= julianday(?2)";
        Statement s = db->prepare(sql);
        s.bind(1, std::string(from));
        s.bind(2, std::string(to));
        std::set<std::int64_t> ids;
        while (s.step())
            ids.insert(s.integer(0));
        return ids;
    }

    std::unique_ptr<Database> db;
    std::unique_lock<DatabaseMutex> dbLock; // the test is the only user of its database
};

TEST_F(MovementPeriodsTest, SpansFollowInsertsUpdatesAndDeletes)
{
    // A leg that ends before it starts still spans the days it names; one
    // with only a start spans that moment; one without dates spans nothing.
    db->exec("INSERT INTO rec_movements VALUES (2, 't', '2031-05-10T12:00:00Z', '2031-05-09T06:00:00Z')");
    db->exec("INSERT INTO rec_movements VALUES (3, 't', '2031-05-20T12:00:00Z', NULL)");
    db->exec("INSERT INTO rec_movements VALUES (4, 't', NULL, NULL)");
    db->exec("INSERT INTO rec_movements VALUES (5, 't', 'soon', 'later')");
    EXPECT_EQ(found("2031-03-02", "2031-03-02T23:59:59"), std::set<std::int64_t>({ 1 }));
    EXPECT_EQ(found("2031-05-09", "2031-05-11"), std::set<std::int64_t>({ 2 }));
    EXPECT_EQ(found("2031-05-20", "2031-05-21"), std::set<std::int64_t>({ 3 }));
    EXPECT_EQ(found("2000-01-01", "2100-01-01"), std::set<std::int64_t>({ 1, 2, 3 }));

    // Moved, given dates, emptied and deleted legs leave or join their periods.
    db->exec("UPDATE rec_movements SET \"dateFrom\" = '2031-04-01T00:00:00Z', \"dateTo\" = '2031-04-02T00:00:00Z' "
             "WHERE id = 1");
    db->exec("UPDATE rec_movements SET \"dateFrom\" = '2031-04-01T10:00:00Z' WHERE id = 4");
    db->exec("UPDATE rec_movements SET \"dateFrom\" = NULL, \"dateTo\" = NULL WHERE id = 3");
    db->exec("DELETE FROM rec_movements WHERE id = 2");
    EXPECT_TRUE(found("2031-03-02", "2031-03-02T23:59:59").empty());
    EXPECT_EQ(found("2031-04-01", "2031-04-01T23:59:59"), std::set<std::int64_t>({ 1, 4 }));
    EXPECT_EQ(found("2000-01-01", "2100-01-01"), std::set<std::int64_t>({ 1, 4 }));

    // A replaced row keeps one span, that of its new dates.
    db->exec("REPLACE INTO rec_movements VALUES (1, 't', '2031-06-01T00:00:00Z', '2031-06-01T05:00:00Z')");
    EXPECT_EQ(found("2031-06-01", "2031-06-01T23:59:59"), std::set<std::int64_t>({ 1 }));
    EXPECT_EQ(found("2031-04-01", "2031-04-01T23:59:59"), std::set<std::int64_t>({ 4 }));
}

// Preparing an existing folder again changes nothing.
TEST_F(MovementPeriodsTest, PreparingTwiceKeepsOneSpanPerLeg)
{
    MovementPeriods::prepare(*db);
    Statement s = db->prepare("SELECT count(*) FROM " + std::string(MovementPeriods::spanTable));
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.integer(0), 1);
}

} // namespace
} // namespace localserver::test
