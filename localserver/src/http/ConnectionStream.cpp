#include "http/ConnectionStream.h"

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace localserver {
namespace {

int connectionPoll(int socket, short events, std::chrono::milliseconds timeout, short &revents)
{
    pollfd one { socket, events, 0 };
    int n = 0;
    do
        n = ::poll(&one, 1, int(timeout.count()));
    while (n < 0 && errno == EINTR);
    revents = one.revents;
    return n;
}

void connectionAddress(const sockaddr_storage &address, std::string &ip, int &port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto &v4 = reinterpret_cast<const sockaddr_in &>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto &v6 = reinterpret_cast<const sockaddr_in6 &>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

} // namespace

ConnectionStream::ConnectionStream(int socket, std::string received, std::chrono::milliseconds readTimeout,
    std::chrono::milliseconds writeTimeout)
    : m_socket(socket)
    , m_pending(std::move(received))
    , m_readTimeout(readTimeout)
    , m_writeTimeout(writeTimeout)
{ }

bool ConnectionStream::is_readable() const
{
    short revents = 0;
    return m_offset < m_pending.size() || (m_receivedOnly && m_ended)
        || (!m_receivedOnly && connectionPoll(m_socket, POLLIN, m_readTimeout, revents) > 0);
}

bool ConnectionStream::is_writable() const
{
    short revents = 0;
    return connectionPoll(m_socket, POLLOUT | POLLRDHUP, m_writeTimeout, revents) > 0
        && !(revents & (POLLRDHUP | POLLHUP | POLLERR)) && (revents & POLLOUT);
}

ssize_t ConnectionStream::read(char *ptr, size_t size)
{
    if (m_read >= m_budget) {
        m_passedBudget = true;
        return -1;
    }
    size = std::min(size, m_budget - m_read);
    const ssize_t n = readSome(ptr, size);
    if (n > 0)
        m_read += std::size_t(n);
    return n;
}

ssize_t ConnectionStream::readSome(char *ptr, size_t size)
{
    if (m_offset < m_pending.size()) {
        const std::size_t n = std::min(size, m_pending.size() - m_offset);
        std::memcpy(ptr, m_pending.data() + m_offset, n);
        m_offset += n;
        if (m_offset == m_pending.size()) {
            m_pending.clear();
            m_offset = 0;
        }
        return ssize_t(n);
    }
    if (m_receivedOnly) {
        if (m_ended)
            return 0;
        m_passedBudget = m_passedBudget || m_overCap;
        return -1;
    }
    short revents = 0;
    if (connectionPoll(m_socket, POLLIN, m_readTimeout, revents) <= 0)
        return -1;
    ssize_t n = 0;
    do
        n = ::recv(m_socket, ptr, size, MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    return n;
}

ssize_t ConnectionStream::write(const char *ptr, size_t size)
{
    short revents = 0;
    if (connectionPoll(m_socket, POLLOUT, m_writeTimeout, revents) <= 0 || !(revents & POLLOUT))
        return -1;
    ssize_t n = 0;
    do
        n = ::send(m_socket, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    return n;
}

void ConnectionStream::get_remote_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (::getpeername(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        connectionAddress(address, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        connectionAddress(address, ip, port);
}

std::string ConnectionStream::takePending()
{
    std::string rest = m_pending.substr(m_offset);
    m_pending.clear();
    m_offset = 0;
    return rest;
}

} // namespace localserver
