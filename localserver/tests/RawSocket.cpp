/*
 * Speaks raw bytes to the service over one blocking loopback connection, opened by the constructor
 * and closed by the destructor. A test checks connected(), sends, may half-close with
 * endSending(), then reads with take() or answer(), which consume the same stream.
 */
#include "RawSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace localserver::test {

RawSocket::RawSocket(int port, int receiveBuffer)
    : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Bounds each blocking send or receive on its own, not a whole answer.
    timeval timeout { 3, 0 };
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // Set before connecting, since TCP settles its window scaling in the handshake.
    if (receiveBuffer > 0)
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    m_connected = ::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
}

RawSocket::~RawSocket()
{
    ::close(m_fd);
}

bool RawSocket::send(const std::string &bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // would end the test program.
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

bool RawSocket::waitReadable(int ms) const
{
    pollfd one { m_fd, POLLIN, 0 };
    // POLLIN is also raised at end of stream, so a close counts as readable.
    return ::poll(&one, 1, ms) > 0 && (one.revents & POLLIN);
}

std::string RawSocket::take(std::size_t most)
{
    std::string text(most, '\0');
    std::size_t got = 0;
    while (got < most) {
        const ssize_t n = ::recv(m_fd, text.data() + got, most - got, 0);
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    text.resize(got);
    return text;
}

void RawSocket::endSending()
{
    ::shutdown(m_fd, SHUT_WR);
}

std::string RawSocket::answer()
{
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::recv(m_fd, buffer, sizeof buffer, 0)) > 0)
        text.append(buffer, std::size_t(n));
    // 0 is an orderly close; a timeout or a reset gives -1 and leaves this false.
    m_closed = n == 0;
    return text;
}

} // namespace localserver::test
