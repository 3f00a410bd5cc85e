#include "RecordTest.h"

namespace localserver::test {
namespace {

class Reports : public RecordTest
{
};

// Bad queries answer at once, before any job starts.
TEST_F(Reports, QueriesAreCheckedAtOnce)
{
    struct Case
    {
        const char *path;
        httplib::Params query;
        int status;
    };
    const Case cases[] = {
        { "reports/no-such-report", {}, 404 },
        { "reports/trailer/drop", { { "dateFrom", "2026-13-01" } }, 400 },
        { "reports/trailer/drop", { { "states", "Illinois" } }, 400 },
        { "reports/trailer/drop", { { "trailerId", "1; DROP TABLE x" } }, 400 },
        { "reports/movements-history", { { "drop", "yes" } }, 400 },
        { "reports/movements-history", { { "dateTo", "tomorrow" } }, 400 },
        { "reports/trailer/released", { { "trailerType", "4" } }, 400 },
        { "reports/trailer/unReleased", {}, 202 },
        { "reports/trailer/drop", { { "states", "IL" }, { "states", "WI" } }, 202 },
    };
    for (const Case &c : cases) {
        const Reply reply = get(c.path, c.query);
        EXPECT_EQ(reply.status, c.status) << c.path << " " << reply.body;
        if (c.status == 400)
            EXPECT_FALSE(reply.message().empty()) << c.path;
    }
}

TEST_F(Reports, SummaryNeedsAPdf)
{
    const Reply notPdf = sendForm("POST", "reports/summary", { { "file", "plain text", "summary.pdf", "application/pdf" } });
    EXPECT_EQ(notPdf.status, 422) << notPdf.body;
    const Reply noFile = sendForm("POST", "reports/summary", { { "other", "x", "", "" } });
    EXPECT_EQ(noFile.status, 400) << noFile.body;
}

TEST_F(Reports, SmartRequestsAreChecked)
{
    EXPECT_EQ(send("POST", "reports/smart", { { "request", "" } }).status, 400);
    EXPECT_EQ(send("POST", "reports/smart", { { "request", std::string(3001, 'x') } }).status, 400);
    EXPECT_EQ(send("POST", "reports/smart", { { "request", "Hello" }, { "conversationId", "unknown" } }).status, 404);
    const Reply first = send("POST", "reports/smart", { { "request", "What are this month's top lanes?" } });
    ASSERT_EQ(first.status, 200) << first.body;
    const std::string conversation = first.json["conversationId"].get<std::string>();
    EXPECT_EQ(first.json["message"]["role"], "assistant");
    // Another company's user cannot go on with it (nor, without the right, ask at all).
    const int other = send("POST", "reports/smart", { { "request", "Hello" }, { "conversationId", conversation } }, true).status;
    EXPECT_TRUE(other == 404 || other == 403) << other;
    const Reply again = send("POST", "reports/smart", { { "request", "Hello" }, { "conversationId", conversation } });
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.json["conversationId"], conversation);
    const Reply suggestions = get("reports/smart/prompt-suggestions");
    ASSERT_EQ(suggestions.status, 200);
    EXPECT_EQ(suggestions.json["suggestions"].size(), 3u);
}

} // namespace
} // namespace localserver::test
