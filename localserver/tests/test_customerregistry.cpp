#include "RecordTest.h"

namespace localserver::test {
namespace {

class CustomerRegistry : public RecordTest
{
};

// The look-up of a customer by its MC or DOT number: the number as people
// write it, the registry's entry, a number it does not list and what is no
// number at all.
TEST_F(CustomerRegistry, AnswersTheEntryOfAnMcOrDotNumber)
{
    struct Case
    {
        const char *label;
        nlohmann::json body;
        int status;
    };
    const Case cases[] = {
        { "MC digits", { { "mcNumber", "987650" } }, 200 },
        { "MC with its prefix and blanks", { { "mcNumber", " MC 987 650 " } }, 200 },
        { "MC as a number", { { "mcNumber", 987650 } }, 200 },
        { "DOT digits", { { "dotNumber", "3100200" } }, 200 },
        { "unknown MC", { { "mcNumber", "111111" } }, 404 },
        { "unknown DOT", { { "dotNumber", "999" } }, 404 },
        { "letters", { { "mcNumber", "MC-98X" } }, 400 },
        { "a prefix on a DOT number", { { "dotNumber", "MC3100200" } }, 400 },
        { "blank", { { "mcNumber", "  " } }, 400 },
        { "neither", { { "name", "Lakeshore" } }, 400 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const Reply reply = send("POST", "customers/parse", c.body);
        ASSERT_EQ(reply.status, c.status) << reply.body;
        if (c.status != 200) {
            EXPECT_TRUE(reply.json.contains("message")) << reply.body;
            continue;
        }
        EXPECT_EQ(reply.json["name"], "Lakeshore Freight Brokers");
        EXPECT_EQ(reply.json["mcNumber"], "987650");
        EXPECT_EQ(reply.json["dotNumber"], "3100200");
        EXPECT_EQ(reply.json["city"], "Milwaukee");
        EXPECT_EQ(reply.json["zip"], "53202");
        EXPECT_EQ(reply.json["creditRating"], "B");
    }
}

TEST_F(CustomerRegistry, NeedsASignIn)
{
    const Reply reply = client().post("customers/parse", { { "mcNumber", "987650" } });
    EXPECT_EQ(reply.status, 401) << reply.body;
}

} // namespace
} // namespace localserver::test
