#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

class AccountStore;
class Api;
class CompanyContext;
class Database;
class EventBus;
class RecordStore;
struct Session;

// The chat channels of the signed-in user, under "/api/app/":
//   GET    chat/channels                       the user's channels, each with
//                                              "unreadMessagesCount", "lastMessage"
//                                              and "members"
//   POST   chat/channels                       {type DM|Channel, name, members
//                                              [{userId}|{driverId}]}: the caller
//                                              among them; a DM of two, an existing
//                                              DM of the pair answered as it is
//   PUT    chat/channels/<c>                   {name}: a DM 409, blank 400
//   DELETE chat/channels/<c>
//   POST   chat/channels/<c>/members           {userId}|{driverId}: twice 409
//   DELETE chat/channels/<c>/members/<m>
//   GET    chat/channels/<c>/messages          ?page&limit, newest first
//   POST   chat/channels/<c>/messages          JSON {body} or multipart ("file"
//                                              parts, "body"): at most 5 files,
//                                              413 over 25 MiB, nothing to send 400
//   PUT    chat/channels/<c>/messages/<m>      {body}: the author only (403)
//   GET    chat/channels/<c>/messages/<m>/read marks the caller's reading
//   GET    chat/channels/<c>/media/<f>/file | fileThumb
// A member "userId" is a sign-in account of the company (a staff user
// record names its own as "userId"). Only members reach a channel (404
// otherwise). A changed channel or member list sends 1121 to the member
// users; a new message 1120 {"message"} to every member user but its author.
// Test hook: POST /test/chat/channels/<c>/messages {userId|driverId, body}
// writes as that member.
class ChatRoutes
{
public:
    static constexpr int messageEvent = 1120;
    static constexpr int channelsEvent = 1121;
    static constexpr int maximumFiles = 5;
    static constexpr std::size_t maximumBytes = 25 * 1024 * 1024;

    ChatRoutes(Database &db, RecordStore &store, CompanyContext &companies, AccountStore &accounts,
        EventBus &events);

    void registerOn(Api &api);
    void registerHooksOn(httplib::Server &http);

    struct File
    {
        std::string name;
        std::string bytes;
    };
    struct NewMember
    {
        std::int64_t userId = 0;
        std::int64_t driverId = 0;
    };

    // For the demo and the hooks: a channel of these members (no checks,
    // no events) and a message by one of them, dated `createdMs`.
    std::int64_t addChannel(const std::string &tenantId, const std::string &type, const std::string &name,
        const std::vector<NewMember> &members, std::int64_t createdMs);
    std::int64_t addMessage(std::int64_t channelId, std::int64_t memberId, const std::string &body,
        const std::vector<File> &files, std::int64_t createdMs);
    void setModified(std::int64_t messageId, std::int64_t modifiedMs);
    void setLastRead(std::int64_t memberId, std::int64_t messageId);
    // The member record of a user or a driver in a channel; 0 when none.
    std::int64_t memberOf(std::int64_t channelId, std::int64_t userId, std::int64_t driverId);

private:
    void createSchema();
    std::int64_t nowMs() const;
    std::string nameOf(const std::string &tenantId, const NewMember &member);
    bool known(const std::string &tenantId, const NewMember &member);
    // The channel's tenant when the session's user is a member of it; 404 otherwise.
    std::int64_t requireMember(const Session &session, const std::string &channelText);
    nlohmann::json channelJson(std::int64_t channelId, std::int64_t userId);
    nlohmann::json messageJson(std::int64_t messageId);
    nlohmann::json members(std::int64_t channelId);
    std::vector<std::int64_t> memberUsers(std::int64_t channelId);
    std::optional<std::int64_t> existingDm(const std::string &tenantId, const NewMember &a, const NewMember &b);
    void announceChannel(const std::string &tenantId, std::int64_t channelId,
        std::vector<std::int64_t> extraUsers = {});
    void announceMessage(const std::string &tenantId, std::int64_t messageId, std::int64_t authorUser);

    void list(const Session &session, httplib::Response &res);
    void create(const Session &session, const httplib::Request &req, httplib::Response &res);
    void rename(const Session &session, const std::string &channel, const httplib::Request &req,
        httplib::Response &res);
    void remove(const Session &session, const std::string &channel, httplib::Response &res);
    void addMember(const Session &session, const std::string &channel, const httplib::Request &req,
        httplib::Response &res);
    void removeMember(const Session &session, const std::string &channel, const std::string &member,
        httplib::Response &res);
    void messages(const Session &session, const std::string &channel, const httplib::Request &req,
        httplib::Response &res);
    void send(const Session &session, const std::string &channel, const httplib::Request &req,
        httplib::Response &res);
    void edit(const Session &session, const std::string &channel, const std::string &message,
        const httplib::Request &req, httplib::Response &res);
    void read(const Session &session, const std::string &channel, const std::string &message,
        httplib::Response &res);
    void media(const Session &session, const std::string &channel, const std::string &file, bool thumbnail,
        httplib::Response &res);

    Database &m_db;
    RecordStore &m_store;
    CompanyContext &m_companies;
    AccountStore &m_accounts;
    EventBus &m_events;
};

} // namespace localserver
