// The reading a handler gets of its body (shapes/BodyReading.h): the members
// its shape declares read as sent, nested ones by their nested shape; a read
// of any other member is a fault of the handler, never a silent absence.
#include "shapes/BodyReading.h"

#include <gtest/gtest.h>

#include <functional>

namespace localserver::test {
namespace {

using namespace body;

// A shape of each kind of member: a plain one, a nested object, a list of
// objects, an id list and a value taken whole.
BodyShape readingShape()
{
    return BodyShape::of({ required("truckId", id("trucks")), optional("note", text(100).orNull()),
        optional("macropointOrder", object({ optional("trackingDuration", whole(0, 999).orNull()) })),
        optional("stops", objects({ required("stopId", id("orders/stops")) }, 10)),
        optional("ids", ids("orders")), optional("details", any(4096)) });
}

const nlohmann::json readingBody = { { "truckId", 5 }, { "note", nullptr },
    { "macropointOrder", { { "trackingDuration", 24 } } }, { "stops", { { { "stopId", 7 } } } },
    { "ids", { 1, 2 } }, { "details", { { "anything", { { "deeper", true } } } } } };

TEST(BodyReadingAccess, DeclaredMembersReadAsSent)
{
    const BodyShape shape = readingShape();
    const BodyReading body = BodyReading::read("PUT orders/:id/macropoint", shape, readingBody);
    EXPECT_EQ(body.value("truckId", std::int64_t(0)), 5);
    EXPECT_TRUE(body.has("truckId"));
    // A null or absent member reads as absent: its fallback, not a fault.
    EXPECT_TRUE(body.contains("note"));
    EXPECT_FALSE(body.has("note"));
    EXPECT_EQ(body.value("note", std::string("none")), "none");
    EXPECT_EQ(body["note"].value("anything", 1), 1) << "a null member's reading is free of members";
    // Nested by their own shape.
    EXPECT_EQ(body["macropointOrder"].value("trackingDuration", 0), 24);
    const std::vector<BodyReading> stops = body["stops"].items();
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].value("stopId", 0), 7);
    EXPECT_EQ(body["ids"].json(), nlohmann::json({ 1, 2 }));
    // A value taken whole lets any member of it be read.
    EXPECT_TRUE(body["details"]["anything"].value("deeper", false));
    EXPECT_EQ(body.picked({ "truckId", "note", "ids" }),
        nlohmann::json({ { "truckId", 5 }, { "note", nullptr }, { "ids", { 1, 2 } } }));
}

// Every accessor refuses a member the shape does not declare, at every depth,
// naming the route and the member.
TEST(BodyReadingAccess, AnUndeclaredMemberIsAFaultOfEveryAccessor)
{
    const BodyShape shape = readingShape();
    const BodyReading body = BodyReading::read("PUT orders/:id/macropoint", shape, readingBody);
    struct Read
    {
        const char *what;
        std::function<void()> read;
        const char *member;
    };
    const std::vector<Read> reads = {
        { "value()", [&] { (void)body.value("driverId", 0); }, "driverId" },
        { "has()", [&] { (void)body.has("driverId"); }, "driverId" },
        { "contains()", [&] { (void)body.contains("driverId"); }, "driverId" },
        { "[]", [&] { (void)body["driverId"]; }, "driverId" },
        { "at()", [&] { (void)body.at("driverId"); }, "driverId" },
        { "find()", [&] { (void)body.find("driverId"); }, "driverId" },
        { "picked()",
            [&] {
                (void)body.picked({ "truckId", "driverId" });
            },
            "driverId" },
        { "optionalString()", [&] { (void)body.optionalString("driverId"); }, "driverId" },
        { "optionalInteger()", [&] { (void)body.optionalInteger("driverId"); }, "driverId" },
        { "a nested object's", [&] { (void)body["macropointOrder"].value("startTracking", ""); },
            "startTracking" },
        { "a list item's", [&] { (void)body["stops"].items().front().value("orderId", 0); }, "orderId" },
        { "a list's own", [&] { (void)body["stops"].value("stopId", 0); }, "stopId" },
    };
    for (const Read &r : reads) {
        try {
            r.read();
            ADD_FAILURE() << r.what << " read an undeclared member";
        } catch (const BodyReadingUndeclared &e) {
            const std::string sentence = e.what();
            EXPECT_NE(sentence.find("PUT orders/:id/macropoint"), std::string::npos)
                << r.what << ": " << sentence;
            EXPECT_NE(sentence.find(std::string("\"") + r.member + "\""), std::string::npos)
                << r.what << ": " << sentence;
        }
    }
}

// Of the shapes of one path told apart by a member, a reading tells which
// read the body: the one that declares the member.
TEST(BodyReadingAccess, AReadingTellsWhichOfAPathsShapesReadIt)
{
    const BodyShape carriers = BodyShape::of({ required("carrierId", id("carriers")) }).when("carrierId");
    const BodyReading carrier = BodyReading::read("POST settlements", carriers, { { "carrierId", 4 } });
    EXPECT_TRUE(carrier.declares("carrierId"));
    EXPECT_FALSE(carrier.declares("driverId"));
    EXPECT_THROW((void)carrier.contains("driverId"), BodyReadingUndeclared);
    // A list's own members are none; a free reading declares every member.
    const BodyReading rows = BodyReading::read(
        "POST orders/bulk", BodyShape::listOf({ required("id", id("orders")) }, 10), nlohmann::json::array());
    EXPECT_FALSE(rows.declares("id"));
    EXPECT_TRUE(BodyReading::free(nlohmann::json::object()).declares("driverId"));
}

TEST(BodyReadingAccess, ShapesThatTakeNoMembersOrAnyMembers)
{
    // A body of no members: any member read is a fault.
    const BodyShape none = BodyShape::none("an action on its path");
    EXPECT_THROW(
        (void)BodyReading::read("POST orders/:id/recalculate", none, nlohmann::json::object()).has("x"),
        BodyReadingUndeclared);
    // A list's items by the list's members.
    const BodyShape list = BodyShape::listOf({ required("id", id("orders")) }, 10);
    const BodyReading rows
        = BodyReading::read("POST orders/bulk", list, nlohmann::json::array({ { { "id", 3 } } }));
    ASSERT_EQ(rows.items().size(), 1u);
    EXPECT_EQ(rows.items()[0].value("id", 0), 3);
    EXPECT_THROW((void)rows.items()[0].has("name"), BodyReadingUndeclared);
    // A kind's record and a value the service built: its members are the kind's rules'.
    for (const BodyReading &free :
        { BodyReading::read("PUT drivers/:id", BodyShape::record(), { { "firstName", "Ana" } }),
            BodyReading::free({ { "firstName", "Ana" } }) }) {
        EXPECT_EQ(free.value("firstName", ""), "Ana");
        EXPECT_FALSE(free.has("lastName"));
    }
}

} // namespace
} // namespace localserver::test
