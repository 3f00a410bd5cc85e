#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace localserver {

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

    int m_socket;
    std::string m_pending;
    std::size_t m_offset = 0;
    std::size_t m_budget = std::size_t(-1);
    std::size_t m_read = 0;
    bool m_passedBudget = false;
    bool m_receivedOnly = false;
    bool m_ended = false;
    bool m_overCap = false;
    std::chrono::milliseconds m_readTimeout;
    std::chrono::milliseconds m_writeTimeout;
};

} // namespace localserver
