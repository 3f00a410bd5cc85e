/*
 * Checks searches on the "test-grid" list: each case sends a JSON filter, and the seq numbers of
 * the rows that come back are compared with the expected ones. The tests write no rows and rely on
 * the 120 that each of the two companies already has. A second fixture starts the server with its
 * test hooks off to show that the list is then not found.
 */
#include "RecordTest.h"

namespace localserver::test {
namespace {

struct GridCase
{
    // Becomes the end of the test's name through the lambda in the instantiation, so it must be
    // unique and made of letters, digits or underscores.
    const char *name;
    const char *filter;
    // In ascending order and as text, since matching() sorts by seq and turns each number into a
    // string.
    std::vector<std::string> seqs;
};

// Serves TEST_F and TEST_P alike. GetParam() works in the TEST_P body alone, as a TEST_F run has
// no parameter set.
class TestGrid : public RecordTest, public ::testing::WithParamInterface<GridCase>
{
protected:
    std::vector<std::string> matching(const std::string &filter)
    {
        const Reply r = get("test-grid/list",
            { { "fields", "seq" }, { "limit", "0" }, { "sort", "seq||ASC" }, { "search", filter } });
        // An ASSERT would not compile here, because it returns nothing from a function that must
        // return a vector.
        EXPECT_EQ(r.status, 200) << r.body;
        std::vector<std::string> out;
        for (const auto &item : r.json["items"])
            out.push_back(std::to_string(item["seq"].get<int>()));
        return out;
    }
};

TEST_F(TestGrid, SeedsEachCompanyWithColoursAndToolTips)
{
    const Reply r = get("test-grid/list",
        { { "fields", "seq,name,amount" }, { "limit", "50" }, { "page", "1" },
            { "showToolTipsAndColors", "1" } });
    ASSERT_EQ(r.status, 200) << r.body;
    // The total counts the rows on all pages, while the items stop at the limit of 50.
    EXPECT_EQ(r.json["total"], 120);
    EXPECT_EQ(r.json["items"].size(), 50u);
    EXPECT_EQ(r.json["items"][0]["name"], "O'Brien Hauling");
    EXPECT_FALSE(r.json["colors"].empty());
    EXPECT_FALSE(r.json["toolTips"].empty());
    const Reply other = get("test-grid/list", { { "fields", "name" }, { "limit", "0" } }, true);
    ASSERT_EQ(other.status, 200);
    EXPECT_EQ(other.json["total"], 120);
    // A limit of 0 does not mean no rows: index 7, the eighth row, is there to read.
    EXPECT_EQ(other.json["items"][7]["name"], "Canyon row 8");
}

TEST_P(TestGrid, Filter)
{
    EXPECT_EQ(matching(GetParam().filter), GetParam().seqs);
}

// A doubled quote stands for one in text values; date-times come as the
// client's searches write them, in the company's time.
INSTANTIATE_TEST_SUITE_P(Cases, TestGrid,
    ::testing::Values(GridCase { "ContainsDoubledQuote", R"x({"name": {"$cont": "o''brien"}})x", { "1" } },
        GridCase { "EqualsDoubledQuote", R"x({"name": {"$eq": "O''Brien Hauling"}})x", { "1" } },
        GridCase { "StartsDoubledQuote", R"x({"name": {"$starts": "O''B"}})x", { "1" } },
        GridCase { "EndsDoubledQuote", R"x({"name": {"$ends": "''Brien Hauling"}})x", { "1" } },
        GridCase { "ExcludesDoubledQuote",
            R"x({"$and": [{"seq": {"$lte": 3}}, {"name": {"$excl": "O''Brien"}}]})x", { "2", "3" } },
        GridCase { "NotEqualDoubledQuote",
            R"x({"$and": [{"seq": {"$lte": 2}}, {"name": {"$ne": "O''Brien Hauling"}}]})x", { "2" } },
        GridCase { "SingleQuoteStays", R"x({"name": {"$eq": "O'Brien Hauling"}})x", { "1" } },
        GridCase { "OneDigitHour", R"x({"pickedUpAt": {"$eq": "2026-02-09 9:30"}})x", { "9" } },
        GridCase { "OneDigitHourWithSeconds", R"x({"pickedUpAt": {"$eq": "2026-02-03 3:30:00"}})x", { "3" } },
        GridCase { "TwoDigitHourBetween",
            R"x({"$and": [{"seq": {"$lte": 28}}, {"pickedUpAt": {"$gte": "2026-02-11 11:00"}}, {"pickedUpAt": {"$lte": "2026-02-12 12:05"}}]})x",
            { "11", "12" } }),
    [](const ::testing::TestParamInfo<GridCase> &info) { return std::string(info.param.name); });

class TestGridWithoutHooks : public RecordTest
{
protected:
    ServerOptions options() const override
    {
        ServerOptions o = RecordTest::options();
        o.testHooks = false;
        return o;
    }
};

TEST_F(TestGridWithoutHooks, IsNoKind)
{
    EXPECT_EQ(get("test-grid/list", { { "limit", "1" } }).status, 404);
}

} // namespace
} // namespace localserver::test
