#include "DemoWorld.h"
#include "RecordTest.h"

#include "gate/Gate.h"
#include "gate/RightsTable.h"
#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace localserver::test {
namespace {

constexpr const char *writesAdmin = "admin@northwind.example.com";
// Drivers: View is all this user holds: no right to add, change or delete.
constexpr const char *writesNobody = "custom@northwind.example.com";

// What every user of the company writes for himself, or what writes nothing
// (a computation, a look-up, a read sent as a POST), each with its reason.
// Every other write, of any record and any path, is refused to a user
// without a right: a path whose handler checks none fails here.
// clang-format off
const std::map<std::string, std::string> writesOpenToEveryone = {
    // One's own: notifications, sign-out, chat, the terms one accepts,
    // one's own preferences. (The company's form, list, highlight and
    // dashboard settings are Preferences', the administrator's.)
    { "notifications", "one's own notifications" },
    { "main/analytics", "the program's usage counters" },
    { "POST auth/logout", "one's own session" },
    { "POST users/confirm-policies", "one's own acceptance of the terms" },
    { "POST preferences/bulk", "one's own preferences" },
    { "POST preferences/default-order-id", "one's own preferences" },
    { "POST preferences/reload-config", "reads the company's settings" },
    { "POST chat/channels", "the chat: every member writes" },
    { "DELETE chat/channels/(\\d+)", "the chat: its creator (checked by the chat)" },
    { "PUT chat/channels/(\\d+)", "the chat: its creator (checked by the chat)" },
    { "POST chat/channels/(\\d+)/members", "the chat: its creator (checked by the chat)" },
    { "DELETE chat/channels/(\\d+)/members/(\\d+)", "the chat: its creator (checked by the chat)" },
    { "POST chat/channels/(\\d+)/messages", "the chat: every member writes" },
    { "PUT chat/channels/(\\d+)/messages/(\\d+)", "the chat: its author (checked by the chat)" },
    { "DELETE notifications(/.*)?", "one's own notifications" },
    { "PATCH notifications(/.*)?", "one's own notifications" },
    { "POST notifications(/.*)?", "one's own notifications" },
    { "PUT notifications(/.*)?", "one's own notifications" },
    { "POST main/analytics", "the program's usage counters" },
    // Computations and look-ups that store nothing.
    { "POST maps/distance", "a computation" },
    { "POST maps/geocode", "a look-up" },
    { "POST maps/reverse-geocode", "a look-up" },
    { "POST orders/parse", "reads a rate confirmation, stores nothing" },
    { "POST customers/parse", "reads a document, stores nothing" },
    { "POST orders/match-stops-locations", "a look-up" },
    { "POST reports/(.+)", "a report, read" },
    { "POST reports/smart", "a report, read" },
    { "POST reports/summary", "a report, read" },
    { "POST load-boards/search", "a look-up on the load boards" },
    { "POST load-boards/truck/get", "a look-up on the load boards" },
    { "POST load-boards/validate-order", "a check, stores nothing" },
    { "DELETE jobs/([^/]+)/([^/]+)", "one's own jobs (another's answers 404)" },
};
// clang-format on

bool writesOpen(const std::string &name)
{
    return writesOpenToEveryone.count(name) != 0;
}

// One demo server: the refused writes store nothing; a write that passes
// is the fault the test reports.
class WritesWorld : public DemoWorld
{
public:
    static WritesWorld &get()
    {
        static WritesWorld world;
        return world;
    }

    Reply send(const std::string &email, const std::string &method, const std::string &path,
        const std::string &body = "{}")
    {
        return DemoWorld::send(email, method, path, body);
    }

