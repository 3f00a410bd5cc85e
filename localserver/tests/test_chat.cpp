/*
 * Drives the chat HTTP endpoints as a signed-in administrator and checks the answers and the
 * events they raise. A fixture builds channels, finds them again in the list and writes as another
 * member through a test hook, and the cases chain these steps. Each case creates its own channels
 * and carries the returned id into later paths. Cases that watch events first note the last event
 * id, so that only what follows is examined.
 */
#include "RecordTest.h"

#include "chat/ChatRoutes.h"

#include <algorithm>
#include <string>

namespace localserver::test {
namespace {

// Demo people of Northwind: the administrator Adam Admin (user 2), Cora
// Coordinator (user 4), drivers Maria Lopez (1), Aisha Khan (3) and Tom
// Becker (4).
constexpr std::int64_t cora = 4;
constexpr std::int64_t maria = 1;
constexpr std::int64_t aisha = 3;
// The same number as cora, but a driver id and not a user id. Members are sent as either "userId"
// or "driverId", so the two fours are different people.
constexpr std::int64_t tom = 4;

// Wraps the record helpers with chat requests. create() adds the caller, createExactly() sends the
// members as given, and channel() returns only the id.
class Chat : public RecordTest
{
protected:
    Reply as(const Credentials &who, const std::string &method, const std::string &path,
        const nlohmann::json &body = nullptr)
    {
        // A null body, the default, goes out as an empty string; dump() would otherwise send the
        // text "null".
        return client().send(
            method, path, body.is_null() ? std::string() : body.dump(), TestClient::bearer(who));
    }
    // A new channel of the signed-in user (named among the members, as the
    // client names them) and `others`.
    Reply create(const std::string &type, const nlohmann::json &others, const std::string &name = {})
    {
        // Copied because `others` is const and the caller has to be appended. An empty array
        // therefore becomes a channel of the caller alone.
        nlohmann::json members = others;
        members.push_back({ { "userId", admin.userId } });
        return createExactly(type, members, name);
    }
    Reply createExactly(const std::string &type, const nlohmann::json &members, const std::string &name = {})
    {
        return send("POST", "chat/channels", { { "type", type }, { "name", name }, { "members", members } });
    }
    std::int64_t channel(const std::string &type, const nlohmann::json &members, const std::string &name = {})
    {
        const Reply made = create(type, members, name);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. On failure the id falls back to 0, which callers catch with ASSERT_GT(group,
        // 0).
        EXPECT_TRUE(made.status == 200 || made.status == 201) << made.body;
        return made.json.value("id", std::int64_t(0));
    }
    // The rows of a list answer (a bare array or "items").
    static nlohmann::json rows(const Reply &reply)
    {
        return reply.json.is_array() ? reply.json : reply.json.value("items", nlohmann::json::array());
    }
    std::string path(std::int64_t channelId) { return "chat/channels/" + std::to_string(channelId); }
    // The signed-in user's channel of that id as the list shows it.
    nlohmann::json listed(std::int64_t channelId)
    {
        const nlohmann::json list = get("chat/channels").json;
        for (const auto &c : list.is_array() ? list : list.value("items", nlohmann::json::array())) {
            if (c["id"] == channelId)
                return c;
        }
        // Null means the channel is not in the list, which the deletion case relies on. Indexing
        // this null by a key gives null again, so a comparison on a missing channel fails instead
        // of throwing.
        return nullptr;
    }
    // Writes as another member through the test hook.
    Reply writeAs(std::int64_t channelId, const nlohmann::json &member, const std::string &body)
    {
        // `member` is an object with one id, such as {"userId": 4}; the text is added beside it to
        // name the author and the message in one body.
        nlohmann::json fields = member;
        fields["body"] = body;
        return client().post("/test/" + path(channelId) + "/messages", fields);
    }
};

TEST_F(Chat, DirectMessagesAreOfTwoAndFoundAgain)
{
    const Reply made = create("DM", { { { "driverId", aisha } } });
    ASSERT_EQ(made.status, 201) << made.body;
    const std::int64_t id = made.json["id"];
    EXPECT_EQ(made.json["type"], "DM");
    std::vector<std::int64_t> users;
    // A driver member has no numeric "userId", so it is recorded as 0 and cannot be mistaken for
    // the caller.
    for (const auto &m : made.json["members"])
        users.push_back(m["userId"].is_number() ? m["userId"].get<std::int64_t>() : 0);
    EXPECT_NE(std::find(users.begin(), users.end(), admin.userId), users.end()) << "the caller is a member";
    EXPECT_EQ(made.json["members"].size(), 2u);

    // The pair's direct message comes back as it is.
    const Reply again = createExactly("DM", { { { "userId", admin.userId } }, { { "driverId", aisha } } });
    EXPECT_TRUE(again.status == 200 || again.status == 201) << again.body;
    // The members were given in the opposite order this time, caller first, so the pair has to be
    // matched whatever its order.
    EXPECT_EQ(again.json["id"], id);

    struct Refused
    {
        const char *why;
        nlohmann::json members;
    };
    // The lists leave out the caller, whom create() appends: two drivers make three people, and
    // the empty array makes one.
    const Refused refused[] = {
        { "three people", { { { "driverId", aisha } }, { { "driverId", tom } } } },
        { "the caller alone", nlohmann::json::array() },
        { "an unknown driver", { { { "driverId", 99999 } } } },
        { "an unknown user", { { { "userId", 99999 } } } },
    };
    for (const Refused &r : refused) {
        const Reply reply = create("DM", r.members);
        EXPECT_EQ(reply.status, 400) << r.why << ": " << reply.body;
        EXPECT_FALSE(reply.message().empty()) << r.why;
    }
    // "Group" is not an accepted type; the other cases here use "DM" and "Channel".
    EXPECT_EQ(create("Group", { { { "driverId", aisha } } }).status, 400);
    const Reply without = createExactly("Channel", { { { "driverId", aisha } }, { { "userId", cora } } });
    EXPECT_EQ(without.status, 400) << "the caller left out";
}

// The chat's "Select User" lists the company's staff users; a chat member is
// the user one signs in as, which each staff user names as "userId". Blue
// Canyon's dispatcher signs in as 14 with staff record 18: the list without
// him holds Olivia Owner (among the company's other staff users), and her "userId" makes a direct message with her.
TEST_F(Chat, StaffUsersNameTheUserAChatMemberIs)
{
    // Both conditions must hold: the sign-in differs from the caller's own, and the record is a
    // system user. The filter travels as JSON text in the "search" parameter.
    const nlohmann::json others = nlohmann::json { { "$and",
        { { { "userId", { { "$ne", blue.userId } } } }, { { "systemUser", { { "$eq", true } } } } } } };
    const Reply list = get("users/list", { { "fields", "id,name,userId" }, { "search", others.dump() } }, true);
    ASSERT_EQ(list.status, 200) << list.body;
    std::vector<std::string> names;
    // Stays 0 when she is not listed, and the ASSERT_NE below then stops the case before a message
    // is attempted with a false id.
    std::int64_t olivia = 0;
    for (const auto &row : list.json["items"]) {
        names.push_back(row.value("name", ""));
        if (row["name"] == "Olivia Owner") {
            olivia = row["userId"].get<std::int64_t>();
            EXPECT_NE(row["id"], row["userId"]) << "her staff record is not her sign-in";
        }
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "Olivia Owner"), names.end()) << list.body;
    EXPECT_EQ(std::find(names.begin(), names.end(), "Blake Canyon"), names.end()) << "he is not offered himself";
    ASSERT_NE(olivia, 0);

