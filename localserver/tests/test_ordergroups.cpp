#include "RecordTest.h"

namespace localserver::test {
namespace {

class OrderGroups : public RecordTest
{
};

// What the order group window sends: a name and a colour, created, read,
// changed and cleared; a group needs a name that is not blank.
TEST_F(OrderGroups, NameAndColourRoundTripAndTheNameIsRequired)
{
    const Reply created
        = send("POST", "order-groups", { { "name", "Reefer lanes" }, { "color", "#336699" } });
    ASSERT_EQ(created.status, 201) << created.body;
    const auto id = created.json["id"].get<std::int64_t>();
    const std::string path = "order-groups/" + std::to_string(id);

    const Reply read = get(path);
    ASSERT_EQ(read.status, 200) << read.body;
    EXPECT_EQ(read.json["name"], "Reefer lanes");
    EXPECT_EQ(read.json["color"], "#336699");

    const Reply cleared = send("PUT", path, { { "name", "Reefer lanes" }, { "color", "" } });
    ASSERT_EQ(cleared.status, 200) << cleared.body;
    EXPECT_EQ(get(path).json["color"], "");
    // Another company sees none of it.
    EXPECT_EQ(get(path, {}, true).status, 404);

    struct Case
    {
        const char *label;
        nlohmann::json body;
    };
    const Case missing[] = {
        { "no name", { { "color", "#ff0000" } } },
        { "empty name", { { "name", "" }, { "color", "#ff0000" } } },
        { "blank name", { { "name", "   " } } },
    };
    for (const Case &c : missing) {
        SCOPED_TRACE(c.label);
        const Reply refused = send("POST", "order-groups", c.body);
        EXPECT_EQ(refused.status, 400) << refused.body;
        EXPECT_TRUE(refused.json.contains("message")) << refused.body;
    }
    // Nor may a stored group lose its name.
    const Reply blanked = send("PUT", path, { { "name", " " }, { "color", "" } });
    EXPECT_EQ(blanked.status, 400) << blanked.body;
    EXPECT_EQ(get(path).json["name"], "Reefer lanes");
}

} // namespace
} // namespace localserver::test
