#pragma once

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace localserver {

// The bytes of answers kept for readers slower than their connections, over
// all connections: past it, an answer waits for its reader on its worker.
class AnswerBudget
{
public:
    explicit AnswerBudget(std::size_t most)
        : m_most(most)
    { }

    bool take(std::size_t bytes)
    {
        std::size_t used = m_used.load();
        do {
            if (bytes > m_most - std::min(used, m_most))
                return false;
        } while (!m_used.compare_exchange_weak(used, used + bytes));
        return true;
    }
    void give(std::size_t bytes) { m_used -= bytes; }
    std::size_t used() const { return m_used.load(); }

private:
    const std::size_t m_most;
    std::atomic<std::size_t> m_used { 0 };
};

// One request's view of a client connection for the HTTP library: reads
// first from the bytes that already arrived with the request's head, then
// from the socket, each receive and send waiting at most its timeout. It
// never closes the socket; what it read beyond the request stays in
// `pending()` for the connection's next request.
class ConnectionStream : public httplib::Stream
{
public:
    ConnectionStream(int socket, std::string received, std::chrono::milliseconds readTimeout,
        std::chrono::milliseconds writeTimeout);
    ~ConnectionStream() override;
    ConnectionStream(const ConnectionStream &) = delete;
    ConnectionStream &operator=(const ConnectionStream &) = delete;

    bool is_readable() const override;
    // False too once the client has hung up, so that a long answer (an
    // event stream) ends when its reader has gone.
    bool is_writable() const override;
    ssize_t read(char *ptr, size_t size) override;
    ssize_t write(const char *ptr, size_t size) override;
    void get_remote_ip_and_port(std::string &ip, int &port) const override;
    void get_local_ip_and_port(std::string &ip, int &port) const override;
    int socket() const override { return m_socket; }

    std::string takePending();

    // What the socket does not take at once is kept (within `budget`)
    // instead of waited for, so that the worker is free as soon as its
    // answer is made; the caller sends what was kept (`takeUnsent`).
    void keepUnsent(AnswerBudget &budget) { m_keep = &budget; }
    // From now on each write waits for the socket, what was kept going
    // first: for an answer that lasts (an event stream). False when the
    // reader took nothing within the write timeout.
    bool writeThrough();
    bool hasUnsent() const { return !m_unsent.empty(); }
    // What was kept, with its share of the budget, which the caller gives
    // back once it is sent or dropped.
    std::string takeUnsent();

    // The most bytes this request may read, its head and its body's framing
    // included; a read past it fails, whatever the body's transfer encoding
    // (a chunked body names no length the library could check first).
    void setReadBudget(std::size_t bytes) { m_budget = bytes; }
    bool passedBudget() const { return m_passedBudget; }

    // The request arrived whole (or past its cap) before this stream was
    // made: a read past what was received waits for nothing. It reads the
    // connection's end when the client `ended` sending, else fails, as a
    // body over its cap when `overCap`.
    void readReceivedOnly(bool ended, bool overCap)
    {
        m_receivedOnly = true;
        m_ended = ended;
        m_overCap = overCap;
    }

private:
    ssize_t readSome(char *ptr, size_t size);
    ssize_t writeWaiting(const char *ptr, size_t size);

    int m_socket;
    std::string m_pending;
    std::size_t m_offset = 0;
    std::size_t m_budget = std::size_t(-1);
    std::size_t m_read = 0;
    bool m_passedBudget = false;
    bool m_receivedOnly = false;
    bool m_ended = false;
    bool m_overCap = false;
    AnswerBudget *m_keep = nullptr;
    std::string m_unsent;
    std::chrono::milliseconds m_readTimeout;
    std::chrono::milliseconds m_writeTimeout;
};

} // namespace localserver