    // Posted directly because create() would add the administrator of the other company as a
    // member.
    const Reply made = as(blue, "POST", "chat/channels",
        { { "type", "DM" }, { "name", "" },
            { "members", { { { "userId", blue.userId } }, { { "userId", olivia } } } } });
    ASSERT_EQ(made.status, 201) << made.body;
    std::vector<std::string> members;
    for (const auto &m : made.json["members"])
        members.push_back(m.value("name", ""));
    // Sorted so that the check does not depend on the order in which the server returns the
    // members.
    std::sort(members.begin(), members.end());
    EXPECT_EQ(members, (std::vector<std::string> { "Blake Canyon", "Olivia Owner" }));
}

TEST_F(Chat, RenamesAndMembersOfAChannel)
{
    const std::int64_t dm = channel("DM", { { { "userId", cora } } });
    // Three members with the caller. Cora is user 4 here, so adding driver 4 below also shows that
    // equal numbers of different kinds do not collide.
    const std::int64_t group = channel("Channel", { { { "userId", cora } }, { { "driverId", maria } } });
    ASSERT_GT(group, 0);
    // Taken after both channels exist, so the events of their creation do not count toward the two
    // expected below.
    const std::int64_t after = lastEventId("northwind");

    // A direct message cannot be renamed and conflicts with 409, while a name of blanks only is
    // invalid input and gives 400.
    EXPECT_EQ(send("PUT", path(dm), { { "name", "Not for a DM" } }).status, 409);
    EXPECT_EQ(send("PUT", path(group), { { "name", "  " } }).status, 400);
    ASSERT_EQ(send("PUT", path(group), { { "name", "Night desk" } }).status, 200);
    EXPECT_EQ(listed(group)["name"], "Night desk");

    ASSERT_EQ(send("POST", path(group) + "/members", { { "driverId", tom } }).status, 201);
    // The duplicate leaves the membership alone: the caller, Cora, Maria and one Tom make the four
    // counted next.
    EXPECT_EQ(send("POST", path(group) + "/members", { { "driverId", tom } }).status, 409);
    EXPECT_EQ(listed(group)["members"].size(), 4u);

    // Each change reaches every member user, Cora included.
    const auto events = eventsUntil("northwind", after, [](const nlohmann::json &e) {
        // Two events are awaited for Cora, one for the accepted rename and one for Tom joining.
        return std::count_if(e.begin(), e.end(), [](const nlohmann::json &x) {
            return x["action"] == ChatRoutes::channelsEvent && x["userId"] == cora;
        }) >= 2;
    });
    EXPECT_GE(
        std::count_if(events.begin(), events.end(),
            [](const auto &x) { return x["action"] == ChatRoutes::channelsEvent && x["userId"] == cora; }),
        2)
        << events.dump();

    std::int64_t tomMember = 0;
    // Held in a variable because the loop below refers to its "members"; looping over
    // listed(group)["members"] directly would leave a reference into a destroyed temporary.
    const nlohmann::json held = listed(group);
    for (const auto &m : held["members"]) {
        // User members have no numeric "driverId", so the type is tested before get(), which
        // throws on null. What is kept is the membership's own id, which the delete path takes,
        // not the driver's.
        if (m["driverId"].is_number() && m["driverId"].get<std::int64_t>() == tom)
            tomMember = m["id"];
    }
    ASSERT_GT(tomMember, 0) << held.dump();
    EXPECT_EQ(send("DELETE", path(group) + "/members/" + std::to_string(tomMember)).status, 200);
    EXPECT_EQ(listed(group)["members"].size(), 3u);

    ASSERT_EQ(send("DELETE", path(group)).status, 200);
    // Deletion removes the channel from the list and makes its messages unreachable as well.
    EXPECT_TRUE(listed(group).is_null());
    EXPECT_EQ(get(path(group) + "/messages").status, 404);
}

TEST_F(Chat, MessagesNewestFirstEditedByTheirAuthor)
{
    const std::int64_t group = channel("Channel", { { { "userId", cora } }, { { "driverId", maria } } });
    ASSERT_GT(group, 0);
    const std::int64_t after = lastEventId("northwind");
    for (int i = 1; i <= 5; ++i)
        ASSERT_EQ(
            send("POST", path(group) + "/messages", { { "body", "Own " + std::to_string(i) } }).status, 201);
    // Written last, so it leads the first page and its event marks the end of the wait further
    // down.
    const Reply hers = writeAs(group, { { "userId", cora } }, "From Cora");
    ASSERT_TRUE(hers.status == 200 || hers.status == 201) << hers.body;

    // Six messages at four a page: the first holds Cora's and Own 5 to 3, the second the remaining
    // two.
    const Reply page = get(path(group) + "/messages", { { "page", "1" }, { "limit", "4" } });
    ASSERT_EQ(page.status, 200) << page.body;
    EXPECT_EQ(
        values(rows(page), "body"), (std::vector<std::string> { "From Cora", "Own 5", "Own 4", "Own 3" }));
    const Reply second = get(path(group) + "/messages", { { "page", "2" }, { "limit", "4" } });
    EXPECT_EQ(values(rows(second), "body"), (std::vector<std::string> { "Own 2", "Own 1" }));
    // The largest signed 64-bit number. Multiplying it by the limit to get an offset would
    // overflow, so this pins an empty page with status 200.
    const Reply past
        = get(path(group) + "/messages", { { "page", "9223372036854775807" }, { "limit", "4" } });
    ASSERT_EQ(past.status, 200) << past.body;
    EXPECT_TRUE(rows(past).empty()) << past.body;

    // The author edits; another member's message is not the caller's.
    const std::int64_t own = rows(page)[1]["id"];
    // Newest first puts Cora's message at index 0 and the caller's "Own 5" at index 1.
    const std::int64_t coras = rows(page)[0]["id"];
    const Reply edited
        = send("PUT", path(group) + "/messages/" + std::to_string(own), { { "body", "Own 5, edited" } });
    ASSERT_EQ(edited.status, 200) << edited.body;
    EXPECT_FALSE(edited.json["modifiedDate"].is_null());
    // 403 and not 404: the caller can see the message as a member but may not change it.
    EXPECT_EQ(
        send("PUT", path(group) + "/messages/" + std::to_string(coras), { { "body", "Mine now" } }).status,
        403);

    // Nothing to send is refused.
    EXPECT_EQ(send("POST", path(group) + "/messages", { { "body", "" } }).status, 400);

    // A message reaches every member user but its author.
    const auto events = eventsUntil("northwind", after, [](const nlohmann::json &e) {
        // The action is compared first, so the nested message is looked up only in message events.
        return std::any_of(e.begin(), e.end(), [](const auto &x) {
            return x["action"] == ChatRoutes::messageEvent && x["data"]["message"]["body"] == "From Cora";
        });
    });
    // "userId" is the receiver. The caller's messages go to Cora alone, as Maria is a driver
    // member and not a user; Cora's goes to the caller.
    for (const auto &e : events) {
        if (e["action"] != ChatRoutes::messageEvent)
            continue;
        const std::string body = e["data"]["message"]["body"];
        EXPECT_EQ(e["data"]["message"]["chatChannelId"], group);
        if (body == "From Cora")
            EXPECT_EQ(e["userId"], admin.userId) << e.dump();
        else
            EXPECT_EQ(e["userId"], cora) << e.dump();
    }

    // The read mark clears the unread count.
    EXPECT_EQ(listed(group)["unreadMessagesCount"], 1);
    // The count was 1 although six messages exist, because the caller's own five are not unread to
    // them. Marking Cora's message brings it to 0.
    EXPECT_EQ(get(path(group) + "/messages/" + std::to_string(coras) + "/read").status, 200);
    EXPECT_EQ(listed(group)["unreadMessagesCount"], 0);
}

TEST_F(Chat, FilesOfAMessage)
{
    const std::int64_t group = channel("Channel", { { { "userId", cora } }, { { "driverId", maria } } });
    ASSERT_GT(group, 0);
    const std::string png = greyPng(64, 48);
    // Each part is field name, content, file name and content type. The text part leaves the last
    // two empty, and both files share the field "file".
    const Reply sent = sendForm("POST", path(group) + "/messages",
        { { "body", "Seal and BOL", "", "" }, { "file", png, "seal.png", "image/png" },
            { "file", "%PDF-1.4\n%%EOF\n", "bol.pdf", "application/pdf" } });
    ASSERT_EQ(sent.status, 201) << sent.body;
    ASSERT_EQ(sent.json["media"].size(), 2u);
    const std::string media = path(group) + "/media/";
    // The media are expected in the order they were sent, so index 0 is the picture and index 1
    // the PDF.
    const std::string image = std::to_string(sent.json["media"][0]["id"].get<std::int64_t>());
    const std::string pdf = std::to_string(sent.json["media"][1]["id"].get<std::int64_t>());
    EXPECT_EQ(sent.json["media"][0]["fileName"], "seal.png");

    EXPECT_EQ(get(media + image + "/file").body, png);
    EXPECT_EQ(get(media + pdf + "/file").body, "%PDF-1.4\n%%EOF\n");
    // A file comes under its name (the viewer tells its kind by it).
    const Reply named = get(media + image + "/file");
    // Gives an empty string for an absent header, so the checks below fail plainly instead of
    // reading past the end of the map.
    const auto header = [&](const char *name) {
        const auto found = named.headers.find(name);
        return found == named.headers.end() ? std::string() : found->second;
    };
    EXPECT_NE(header("Content-Disposition").find("filename=\"seal.png\""), std::string::npos);
    EXPECT_EQ(header("Content-Type"), "image/png");
    // Thumbnails are PNG pictures of images only.
    const Reply thumb = get(media + image + "/fileThumb");
    EXPECT_EQ(thumb.status, 200);
    // A PNG starts with one non-text byte followed by these three letters, hence the offset of 1.
    EXPECT_EQ(thumb.body.substr(1, 3), "PNG");
    EXPECT_NE(get(media + pdf + "/fileThumb").status, 200);

    httplib::MultipartFormDataItems six { { "body", "Too many", "", "" } };
    // One file more than the limit; the text part is not a file and does not add to the number.
    for (int i = 0; i < ChatRoutes::maximumFiles + 1; ++i)
        six.push_back({ "file", "x", "f" + std::to_string(i) + ".txt", "text/plain" });
    const Reply refused = sendForm("POST", path(group) + "/messages", six);
    EXPECT_EQ(refused.status, 400) << refused.body;

    // Another company's user reaches none of it.
    EXPECT_EQ(get(media + image + "/file", {}, true).status, 404);
    // Foreign channels answer 404, just as a deleted one does, so the status does not reveal that
    // the channel exists.
    EXPECT_EQ(get(path(group) + "/messages", {}, true).status, 404);
}

} // namespace
} // namespace localserver::test
