#include "events/EventStream.h"

#include "events/EventBus.h"
#include "http/HttpError.h"
#include "http/HttpServer.h"
#include "tokens/TokenService.h"

#include <httplib.h>

#include "util/Log.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace localserver {
namespace {

std::optional<std::int64_t> lastEventId(const httplib::Request &req)
{
    const std::string text = req.get_header_value("Last-Event-ID");
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id < 0)
        return std::nullopt;
    return id;
}

std::string block(const Event &event)
{
    const nlohmann::json payload = { { "action", event.action }, { "data", event.data } };
    return "id: " + std::to_string(event.id)
        + "\ndata: " + payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n\n";
}

// How often a quiet stream looks whether its reader is still there.
constexpr std::chrono::milliseconds eventStreamReaderCheck { 1000 };

} // namespace

class EventStream::Slot
{
public:
    Slot(EventStream &owner, const Session &session)
        : m_owner(owner)
        , m_session(session)
    { }
    ~Slot()
    {
        std::lock_guard lock(m_owner.m_slotsMutex);
        --m_owner.m_open;
        release(m_owner.m_perSession, m_session.id);
        release(m_owner.m_perLogin, m_session.userId);
        release(m_owner.m_perCompany, m_session.tenantId);
    }

private:
    template<typename Key>
    static void release(std::map<Key, int> &counts, const Key &key)
    {
        if (--counts[key] <= 0)
            counts.erase(key);
    }

    EventStream &m_owner;
    Session m_session;
};

std::shared_ptr<EventStream::Slot> EventStream::takeSlot(const Session &session)
{
    std::lock_guard lock(m_slotsMutex);
    if (m_open >= m_maxStreams)
        throw HttpError(503, "The service has as many event streams open as it can hold; try again later.");
    const auto count = [](const auto &counts, const auto &key) {
        const auto it = counts.find(key);
        return it == counts.end() ? 0 : it->second;
    };
    if (count(m_perCompany, session.tenantId) >= perCompany(m_maxStreams))
        throw HttpError(503,
            "Your company has as many event streams open as the service gives one company; try again later.");
    if (count(m_perSession, session.id) >= perSession)
        throw HttpError(429,
            "This session has " + std::to_string(perSession) + " event streams open already; close one first.");
    if (count(m_perLogin, session.userId) >= perLogin)
        throw HttpError(429,
            "This sign-in has " + std::to_string(perLogin) + " event streams open already; close one first.");
    ++m_perSession[session.id];
    ++m_perLogin[session.userId];
    ++m_perCompany[session.tenantId];
    ++m_open;
    return std::make_shared<Slot>(*this, session);
}

void EventStream::serve(const Session &session, const httplib::Request &req, httplib::Response &res)
{
    auto state = std::make_shared<State>();
    state->session = session;
    state->slot = takeSlot(session);
    // The stream answers for as long as it is open: its worker leaves the
    // pool that answers requests, which starts another in its place.
    HttpServer::leaveWorkerPool();
    // An id from before a restart of an in-memory server (or any id beyond
    // the newest) would hold back every event up to it: start afresh then.
    const std::int64_t newest = m_bus.lastId(session.tenantId);
    state->cursor = std::min(lastEventId(req).value_or(newest), newest);

    res.status = 200;
    res.set_header("Cache-Control", "no-cache");
    res.set_header("X-Accel-Buffering", "no");
    res.set_chunked_content_provider("text/event-stream", [this, state](size_t, httplib::DataSink &sink) {
        try {
            return next(*state, sink);
        } catch (const std::exception &e) {
            // Thrown here it would end the worker thread, and the process with it.
            log::error(std::string("event stream failed: ") + e.what());
            return false;
        }
    });
}

bool EventStream::next(State &state, httplib::DataSink &sink)
{
    if (!state.greeted) {
        // Sent at once, so that the client sees a live stream at once.
        state.greeted = true;
        static const std::string hello = ": connected\n\n";
        return sink.write(hello.data(), hello.size());
    }
    // Waits for the keep-alive interval in short steps, so that a stream
    // whose reader has gone ends (and frees its slot) within a step.
    const auto until = std::chrono::steady_clock::now() + m_keepAlive;
    std::vector<Event> events;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        events = m_bus.waitAfter(state.session.tenantId, state.cursor, std::min(left, eventStreamReaderCheck));
        if (!events.empty() || m_bus.isShutDown())
            break;
        if (!sink.is_writable())
            return false;
    }
    if (m_bus.isShutDown() || !m_tokens.sessionLive(state.session.id)) {
        sink.done();
        return true;
    }
    if (!sink.is_writable())
        return false;
    std::string out;
    for (const Event &event : events) {
        state.cursor = event.id;
        if (event.userId == 0 || event.userId == state.session.userId)
            out += block(event);
    }
    if (out.empty())
        out = ":\n\n";
    return sink.write(out.data(), out.size());
}

} // namespace localserver
