#pragma once

#include <string>

namespace localserver::test {

// A loopback socket to the service, for what a client library would not send.
class RawSocket
{
public:
    // A `receiveBuffer` of other than 0 fixes what the socket's kernel holds
    // for the reader, which it would otherwise let grow while nothing is read.
    explicit RawSocket(int port, int receiveBuffer = 0);
    ~RawSocket();
    RawSocket(const RawSocket &) = delete;
    RawSocket &operator=(const RawSocket &) = delete;

    bool connected() const { return m_connected; }
    // False once the service has hung up on what it was sent.
    bool send(const std::string &bytes);
    // Whether something arrived to be read within `ms`, without reading it.
    bool waitReadable(int ms) const;
    // Up to `most` bytes, fewer only when the service closes (or 3 s pass).
    std::string take(std::size_t most);
    // Nothing more will be sent: the service reads the end of the request.
    void endSending();
    // What arrives until the service closes (or 3 s pass).
    std::string answer();
    // Whether the last answer() ended because the service closed.
    bool closed() const { return m_closed; }

private:
    int m_fd;
    bool m_connected = false;
    bool m_closed = false;
};

} // namespace localserver::test
