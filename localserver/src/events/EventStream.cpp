#include "events/EventStream.h"

#include "events/EventBus.h"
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

} // namespace

void EventStream::serve(const Session &session, const httplib::Request &req, httplib::Response &res)
{
    auto state = std::make_shared<State>();
    state->session = session;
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
    const auto events = m_bus.waitAfter(state.session.tenantId, state.cursor, m_keepAlive);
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