    const std::vector<std::string> &openRoutes() const { return m_server->routesOpenToEveryone(); }

private:
    WritesWorld()
        : DemoWorld(8, false)
    { }
};

void expectRefused(
    WritesWorld &world, const std::string &method, const std::string &path, const std::string &body)
{
    const Reply reply = world.send(writesNobody, method, path, body);
    // A write refused to every user (a bulk write of records saved one at a
    // time) is no write of his either.
    if (reply.message().find("one at a time") != std::string::npos)
        return;
    EXPECT_EQ(reply.status, 403) << method << " " << path << ": " << reply.body.substr(0, 300);
    EXPECT_FALSE(reply.message().empty()) << method << " " << path;
}

// Every kind's plain and bulk writes, and those of every kind kept under a
// record, with the record the administrator reads first.
TEST(GateWrites, ARightlessUserIsRefusedEveryRecordWrite)
{
    WritesWorld &world = WritesWorld::get();
    const KindRegistry kinds(describedKinds(false));
    for (const auto &kind : kinds.kinds()) {
        if (kind->owned || kind->isView() || writesOpen(kind->path))
            continue;
        SCOPED_TRACE(kind->path);
        if (!kind->singleton) {
            expectRefused(world, "POST", kind->path, "{}");
            expectRefused(world, "POST", kind->path + "/bulk", "[{}]");
        }
        const std::int64_t id = kind->singleton ? 0 : world.firstOf(kind->path);
        if (kind->singleton)
            expectRefused(world, "PUT", kind->path, "{}");
        if (id) {
            const std::string record = kind->path + "/" + std::to_string(id);
            expectRefused(world, "PUT", record, "{}");
            expectRefused(world, "PATCH", record, "{}");
            expectRefused(world, "DELETE", record, {});
        }
        if (!id)
            continue;
        for (const std::string &child : kind->children) {
            const std::string under = kind->path + "/" + std::to_string(id) + "/" + child;
            SCOPED_TRACE(under);
            expectRefused(world, "POST", under, "{}");
            expectRefused(world, "POST", under + "/bulk", "[{}]");
            if (const std::int64_t owned = world.firstOf(under)) {
                expectRefused(world, "PUT", under + "/" + std::to_string(owned), "{}");
                expectRefused(world, "DELETE", under + "/" + std::to_string(owned), {});
            }
        }
    }
}

// Every path beside the records' own that lets every user through to its
// handler: a write there is the handler's to refuse.
TEST(GateWrites, ARightlessUserIsRefusedEveryWriteOfAPathItsHandlerChecks)
{
    WritesWorld &world = WritesWorld::get();
    const std::regex group(R"(\(([^()]*)\)\??)");
    for (const std::string &route : world.openRoutes()) {
        const std::string method = route.substr(0, route.find(' '));
        const std::string pattern = route.substr(route.find(' ') + 1);
        if (method == "GET" || pattern == "(.+)" || writesOpen(route))
            continue;
        // A concrete path: each id the first record of the list it follows,
        // each alternative its first.
        std::string path;
        std::string rest = pattern;
        std::smatch match;
        while (std::regex_search(rest, match, group)) {
            path += match.prefix().str();
            const std::string inner = match[1].str();
            std::string list = path;
            while (!list.empty() && list.back() == '/')
                list.pop_back();
            if (inner == "\\d+" || inner == "[0-9]+") {
                const std::int64_t id = world.firstOf(list);
                path += std::to_string(id ? id : 1);
            } else if (inner.find('|') != std::string::npos) {
                path += inner.substr(0, inner.find('|'));
            } else if (inner.rfind("/.*", 0) == 0) {
                // an optional tail: left out
            } else {
                path += "x";
            }
            rest = match.suffix().str();
        }
        path += rest;
        SCOPED_TRACE(route);
        expectRefused(world, method, path, "{}");
    }
}

} // namespace
} // namespace localserver::test

namespace localserver::test {
namespace {

// A write of the company's settings that Preferences keeps, as a user who
// may not open Preferences: refused with a sentence, and the settings the
// administrator reads stay as they were.
struct SettingsWrite
{
    const char *name;
    const char *user;
    const char *method;
    const char *path; // "{set}": the first highlighting preset
    const char *body;
    const char *read; // what the administrator reads before and after
};

constexpr const char *settingsShop = "shop@northwind.example.com";

// clang-format off
const SettingsWrite settingsWrites[] = {
    { "FormFields", writesNobody, "POST", "table-fields/bulk",
        R"([{"tableName":"trucks","fieldName":"Owner","hidden":true,"required":false}])", "table-fields/list?limit=0" },
    { "FormTabs", writesNobody, "POST", "table-tabs/bulk", R"([{"tableName":"trucks","tabName":"Files","hidden":true}])",
        "table-tabs/list?limit=0" },
    { "WidgetDeleted", writesNobody, "DELETE", "widgets/5", "", "widgets" },
    { "HighlightDeleted", writesNobody, "DELETE", "highlights/1", "", "highlights" },
    { "Highlights", writesNobody, "POST", "highlights/bulk", R"([{"name":"TruckAiDays","warnValue":"1"}])", "highlights" },
    { "HighlightPreset", writesNobody, "POST", "highlight-sets", R"({"name":"Mine"})", "highlight-sets/list?limit=0" },
    { "HighlightPresetRules", writesNobody, "POST", "highlight-set-highlights/{set}/bulk", "[]",
        "highlight-set-highlights/{set}" },
    // The shop user who gives his own type the revenue widget.
    { "ShopsOwnWidget", settingsShop, "POST", "widgets/bulk", R"([{"name":"DailyGross","active":true,"userTypes":"6"}])",
        "widgets" },
};
// clang-format on

std::string settingsFilled(WritesWorld &world, std::string text)
{
    const std::size_t at = text.find("{set}");
    if (at != std::string::npos)
        text.replace(at, 5, std::to_string(world.firstOf("highlight-sets")));
    return text;
}

TEST(GateWrites, OnlyTheAdministratorChangesWhatPreferencesKeeps)
{
    WritesWorld &world = WritesWorld::get();
    ASSERT_NE(world.firstOf("highlight-sets"), 0) << "the demo company keeps a highlighting preset";
    const auto shopReads = [&](const char *path) { return world.send(settingsShop, "GET", path, {}).status; };
    const char *dailyGross = "widgets/daily-gross?period=week&type=pickup";
    ASSERT_EQ(shopReads(dailyGross), 403);
    ASSERT_EQ(shopReads("widgets/top-ten-customers"), 403);
    for (const SettingsWrite &row : settingsWrites) {
        SCOPED_TRACE(row.name);
        const std::string read = settingsFilled(world, row.read);
        const Reply before = world.send(writesAdmin, "GET", read, {});
        ASSERT_EQ(before.status, 200) << before.body;
        const Reply reply = world.send(row.user, row.method, settingsFilled(world, row.path), row.body);
        EXPECT_EQ(reply.status, 403) << reply.body;
        EXPECT_EQ(reply.message(), "Only an administrator may change the company's settings.") << reply.body;
        EXPECT_EQ(world.send(writesAdmin, "GET", read, {}).body, before.body);
    }
    // The revenue widgets stay closed to the shop user.
    EXPECT_EQ(shopReads(dailyGross), 403);
    EXPECT_EQ(shopReads("widgets/top-ten-customers"), 403);
    // The administrator saves the revenue widget as Preferences does, as it is.
    const Reply widgets = world.send(writesAdmin, "GET", "widgets", {});
    ASSERT_TRUE(widgets.json.is_array()) << widgets.body;
    nlohmann::json rows = nlohmann::json::array();
    for (const nlohmann::json &widget : widgets.json)
        if (widget.value("name", "") == "DailyGross")
            rows.push_back({ { "name", "DailyGross" }, { "active", widget["active"] },
                { "userTypes", widget["userTypes"] } });
    ASSERT_EQ(rows.size(), 1u) << widgets.body;
    const Reply saved = world.send(writesAdmin, "POST", "widgets/bulk", rows.dump());
    EXPECT_EQ(saved.status, 200) << saved.body;
    EXPECT_EQ(world.send(writesAdmin, "GET", "widgets", {}).body, widgets.body);
}

} // namespace
} // namespace localserver::test

