#pragma once

#include <chrono>

#include "tokens/TokenPair.h"

#include <cstdint>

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
// replays what came after that id. It ends when its session ends.
class EventStream
{
public:
    EventStream(EventBus &bus, const TokenService &tokens, std::chrono::milliseconds keepAlive)
        : m_bus(bus)
        , m_tokens(tokens)
        , m_keepAlive(keepAlive)
    { }

    void serve(const Session &session, const httplib::Request &req, httplib::Response &res);

private:
    struct State
    {
        Session session;
        std::int64_t cursor = 0;
        bool greeted = false;
    };
    // Writes what is due on the stream: the greeting, events, or a keep-alive.
    bool next(State &state, httplib::DataSink &sink);

    EventBus &m_bus;
    const TokenService &m_tokens;
    std::chrono::milliseconds m_keepAlive;
};

} // namespace localserver
