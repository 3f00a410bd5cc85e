#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace localserver::test {

// Reads an event stream on a thread of its own and lets the test wait until
// what arrived satisfies a condition (no fixed sleeps). Stops when destroyed.
class StreamReader
{
public:
    StreamReader(int port, const std::string &path, httplib::Headers headers);
    ~StreamReader();

    // True once the received text satisfies the condition, false after the timeout.
    bool waitFor(const std::function<bool(const std::string &)> &condition,
        std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool waitForText(const std::string &text, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool waitUntilEnded(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    std::string text() const;
    int status() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_text;
    int m_status = 0;
    bool m_ended = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace localserver::test
