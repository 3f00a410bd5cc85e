/*
 * Runs one HTTP GET on a background thread and gathers its status and body while the response is
 * still open. The receiver and the test share these fields under m_mutex, and m_changed wakes the
 * waiters after each update.
 */
#include "StreamReader.h"

namespace localserver::test {

StreamReader::StreamReader(int port, const std::string &path, httplib::Headers headers)
{
    m_thread = std::thread([this, port, path, headers] {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(30);
        client.Get(
            path.c_str(), headers,
            [this](const httplib::Response &response) {
                std::lock_guard lock(m_mutex);
                m_status = response.status;
                m_changed.notify_all();
                // Returning false cancels the request, which is how the destructor ends a stream
                // that is still open.
                return !m_stop;
            },
            [this](const char *data, size_t length) {
                std::lock_guard lock(m_mutex);
                m_text.append(data, length);
                m_changed.notify_all();
                return !m_stop;
            });
        std::lock_guard lock(m_mutex);
        // Also reached when the connection failed; m_status then stays 0.
        m_ended = true;
        m_changed.notify_all();
    });
}

StreamReader::~StreamReader()
{
    {
        // The lock is released before join(), since the receiver needs the mutex to read m_stop.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_thread.join(); // the keep-alive comments let the receiver see m_stop soon
}

bool StreamReader::waitFor(
    const std::function<bool(const std::string &)> &condition, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // The condition runs with m_mutex held, so it must not call text() or status().
    return m_changed.wait_for(lock, timeout, [&] { return condition(m_text); });
}

bool StreamReader::waitForText(const std::string &text, std::chrono::milliseconds timeout)
{
    return waitFor(
        [&](const std::string &received) { return received.find(text) != std::string::npos; }, timeout);
}

bool StreamReader::waitUntilEnded(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_ended; });
}

std::string StreamReader::text() const
{
    std::lock_guard lock(m_mutex);
    return m_text;
}

int StreamReader::status() const
{
    std::lock_guard lock(m_mutex);
    return m_status;
}

} // namespace localserver::test
