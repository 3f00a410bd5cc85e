#pragma once

#include <chrono>

#include "tokens/TokenPair.h"

#include <cstdint>
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class DataSink;
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

class EventBus;
class TokenService;

// GET server-events: the session's tenant stream as server-sent events.
// Each event is a block of an "id:" line and a "data:" line holding
// {"action": code, "data": {...}}; a ":" comment goes out whenever nothing
// happened for the keep-alive interval. With "Last-Event-ID" the stream first
// replays what came after that id. It ends when its session ends or its
// reader goes. A session holds at most `perSession` streams and a login (all
// its sessions) `perLogin` (429 beyond); a company at most three quarters of
// the service's `maxStreams`, so that one company never takes them all from
// the others, and the service `maxStreams` (503 beyond); a stream holds no worker that answers
// requests.
class EventStream
{
public:
    static constexpr int perSession = 8;
    static constexpr int perLogin = 16;
    // The most streams one company holds of a service of maxStreams.
    static int perCompany(int maxStreams) { return std::max(perLogin, maxStreams * 3 / 4); }

    EventStream(EventBus &bus, const TokenService &tokens, std::chrono::milliseconds keepAlive, int maxStreams)
        : m_bus(bus)
        , m_tokens(tokens)
        , m_keepAlive(keepAlive)
        , m_maxStreams(maxStreams)
    { }

    void serve(const Session &session, const httplib::Request &req, httplib::Response &res);

private:
    class Slot; // one open stream, counted while it lives
    struct State
    {
        Session session;
        std::int64_t cursor = 0;
        bool greeted = false;
        std::shared_ptr<Slot> slot;
    };
    std::shared_ptr<Slot> takeSlot(const Session &session);
    // Writes what is due on the stream: the greeting, events, or a keep-alive.
    bool next(State &state, httplib::DataSink &sink);

    EventBus &m_bus;
    const TokenService &m_tokens;
    std::chrono::milliseconds m_keepAlive;
    int m_maxStreams;
    std::mutex m_slotsMutex;
    std::map<std::string, int> m_perSession;
    std::map<std::int64_t, int> m_perLogin;
    std::map<std::string, int> m_perCompany;
    int m_open = 0;
};

} // namespace localserver
