#include "database/Database.h"

#include <gtest/gtest.h>

#include <string>

namespace localserver::test {
namespace {

// More texts than the database keeps idle statements of: each text still
// answers its own rows, whether its statement was kept, made room for
// newer ones or is asked for again while another of the same text is in use.
TEST(StatementCache, EveryTextAnswersItsOwnRowsPastTheCacheSize)
{
    auto db = Database::openMemory();
    auto dbLock = db->lock();
    db->exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)");
    db->exec("INSERT INTO t (name) VALUES ('one'), ('two'), ('three')");
    const int texts = 1500;
    const auto select = [](int i) { return "SELECT " + std::to_string(i) + ", name FROM t WHERE id = ?1"; };
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < texts; ++k) {
            // Forwards, backwards, then the last texts again and again.
            const int i = round == 0 ? k : round == 1 ? texts - 1 - k : texts - 1 - k % 40;
            Statement s = db->prepare(select(i));
            s.bind(1, std::int64_t(i % 3 + 1));
            ASSERT_TRUE(s.step()) << i;
            EXPECT_EQ(s.integer(0), i);
            EXPECT_EQ(s.text(1), i % 3 == 0 ? "one" : i % 3 == 1 ? "two" : "three");
            EXPECT_FALSE(s.step());
        }
    }
    // Two statements of one text at once, each with its own binding.
    Statement a = db->prepare(select(7));
    Statement b = db->prepare(select(7));
    a.bind(1, std::int64_t(1));
    b.bind(1, std::int64_t(3));
    ASSERT_TRUE(a.step());
    ASSERT_TRUE(b.step());
    EXPECT_EQ(a.text(1), "one");
    EXPECT_EQ(b.text(1), "three");
}

} // namespace
} // namespace localserver::test
