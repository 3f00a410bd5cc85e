/*
 * Serves a company's chat over HTTP and keeps its channels, members, messages and files in four
 * SQLite tables. A request that names a channel first passes requireMember, which turns the path
 * text into a channel id the signed-in user belongs to; after that the handler changes rows and
 * answers JSON built fresh from the tables. Changes to a channel or its members, and new messages,
 * are then published to the member users through the event bus. A member row stands for either a
 * user or a driver, with 0 in the column that does not apply, and messages point to member rows
 * rather than to users. Helpers take the database lock again while their caller holds it, so the
 * code relies on one thread being able to lock it repeatedly.
 */
#include "chat/ChatRoutes.h"

#include "api/Api.h"
#include "auth/AccountStore.h"
#include "database/Database.h"
#include "events/EventBus.h"
#include "files/FileNames.h"
#include "files/Thumbnailer.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <set>

namespace localserver {
namespace {

// A member's user or driver, as every id is read (records/RecordId.h); 0
// (or none) for neither. Its form is the body's declared shape.
std::int64_t idIn(const nlohmann::json &body, const char *key)
{
    // A missing key and an explicit null both give 0, the value the member tables use for "not
    // this kind"; other values go through the common id reading.
    const auto it = body.find(key);
    return it == body.end() || it->is_null() ? 0 : recordid::ofValue(*it);
}

BodyReading chatJsonBody(const httplib::Request &req)
{
    // An array or a bare value is refused here, so the callers can look up keys without testing
    // the body's type again.
    const BodyReading body = BodyReading::of(req);
    if (!body.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return body;
}

// A message's text and a channel's name keep the caps of a record's
// message and name fields (413).
std::string chatCapped(std::string text, const char *key)
{
    // The cap depends on the key: 4 << 10 is 4096 bytes for "name", and 1 << 20 is 1048576 bytes
    // for any other key. Bytes are counted, not characters, so a name of 2048 two-byte letters
    // just fits, and one more byte is refused.
    const std::size_t cap = std::string_view(key) == "name" ? 4u << 10 : 1u << 20;
    if (text.size() > cap)
        throw HttpError(413,
            "The field \"" + std::string(key) + "\" of chat takes at most " + std::to_string(cap)
                + " bytes; this one holds " + std::to_string(text.size()) + ".");
    return text;
}

std::string textIn(const nlohmann::json &body, const char *key)
{
    // Missing or non-string values become empty text instead of an error, so callers that need a
    // value must test for blankness themselves.
    const auto it = body.find(key);
    return chatCapped(it != body.end() && it->is_string() ? it->get<std::string>() : std::string(), key);
}

bool isBlank(const std::string &text)
{
    // An empty text counts as blank, because all_of holds for an empty range. The unsigned char
    // parameter matters: isspace is undefined for negative values, which the bytes of UTF-8
    // letters could be as plain char.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The name a channel is given, by its creation or a rename: never blank.
void requireChannelName(const std::string &name)
{
    if (isBlank(name))
        throw HttpError::badRequest("The name of a channel cannot be blank.");
}

bool isImage(const std::string &bytes)
{
    // The kind is told by the leading bytes, not by the file name, so a renamed picture is still
    // recognised. rfind with position 0 tests only the start of the content and does not search
    // the rest of it.
    return bytes.rfind("\x89PNG", 0) == 0 || bytes.rfind("\xff\xd8", 0) == 0 || bytes.rfind("GIF8", 0) == 0
        || bytes.rfind("BM", 0) == 0;
}

} // namespace

ChatRoutes::ChatRoutes(
    Database &db, RecordStore &store, CompanyContext &companies, AccountStore &accounts, EventBus &events)
    : m_db(db)
    , m_store(store)
    , m_companies(companies)
    , m_accounts(accounts)
    , m_events(events)
{
    // The tables must exist before the first route runs a query, so they are made with the object.
    createSchema();
}

void ChatRoutes::createSchema()
{
    // IF NOT EXISTS makes this harmless on every start, but it also leaves an existing table
    // exactly as it is: a column added to the text below does not reach a database that already
    // has the table.
    auto guard = m_db.lock();
    m_db.exec("CREATE TABLE IF NOT EXISTS chat_channels (id INTEGER PRIMARY KEY, tenant TEXT NOT NULL, "
              "name TEXT NOT NULL DEFAULT '', type TEXT NOT NULL, createdDate INTEGER NOT NULL, "
              "lastActivity INTEGER NOT NULL)");
    // Exactly one of userId and driverId is meant to be nonzero. lastReadMessageId starts at 0,
    // below every message id, so a new member has read nothing yet.
    m_db.exec("CREATE TABLE IF NOT EXISTS chat_members (id INTEGER PRIMARY KEY, channel INTEGER NOT NULL, "
              "userId INTEGER NOT NULL DEFAULT 0, driverId INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL, "
              "lastReadMessageId INTEGER NOT NULL DEFAULT 0)");
    // The member column holds a chat_members id, not a user id. The dates are milliseconds, and
    // modifiedDate stays NULL until the message is edited.
    m_db.exec(
        "CREATE TABLE IF NOT EXISTS chat_messages (id INTEGER PRIMARY KEY, channel INTEGER NOT NULL, "
        "member INTEGER NOT NULL, body TEXT NOT NULL, createdDate INTEGER NOT NULL, modifiedDate INTEGER)");
    // The channel is repeated beside the message so that a file can be checked against, and
    // deleted with, its channel without a join. A NULL thumb means that no thumbnail was made.
    m_db.exec("CREATE TABLE IF NOT EXISTS chat_media (id INTEGER PRIMARY KEY, message INTEGER NOT NULL, "
              "channel INTEGER NOT NULL, fileName TEXT NOT NULL, bytes BLOB NOT NULL, thumb BLOB)");
    m_db.exec("CREATE INDEX IF NOT EXISTS chat_members_channel ON chat_members(channel)");
    // With id as the second column, this index serves the paging by newest id, the unread count
    // and the MAX(id) lookup within one channel.
    m_db.exec("CREATE INDEX IF NOT EXISTS chat_messages_channel ON chat_messages(channel, id)");
}

std::int64_t ChatRoutes::nowMs() const
{
    // The clock gives whole seconds, so the result always ends in 000: 1700000000 becomes
    // 1700000000000. Two messages of the same second share a date, which is why messages are
    // ordered by id.
    return m_companies.clock().nowSeconds() * 1000;
}

// Builds the name that is copied into the member row on joining; a later change of the user's or
// driver's name does not alter that copy. The space is added only before a last name that is not
// empty, and a person who is not found gives an empty name.
std::string ChatRoutes::nameOf(const std::string &tenantId, const NewMember &member)
{
    if (member.userId) {
        const auto user = m_accounts.userById(member.userId);
        return user ? user->firstName + (user->lastName.empty() ? "" : " " + user->lastName) : std::string();
    }
    const ListScope drivers { &m_store.kinds().get("drivers"), tenantId, {}, 0 };
    const auto driver = m_store.read(drivers, member.driverId, m_companies.of(tenantId).list());
    if (!driver)
        return {};
    const auto part = [&](const char *key) { return textIn(*driver, key); };
    const std::string last = part("lastName");
    return part("firstName") + (last.empty() ? "" : " " + last);
}

bool ChatRoutes::known(const std::string &tenantId, const NewMember &member)
{
    // The two tests are equal when both ids are given or neither is, and both cases are refused.
    // Past this line exactly one id is nonzero, which memberOf, existingDm and the inserts build
    // on.
    if ((member.userId != 0) == (member.driverId != 0))
        return false;
    if (member.userId) {
        // Having an account is not enough: the user must have a membership in this very company.
        const auto membership = m_accounts.membership(member.userId, tenantId);
        return membership.has_value();
    }
    const ListScope drivers { &m_store.kinds().get("drivers"), tenantId, {}, 0 };
    return m_store.exists(drivers, member.driverId);
}

// Finds the member row of a user or a driver in a channel, 0 if there is none. A nonzero userId
// decides the lookup, and driverId is then ignored.
std::int64_t ChatRoutes::memberOf(std::int64_t channelId, std::int64_t userId, std::int64_t driverId)
{
    auto guard = m_db.lock();
    auto statement
        = m_db.prepare(userId ? "SELECT id FROM chat_members WHERE channel = ?1 AND userId = ?2"
                              : "SELECT id FROM chat_members WHERE channel = ?1 AND driverId = ?2");
    statement.bindAll(channelId, userId ? userId : driverId);
    return statement.step() ? statement.integer(0) : 0;
}

// The gate of the channel routes. One query checks the id, the company and the membership
// together, so a channel that does not exist, one of another company and one the user is not in
// all give the same 404. Handlers should use the id it returns, not the path text.
std::int64_t ChatRoutes::requireMember(const Session &session, const std::string &channelText)
{
    const std::int64_t channelId = RecordRoutes::parseId(channelText);
    auto guard = m_db.lock();
    auto statement = m_db.prepare("SELECT c.id FROM chat_channels c JOIN chat_members m ON m.channel = c.id "
                                  "WHERE c.id = ?1 AND c.tenant = ?2 AND m.userId = ?3");
    statement.bindAll(channelId, session.tenantId, session.userId);
    if (!channelId || !statement.step())
        throw HttpError::notFound("No such chat channel.");
    return channelId;
}

nlohmann::json ChatRoutes::members(std::int64_t channelId)
{
    nlohmann::json list = nlohmann::json::array();
    auto guard = m_db.lock();
    auto statement = m_db.prepare("SELECT id, userId, driverId, name, lastReadMessageId FROM chat_members "
                                  "WHERE channel = ?1 ORDER BY id");
    statement.bindAll(channelId);
    while (statement.step()) {
        nlohmann::json member = { { "id", statement.integer(0) }, { "name", statement.text(3) },
            { "lastReadMessageId", statement.integer(4) } };
        // The 0 of the column that does not apply is answered as null, so a driver member reads
        // {"userId": null, "driverId": 12}.
        member["userId"] = statement.integer(1) ? nlohmann::json(statement.integer(1)) : nlohmann::json();
        member["driverId"] = statement.integer(2) ? nlohmann::json(statement.integer(2)) : nlohmann::json();
        list.push_back(std::move(member));
    }
    return list;
}

// Lists only the members that are users, since driver rows hold userId 0. Both announce methods
// take their receivers from here, so driver members get no event.
std::vector<std::int64_t> ChatRoutes::memberUsers(std::int64_t channelId)
{
    std::vector<std::int64_t> users;
    auto guard = m_db.lock();
    auto statement = m_db.prepare("SELECT userId FROM chat_members WHERE channel = ?1 AND userId != 0");
    statement.bindAll(channelId);
    while (statement.step())
        users.push_back(statement.integer(0));
    return users;
}

// Gives the one form of a message used in answers, events and a channel's lastMessage. Files
// appear as id and name only; their bytes are fetched through the media route. An id without a
// matching row gives an empty object.
nlohmann::json ChatRoutes::messageJson(std::int64_t messageId)
{
    auto guard = m_db.lock();
    auto statement = m_db.prepare("SELECT m.id, m.channel, m.body, m.createdDate, m.modifiedDate, "
                                  "b.id, b.userId, b.driverId, b.name FROM chat_messages m "
                                  "JOIN chat_members b ON b.id = m.member WHERE m.id = ?1");
    statement.bindAll(messageId);
    if (!statement.step())
        return nlohmann::json::object();
    nlohmann::json message = { { "id", statement.integer(0) }, { "chatChannelId", statement.integer(1) },
        { "body", statement.text(2) }, { "createdDate", datetime::formatUtc(statement.integer(3)) } };
    message["modifiedDate"]
        = statement.isNull(4) ? nlohmann::json() : nlohmann::json(datetime::formatUtc(statement.integer(4)));
    nlohmann::json member = { { "id", statement.integer(5) }, { "name", statement.text(8) } };
    member["userId"] = statement.integer(6) ? nlohmann::json(statement.integer(6)) : nlohmann::json();
    member["driverId"] = statement.integer(7) ? nlohmann::json(statement.integer(7)) : nlohmann::json();
    message["member"] = std::move(member);
    nlohmann::json media = nlohmann::json::array();
    auto files = m_db.prepare("SELECT id, fileName FROM chat_media WHERE message = ?1 ORDER BY id");
    files.bindAll(messageId);
    while (files.step())
        media.push_back({ { "id", files.integer(0) }, { "fileName", files.text(1) } });
    message["media"] = std::move(media);
    return message;
}

// Describes a channel as one user sees it: the read mark and the unread count are that user's, the
// rest is the same for everyone. Passing another user's id therefore changes the answer.
nlohmann::json ChatRoutes::channelJson(std::int64_t channelId, std::int64_t userId)
{
    auto guard = m_db.lock();
    auto statement
        = m_db.prepare("SELECT id, name, type, createdDate, lastActivity FROM chat_channels WHERE id = ?1");
    statement.bindAll(channelId);
    if (!statement.step())
        return nlohmann::json::object();
    nlohmann::json channel = { { "id", statement.integer(0) }, { "name", statement.text(1) },
        { "type", statement.text(2) }, { "createdDate", datetime::formatUtc(statement.integer(3)) },
        { "lastActivity", datetime::formatUtc(statement.integer(4)) } };
    // Without a member row for the user both stay 0, and the count below then takes in every
    // message of the channel.
    std::int64_t lastRead = 0;
    std::int64_t own = 0;
    {
        auto mine = m_db.prepare(
            "SELECT id, lastReadMessageId FROM chat_members WHERE channel = ?1 AND userId = ?2");
        mine.bindAll(channelId, userId);
        if (mine.step()) {
            own = mine.integer(0);
            lastRead = mine.integer(1);
        }
    }
    // Counts messages above the user's read mark that others wrote. With the mark at 5 and
    // messages 5, 6 and 7, the count is 2, or 1 if the user wrote number 7.
    auto unread
        = m_db.prepare("SELECT COUNT(*) FROM chat_messages WHERE channel = ?1 AND id > ?2 AND member != ?3");
    unread.bindAll(channelId, lastRead, own);
    channel["lastReadMessageId"] = lastRead;
    channel["unreadMessagesCount"] = unread.step() ? unread.integer(0) : 0;
    auto last = m_db.prepare("SELECT MAX(id) FROM chat_messages WHERE channel = ?1");
    last.bindAll(channelId);
    // MAX over no rows still returns one row, holding NULL, so an empty channel needs the isNull
    // test as well as the step; its last message is an empty object.
    channel["lastMessage"]
        = last.step() && !last.isNull(0) ? messageJson(last.integer(0)) : nlohmann::json::object();
    channel["members"] = members(channelId);
    return channel;
}

// Finds the direct message two members already share, whichever of them is named first. Both id
// columns are compared, so user 7 (7, 0) and driver 7 (0, 7) are not confused. Should several
// match, the lowest id is taken.
std::optional<std::int64_t> ChatRoutes::existingDm(
    const std::string &tenantId, const NewMember &a, const NewMember &b)
{
    auto guard = m_db.lock();
    auto statement = m_db.prepare("SELECT c.id FROM chat_channels c WHERE c.tenant = ?1 AND c.type = 'DM' "
                                  "AND EXISTS (SELECT 1 FROM chat_members m WHERE m.channel = c.id AND "
                                  "m.userId = ?2 AND m.driverId = ?3) "
                                  "AND EXISTS (SELECT 1 FROM chat_members m WHERE m.channel = c.id AND "
                                  "m.userId = ?4 AND m.driverId = ?5) "
                                  "ORDER BY c.id");
    statement.bindAll(tenantId, a.userId, a.driverId, b.userId, b.driverId);
    if (statement.step())
        return statement.integer(0);
    return std::nullopt;
}

std::int64_t ChatRoutes::addChannel(const std::string &tenantId, const std::string &type,
    const std::string &name, const std::vector<NewMember> &newMembers, std::int64_t createdMs)
{
    // One transaction stores the channel together with its members; a channel without members
    // could not be reached by anyone, as requireMember joins the two tables.
    return m_db.transaction([&] {
        // The fourth value is bound once and fills both dates, so a channel without messages sorts
        // by its creation.
        m_db.prepare("INSERT INTO chat_channels (tenant, name, type, createdDate, lastActivity) "
                     "VALUES (?1, ?2, ?3, ?4, ?4)")
            .bindAll(tenantId, name, type, createdMs)
            .run();
        // This must be read before the members are inserted, since each insert replaces the last
        // row id.
        const std::int64_t id = m_db.lastInsertRowId();
        for (const NewMember &member : newMembers)
            m_db.prepare("INSERT INTO chat_members (channel, userId, driverId, name) VALUES (?1, ?2, ?3, ?4)")
                .bindAll(id, member.userId, member.driverId, nameOf(tenantId, member))
                .run();
        return id;
    });
}

// Stores a message, its files, the channel's activity and the writer's read mark in one
// transaction and returns the new id. It checks neither membership nor content and publishes
// nothing: the callers do the first before it and call announceMessage after it.
std::int64_t ChatRoutes::addMessage(std::int64_t channelId, std::int64_t memberId, const std::string &body,
    const std::vector<File> &files, std::int64_t createdMs)
{
    return m_db.transaction([&] {
        m_db.prepare("INSERT INTO chat_messages (channel, member, body, createdDate) VALUES (?1, ?2, ?3, ?4)")
            .bindAll(channelId, memberId, body, createdMs)
            .run();
        // Taken at once, because the file inserts below would otherwise put a chat_media id in its
        // place.
        const std::int64_t id = m_db.lastInsertRowId();
        for (const File &file : files) {
            auto insert = m_db.prepare("INSERT INTO chat_media (message, channel, fileName, bytes, thumb) "
                                       "VALUES (?1, ?2, ?3, ?4, ?5)");
            // Binds the first three values by position and the content as a blob in the fourth;
            // the fifth is set just below, as a blob or as NULL.
            insert.bindAll(id, channelId, file.name).bindBlob(4, file.bytes);
            // The thumbnail is made once, when the file is stored. Content that is no recognised
            // picture, or that yields no thumbnail, leaves NULL, and the fileThumb route then
            // answers 404.
            const auto thumb = isImage(file.bytes) ? Thumbnailer::thumbnail(file.bytes) : std::nullopt;
            if (thumb)
                insert.bindBlob(5, *thumb);
            else
                insert.bind(5, nullptr);
            insert.run();
        }
        // MAX keeps the activity from moving backwards when createdMs is older than what the
        // channel already has: with 9000 stored, a message of 4000 leaves 9000.
        m_db.prepare("UPDATE chat_channels SET lastActivity = MAX(lastActivity, ?2) WHERE id = ?1")
            .bindAll(channelId, createdMs)
            .run();
        // Writing a message reads the channel up to it.
        m_db.prepare("UPDATE chat_members SET lastReadMessageId = ?2 WHERE id = ?1")
            .bindAll(memberId, id)
            .run();
        return id;
    });
}

// Sets the date alone: the text, the channel's activity and the read marks stay, and no event is
// sent.
void ChatRoutes::setModified(std::int64_t messageId, std::int64_t modifiedMs)
{
    auto guard = m_db.lock();
    m_db.prepare("UPDATE chat_messages SET modifiedDate = ?2 WHERE id = ?1")
        .bindAll(messageId, modifiedMs)
        .run();
}

// Writes the mark as given, so unlike read() it can also move it back to an earlier message.
void ChatRoutes::setLastRead(std::int64_t memberId, std::int64_t messageId)
{
    auto guard = m_db.lock();
    m_db.prepare("UPDATE chat_members SET lastReadMessageId = ?2 WHERE id = ?1")
        .bindAll(memberId, messageId)
        .run();
}

// Tells the channel's current users, and any extra ones, that it changed; the event carries only
// the channel's id. After a removal the caller must pass the users it read beforehand, as those
// who left are no longer in the table.
void ChatRoutes::announceChannel(
    const std::string &tenantId, std::int64_t channelId, std::vector<std::int64_t> extraUsers)
{
    // The set sends one event per user even when both lists name them. If user 3 leaves a channel
    // of 1, 2 and 3, the extra list is {1, 2, 3}, the current one {1, 2}, and three events go out.
    std::set<std::int64_t> users(extraUsers.begin(), extraUsers.end());
    for (const std::int64_t user : memberUsers(channelId))
        users.insert(user);
    for (const std::int64_t user : users)
        m_events.publish(tenantId, channelsEvent, { { "chatChannelId", channelId } }, user);
}

// Sends the whole message to each user of its channel but the author, who has it from the answer
// to the request. An authorUser of 0, as for a driver's message, skips nobody, because memberUsers
// leaves out 0.
void ChatRoutes::announceMessage(const std::string &tenantId, std::int64_t messageId, std::int64_t authorUser)
{
    const nlohmann::json message = messageJson(messageId);
    for (const std::int64_t user : memberUsers(message.value("chatChannelId", std::int64_t(0))))
        if (user != authorUser)
            m_events.publish(tenantId, messageEvent, { { "message", message } }, user);
}

void ChatRoutes::registerOn(Api &api)
{
    using Req = httplib::Request;
    using Res = httplib::Response;
    api.get("chat/channels", [this](const Session &s, const Req &, Res &res) { list(s, res); });
    using namespace body;
    // A member of a channel is a user or a driver of the company (the
    // handler finds them: a user is a sign-in, not only a staff record).
    const BodyDomain someone = whole(0, double(recordid::highest)).orText().orNull();
    // Both ids are optional in the shape, which cannot say "exactly one of them"; known() enforces
    // that in the handlers.
    const std::vector<BodyMember> member { optional("userId", someone), optional("driverId", someone) };
    // These caps equal the ones in chatCapped and should change together with them.
    const BodyDomain name = text(4u << 10);
    const BodyDomain message = text(1u << 20);
    api.post("chat/channels",
        BodyShape::of({ required("type", oneOf({ "DM", "Channel" })), optional("name", name),
            required("members", objects(member, 1000)) }),
        [this](const Session &s, const Req &req, Res &res) { create(s, req, res); });
    api.put("chat/channels/(\\d+)", BodyShape::of({ required("name", name) }),
        [this](const Session &s, const Req &req, Res &res) { rename(s, req.matches[1], req, res); });
    api.del("chat/channels/(\\d+)",
        [this](const Session &s, const Req &req, Res &res) { remove(s, req.matches[1], res); });
    api.post("chat/channels/(\\d+)/members", BodyShape::of(member),
        [this](const Session &s, const Req &req, Res &res) { addMember(s, req.matches[1], req, res); });
    // The second number is the id of the member row, as members() answers it, not a user or driver
    // id.
    api.del("chat/channels/(\\d+)/members/(\\d+)", [this](const Session &s, const Req &req, Res &res) {
        removeMember(s, req.matches[1], req.matches[2], res);
    });
    api.get("chat/channels/(\\d+)/messages",
        [this](const Session &s, const Req &req, Res &res) { messages(s, req.matches[1], req, res); });
    // A message with files comes as a form, whose parts the handler reads.
    api.post("chat/channels/(\\d+)/messages", BodyShape::of({ optional("body", message) }),
        [this](const Session &s, const Req &req, Res &res) { send(s, req.matches[1], req, res); });
    api.put("chat/channels/(\\d+)/messages/(\\d+)", BodyShape::of({ required("body", message) }),
        [this](const Session &s, const Req &req, Res &res) {
            edit(s, req.matches[1], req.matches[2], req, res);
        });
    api.get("chat/channels/(\\d+)/messages/(\\d+)/read",
        [this](const Session &s, const Req &req, Res &res) { read(s, req.matches[1], req.matches[2], res); });
    api.get("chat/channels/(\\d+)/media/(\\d+)/(file|fileThumb)",
        [this](const Session &s, const Req &req, Res &res) {
            media(s, req.matches[1], req.matches[2], req.matches[3] == "fileThumb", res);
        });
}

// Registers a route directly on the server, apart from the Api routes, that writes a message as
// any member of a channel, a driver included. There is no Session here: the body names the writer,
// and the company is read from the channel's row because the event needs it.
void ChatRoutes::registerHooksOn(httplib::Server &http)
{
    http.Post(
        "/test/chat/channels/(\\d+)/messages", [this](const httplib::Request &req, httplib::Response &res) {
            Api::guard(res, [&] {
                const std::int64_t channelId = RecordRoutes::parseId(req.matches[1]);
                const BodyReading body = chatJsonBody(req);
                const std::int64_t userId = idIn(body.picked({ "userId" }), "userId");
                const std::int64_t driverId = idIn(body.picked({ "driverId" }), "driverId");
                const std::int64_t member = channelId ? memberOf(channelId, userId, driverId) : 0;
                if (!member)
                    throw HttpError::notFound("No such member of that chat channel.");
                std::string tenantId;
                {
                    auto guard = m_db.lock();
                    auto statement = m_db.prepare("SELECT tenant FROM chat_channels WHERE id = ?1");
                    statement.bindAll(channelId);
                    if (statement.step())
                        tenantId = statement.text(0);
                }
                const std::int64_t id
                    = addMessage(channelId, member, textIn(body.picked({ "body" }), "body"), {}, nowMs());
                announceMessage(tenantId, id, userId);
                sendJson(res, 201, messageJson(id));
            });
        });
}

// Answers the user's channels with the most recent activity first; the id settles ties, so equal
// dates keep a steady order.
void ChatRoutes::list(const Session &session, httplib::Response &res)
{
    std::vector<std::int64_t> ids;
    {
        auto guard = m_db.lock();
        auto statement
            = m_db.prepare("SELECT c.id FROM chat_channels c JOIN chat_members m ON m.channel = c.id "
                           "WHERE c.tenant = ?1 AND m.userId = ?2 ORDER BY c.lastActivity DESC, c.id");
        statement.bindAll(session.tenantId, session.userId);
        while (statement.step())
            ids.push_back(statement.integer(0));
    }
    nlohmann::json channels = nlohmann::json::array();
    for (const std::int64_t id : ids)
        channels.push_back(channelJson(id, session.userId));
    sendJson(res, 200, channels);
}

// Makes a channel or a direct message and answers 201. Asking again for a direct message the same
// two already share answers 200 with the existing one, and no event is sent.
void ChatRoutes::create(const Session &session, const httplib::Request &req, httplib::Response &res)
{
    // The body is its declared shape: the channel's type, its name and its
    // members, each a user or a driver.
    const BodyReading body = chatJsonBody(req);
    const std::string type = body["type"].get<std::string>();
    std::vector<NewMember> newMembers;
    bool withMe = false;
    for (const BodyReading &entry : body["members"].items()) {
        const NewMember member { idIn(entry.picked({ "userId" }), "userId"),
            idIn(entry.picked({ "driverId" }), "driverId") };
        if (!known(session.tenantId, member))
            throw HttpError::badRequest("A member is no user or driver of the company.");
        // Repeated members are dropped without an error, before the count for a direct message is
        // taken: a DM that names user 4 twice has one member left and is refused.
        const bool repeated = std::any_of(newMembers.begin(), newMembers.end(),
            [&](const NewMember &m) { return m.userId == member.userId && m.driverId == member.driverId; });
        if (repeated)
            continue;
        withMe = withMe || member.userId == session.userId;
        newMembers.push_back(member);
    }
    if (!withMe)
        throw HttpError::badRequest("The channel must have you among its members.");
    // A channel is named as a rename names it, never blank; one made with
    // no name at all (the window's new channel) is named by its members.
    const std::string name = textIn(body.picked({ "name" }), "name");
    if (type == "Channel" && !name.empty())
        requireChannelName(name);
    if (type == "DM") {
        if (newMembers.size() != 2)
            throw HttpError::badRequest("A direct message has two members.");
        if (const auto held = existingDm(session.tenantId, newMembers[0], newMembers[1])) {
            sendJson(res, 200, channelJson(*held, session.userId));
            return;
        }
    }
    const std::int64_t id = addChannel(session.tenantId, type, name, newMembers, nowMs());
    announceChannel(session.tenantId, id);
    sendJson(res, 201, channelJson(id, session.userId));
}

void ChatRoutes::rename(
    const Session &session, const std::string &channel, const httplib::Request &req, httplib::Response &res)
{
    // Membership is checked before the body is read, so a user outside the channel gets the 404
    // whatever was sent.
    const std::int64_t id = requireMember(session, channel);
    const std::string name = textIn(chatJsonBody(req).picked({ "name" }), "name");
    {
        auto guard = m_db.lock();
        auto statement = m_db.prepare("SELECT type FROM chat_channels WHERE id = ?1");
        statement.bindAll(id);
        // This test comes before the blank-name test, so a direct message answers 409 even for a
        // blank name.
        if (statement.step() && statement.text(0) == "DM")
            throw HttpError(409, "A direct message has no name of its own.");
        requireChannelName(name);
        m_db.prepare("UPDATE chat_channels SET name = ?2 WHERE id = ?1").bindAll(id, name).run();
    }
    announceChannel(session.tenantId, id);
    sendJson(res, 200, channelJson(id, session.userId));
}

void ChatRoutes::remove(const Session &session, const std::string &channel, httplib::Response &res)
{
    const std::int64_t id = requireMember(session, channel);
    // Must be read before the delete: afterwards the channel has no members left to tell.
    const std::vector<std::int64_t> users = memberUsers(id);
    // The tables declare no foreign keys, so nothing is deleted by cascade. Each table that holds
    // a channel id needs its own line here, and a new one must be added, or its rows would outlive
    // the channel.
    m_db.transaction([&] {
        m_db.prepare("DELETE FROM chat_media WHERE channel = ?1").bindAll(id).run();
        m_db.prepare("DELETE FROM chat_messages WHERE channel = ?1").bindAll(id).run();
        m_db.prepare("DELETE FROM chat_members WHERE channel = ?1").bindAll(id).run();
        m_db.prepare("DELETE FROM chat_channels WHERE id = ?1").bindAll(id).run();
    });
    announceChannel(session.tenantId, id, users);
    sendJson(res, 200, { { "id", id } });
}

// Adds one user or driver to a channel and answers the full member list. The new member's read
// mark is 0, so the messages already there count as unread for them.
void ChatRoutes::addMember(
    const Session &session, const std::string &channel, const httplib::Request &req, httplib::Response &res)
{
    const std::int64_t id = requireMember(session, channel);
    const BodyReading body = chatJsonBody(req);
    const NewMember member { idIn(body.picked({ "userId" }), "userId"),
        idIn(body.picked({ "driverId" }), "driverId") };
    if (!known(session.tenantId, member))
        throw HttpError::badRequest("The member is no user or driver of the company.");
    // Relies on known() having left exactly one nonzero id; no unique index guards the table, so
    // this lookup is what refuses a second row for the same person.
    if (memberOf(id, member.userId, member.driverId))
        throw HttpError(409, "That member is in the channel already.");
    {
        auto guard = m_db.lock();
        auto statement = m_db.prepare("SELECT type FROM chat_channels WHERE id = ?1");
        statement.bindAll(id);
        if (statement.step() && statement.text(0) == "DM")
            throw HttpError(409, "A direct message keeps its two members.");
        m_db.prepare("INSERT INTO chat_members (channel, userId, driverId, name) VALUES (?1, ?2, ?3, ?4)")
            .bindAll(id, member.userId, member.driverId, nameOf(session.tenantId, member))
            .run();
    }
    announceChannel(session.tenantId, id);
    sendJson(res, 201, members(id));
}

void ChatRoutes::removeMember(
    const Session &session, const std::string &channel, const std::string &member, httplib::Response &res)
{
    const std::int64_t id = requireMember(session, channel);
    const std::int64_t memberId = RecordRoutes::parseId(member);
    // Read before the delete so that the removed user also hears of the change.
    const std::vector<std::int64_t> users = memberUsers(id);
    {
        auto guard = m_db.lock();
        // The channel is part of the condition, so a member id from another channel deletes
        // nothing and ends in the 409 below. The count of changed rows is read under the same
        // lock, before another statement can replace it.
        m_db.prepare("DELETE FROM chat_members WHERE id = ?1 AND channel = ?2").bindAll(memberId, id).run();
        if (m_db.changes() == 0)
            throw HttpError(409, "That member is not in the channel.");
    }
    announceChannel(session.tenantId, id, users);
    sendJson(res, 200, members(id));
}

// Answers one page of messages, newest first. Page 3 with a limit of 20 skips the newest 40 and
// gives up to 20 after them; a limit above 1000 is lowered to 1000, not refused.
void ChatRoutes::messages(
    const Session &session, const std::string &channel, const httplib::Request &req, httplib::Response &res)
{
    const std::int64_t id = requireMember(session, channel);
    const auto number = [&](const char *name, std::int64_t fallback) {
        if (!QueryReading::of(req).has(name))
            return fallback;
        // A count, not an id: any whole number above 0 of 64 bits.
        const std::string text = QueryReading::of(req).value(name);
        std::int64_t value = 0;
        // The whole text must be consumed, so "12a", "+5" and " 5" are refused, and a number too
        // large for 64 bits comes back as an error instead of a wrapped value.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1)
            throw HttpError::badRequest("\"" + std::string(name) + "\" must be a number above 0.");
        return value;
    };
    const std::int64_t page = number("page", 1);
    const std::int64_t limit = std::min<std::int64_t>(number("limit", 20), 1000);
    // A page past the last one is empty: the offset is held at the largest
    // number instead of wrapping round to an early page.
    const std::int64_t offset = page - 1 > std::numeric_limits<std::int64_t>::max() / limit
        ? std::numeric_limits<std::int64_t>::max()
        : (page - 1) * limit;
    std::vector<std::int64_t> ids;
    {
        auto guard = m_db.lock();
        auto statement = m_db.prepare(
            "SELECT id FROM chat_messages WHERE channel = ?1 ORDER BY id DESC LIMIT ?2 OFFSET ?3");
        statement.bindAll(id, limit, offset);
        while (statement.step())
            ids.push_back(statement.integer(0));
    }
    nlohmann::json list = nlohmann::json::array();
    for (const std::int64_t message : ids)
        list.push_back(messageJson(message));
    sendJson(res, 200, list);
}

// Takes a message as JSON with text only, or as a form with files and an optional text. A file
// alone is enough, and so is text alone; blank text without files is refused.
void ChatRoutes::send(
    const Session &session, const std::string &channel, const httplib::Request &req, httplib::Response &res)
{
    const std::int64_t id = requireMember(session, channel);
    std::string body;
    std::vector<File> files;
    if (req.is_multipart_form_data()) {
        // A form may repeat the part name, so all parts called "file" are taken; parts under other
        // names, apart from "body", are ignored.
        const auto parts = req.files.equal_range("file");
        std::size_t total = 0;
        for (auto it = parts.first; it != parts.second; ++it) {
            files.push_back({ it->second.filename, it->second.content });
            total += it->second.content.size();
        }
        if (files.size() > std::size_t(maximumFiles))
            throw HttpError::badRequest("A message carries at most 5 files.");
        if (total > maximumBytes)
            throw HttpError(413, "The files of a message are larger than 25 Mb.");
        // The text of a form does not come through textIn, so the cap is applied to it here.
        if (req.has_file("body"))
            body = chatCapped(req.get_file_value("body").content, "body");
    } else {
        body = textIn(chatJsonBody(req).picked({ "body" }), "body");
    }
    if (isBlank(body) && files.empty())
        throw HttpError::badRequest("There is nothing to send.");
    // The message stores the writer's member row in this channel, not the user id.
    const std::int64_t member = memberOf(id, session.userId, 0);
    const std::int64_t message = addMessage(id, member, body, files, nowMs());
    announceMessage(session.tenantId, message, session.userId);
    sendJson(res, 201, messageJson(message));
}

// Replaces the text of the user's own message and stamps its modified date. The checks run in
// order: 404 if the message is not in this channel, 403 if someone else wrote it, 400 if the new
// text is blank. Channel activity stays, and no event goes out.
void ChatRoutes::edit(const Session &session, const std::string &channel, const std::string &message,
    const httplib::Request &req, httplib::Response &res)
{
    const std::int64_t id = requireMember(session, channel);
    const std::int64_t messageId = RecordRoutes::parseId(message);
    const std::string body = textIn(chatJsonBody(req).picked({ "body" }), "body");
    {
        auto guard = m_db.lock();
        auto statement
            = m_db.prepare("SELECT b.userId FROM chat_messages m JOIN chat_members b ON b.id = m.member "
                           "WHERE m.id = ?1 AND m.channel = ?2");
        statement.bindAll(messageId, id);
        if (!statement.step())
            throw HttpError::notFound("No such message.");
        // A driver's message has 0 here, so it does not match a signed-in user and is refused as
        // well.
        if (statement.integer(0) != session.userId)
            throw HttpError::forbidden("Only its author can edit a message.");
        if (isBlank(body))
            throw HttpError::badRequest("A message cannot become blank.");
        m_db.prepare("UPDATE chat_messages SET body = ?2, modifiedDate = ?3 WHERE id = ?1")
            .bindAll(messageId, body, nowMs())
            .run();
    }
    sendJson(res, 200, messageJson(messageId));
}

void ChatRoutes::read(
    const Session &session, const std::string &channel, const std::string &message, httplib::Response &res)
{
    const std::int64_t id = requireMember(session, channel);
    const std::int64_t messageId = RecordRoutes::parseId(message);
    {
        auto guard = m_db.lock();
        auto statement = m_db.prepare("SELECT 1 FROM chat_messages WHERE id = ?1 AND channel = ?2");
        statement.bindAll(messageId, id);
        if (!statement.step())
            throw HttpError::notFound("No such message.");
        // MAX lets the mark only rise: opening message 5 after message 9 leaves it at 9. The
        // lookup above keeps out ids of other channels, which could push the mark past messages
        // not yet read.
        m_db.prepare("UPDATE chat_members SET lastReadMessageId = MAX(lastReadMessageId, ?2) "
                     "WHERE channel = ?1 AND userId = ?3")
            .bindAll(id, messageId, session.userId)
            .run();
    }
    sendJson(res, 200, { { "id", messageId } });
}

// Answers a stored file or its thumbnail. The file must belong to the channel the user was checked
// for, so an id from another channel gives 404.
void ChatRoutes::media(const Session &session, const std::string &channel, const std::string &file,
    bool thumbnail, httplib::Response &res)
{
    const std::int64_t id = requireMember(session, channel);
    auto guard = m_db.lock();
    auto statement
        = m_db.prepare(thumbnail ? "SELECT thumb, fileName FROM chat_media WHERE id = ?1 AND channel = ?2"
                                 : "SELECT bytes, fileName FROM chat_media WHERE id = ?1 AND channel = ?2");
    statement.bindAll(RecordRoutes::parseId(file), id);
    // The NULL test covers a file stored without a thumbnail: its row exists, but there is nothing
    // to send.
    if (!statement.step() || statement.isNull(0))
        throw HttpError::notFound(thumbnail ? "That file has no thumbnail." : "No such file.");
    res.status = 200;
    if (thumbnail) {
        res.set_content(statement.blob(0), "image/png");
        return;
    }
    // The file under its name, as a record's file is answered: the viewer
    // tells a GIF or a TIFF by its name.
    const std::string name = FileNames::clean(statement.text(1));
    res.set_header("Content-Disposition", FileNames::contentDispositionUtf8(name));
    // Tells the browser to keep to the declared content type, which is derived from the file's
    // name, instead of guessing one from the bytes.
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_content(statement.blob(0), FileNames::contentTypeFor(name));
}

} // namespace localserver
