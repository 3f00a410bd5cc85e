// A transaction begun inside another (a road's own, inside the one the
// router runs a write in) is a savepoint of it: a refusal inside it rolls
// back only its own rows, a caller that catches the refusal goes on, and the
// outer transaction keeps or loses all the rest together.
#include "database/Database.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace localserver::test {
namespace {

std::vector<std::int64_t> nestedRows(Database &db)
{
    auto guard = db.lock();
    auto s = db.prepare("SELECT n FROM t ORDER BY n");
    std::vector<std::int64_t> rows;
    while (s.step())
        rows.push_back(s.integer(0));
    return rows;
}

void nestedInsert(Database &db, int n)
{
    auto guard = db.lock();
    db.prepare("INSERT INTO t (n) VALUES (?1)").bind(1, n).run();
}

TEST(NestedTransactions, ARefusalInsideRollsBackItsOwnRowsAlone)
{
    struct Case
    {
        const char *name;
        bool outerThrows;
        std::vector<std::int64_t> kept;
    };
    const Case cases[] = {
        { "the outer commits: its rows and the inner one's that committed", false, { 1, 3, 4 } },
        { "the outer throws: nothing", true, {} },
    };
    for (const Case &c : cases) {
        auto db = Database::openMemory();
        {
            auto guard = db->lock();
            db->exec("CREATE TABLE t (n INTEGER)");
        }
        try {
            db->transaction([&] {
                nestedInsert(*db, 1);
                try {
                    db->transaction([&] {
                        nestedInsert(*db, 2);
                        throw std::runtime_error("refused");
                    });
                } catch (const std::runtime_error &) {
                }
                db->transaction([&] {
                    nestedInsert(*db, 3);
                    // A third level, committed into the second.
                    db->transaction([&] { nestedInsert(*db, 4); });
                });
                if (c.outerThrows)
                    throw std::runtime_error("refused");
            });
        } catch (const std::runtime_error &) {
            EXPECT_TRUE(c.outerThrows) << c.name;
        }
        EXPECT_EQ(nestedRows(*db), c.kept) << c.name;
        // No transaction is left open: a new one begins.
        EXPECT_NO_THROW(db->transaction([&] { nestedInsert(*db, 9); })) << c.name;
    }
}

} // namespace
} // namespace localserver::test