namespace localserver::test {
namespace {

// What this test lets every user write is what the rights table opens to
// everyone, and the other way round: a kind the table opens without the
// test's reason, or one the test lets through that the table closes, fails.
TEST(GateWrites, WhatTheTestLetsThroughIsWhatTheTableOpens)
{
    const KindRegistry kinds(describedKinds(false));
    for (const auto &kind : kinds.kinds()) {
        if (kind->owned || kind->isView())
            continue;
        const auto rights = gate::kindRights(kind->path);
        ASSERT_TRUE(rights) << kind->path;
        const bool open = rights->add == gate::everyone || rights->edit == gate::everyone
            || rights->remove == gate::everyone;
        EXPECT_EQ(open, writesOpen(kind->path)) << kind->path;
    }
}

// A movement is changed with the rights of the pages that change it, in a
// bulk write too: a user with none of them (the custom user, the safety
// user) stores nothing.
struct MovementWrite
{
    const char *user;
    const char *order; // the demo order, by its number
    const char *item;  // what the bulk item sets besides the movement's id
};

const MovementWrite movementWrites[] = {
    { writesNobody, "NW-1001", R"({"payUnit":9999,"distance":1})" },
    { "safety@northwind.example.com", "NW-1001", R"({"payUnit":1,"driverSettlementId":null})" },
};

TEST(GateWrites, AMovementIsWrittenOnlyWithTheRightsOfItsPages)
{
    WritesWorld &world = WritesWorld::get();
    for (const MovementWrite &row : movementWrites) {
        SCOPED_TRACE(std::string(row.user) + " on order " + row.order);
        const Reply orders = world.send(writesAdmin, "GET",
            std::string("orders/list?fields=id&search=%7B%22orderNumber%22%3A%7B%22%24eq%22%3A%22")
                + row.order + "%22%7D%7D",
            {});
        ASSERT_EQ(orders.status, 200) << orders.body;
        const nlohmann::json &found = orders.json["items"];
        ASSERT_EQ(found.size(), 1u) << orders.body;
        const std::string under
            = "orders/" + std::to_string(found[0]["id"].get<std::int64_t>()) + "/movements";
        const std::int64_t movement = world.firstOf(under);
        ASSERT_NE(movement, 0) << under;
        const std::string record = under + "/" + std::to_string(movement);
        const Reply before = world.send(writesAdmin, "GET", record, {});
        nlohmann::json item = nlohmann::json::parse(row.item);
        item["id"] = movement;
        const Reply reply
            = world.send(row.user, "POST", under + "/bulk", nlohmann::json::array({ item }).dump());
        EXPECT_EQ(reply.status, 403) << reply.body;
        EXPECT_FALSE(reply.message().empty()) << reply.body;
        EXPECT_EQ(world.send(writesAdmin, "GET", record, {}).body, before.body);
    }
}

} // namespace
} // namespace localserver::test
