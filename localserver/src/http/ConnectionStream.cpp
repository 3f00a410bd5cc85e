/*
 * Carries one request's bytes between the HTTP library and a non-blocking use of the socket. Reads
 * drain m_pending first and count against m_budget; after readReceivedOnly() they never touch the
 * socket. Writes have two modes, chosen by m_keep: while it is set, what the socket refuses is
 * kept in m_unsent and charged to the shared budget; once it is null, each write waits for the
 * socket. writeThrough() and takeUnsent() both end the keeping mode, and the stream never returns
 * to it by itself.
 */
#include "http/ConnectionStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace localserver {
namespace {

// Returns above 0 when the socket is ready, 0 on timeout, below 0 on failure. A signal restarts
// the wait with its full timeout.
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

// An address of another family gives an empty ip and leaves `port` as it was.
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

// Gives back the share of bytes nobody took over. After takeUnsent() or writeThrough() m_keep is
// null, so no share is given back twice.
ConnectionStream::~ConnectionStream()
{
    if (m_keep)
        m_keep->give(m_unsent.size());
}

bool ConnectionStream::is_readable() const
{
    short revents = 0;
    // An ended connection counts as readable because a read then returns 0 at once.
    return m_offset < m_pending.size() || (m_receivedOnly && m_ended)
        || (!m_receivedOnly && connectionPoll(m_socket, POLLIN, m_readTimeout, revents) > 0);
}

bool ConnectionStream::is_writable() const
{
    short revents = 0;
    if (m_keep) {
        // Writes are kept when the socket is full: only a reader gone stops them.
        connectionPoll(m_socket, POLLOUT | POLLRDHUP, std::chrono::milliseconds(0), revents);
        return !(revents & (POLLRDHUP | POLLHUP | POLLERR));
    }
    return connectionPoll(m_socket, POLLOUT | POLLRDHUP, m_writeTimeout, revents) > 0
        && !(revents & (POLLRDHUP | POLLHUP | POLLERR)) && (revents & POLLOUT);
}

ssize_t ConnectionStream::read(char *ptr, size_t size)
{
    if (m_read >= m_budget) {
        m_passedBudget = true;
        return -1;
    }
    // Cutting the size keeps m_read from passing m_budget: with a budget of 100 and 90 read, a
    // request for 50 gets at most 10. Only a further read fails and sets m_passedBudget, so a
    // request that fits exactly is not refused.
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
        // The cap was found passed before this stream existed, so the flag is set here even though
        // m_read may still be below m_budget.
        m_passedBudget = m_passedBudget || m_overCap;
        return -1;
    }
    short revents = 0;
    if (connectionPoll(m_socket, POLLIN, m_readTimeout, revents) <= 0)
        return -1;
    ssize_t n = 0;
    // MSG_DONTWAIT makes a false wake-up from poll fail here instead of blocking past the timeout.
    do
        n = ::recv(m_socket, ptr, size, MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    return n;
}

ssize_t ConnectionStream::write(const char *ptr, size_t size)
{
    if (!m_keep)
        return writeWaiting(ptr, size);
    std::size_t sent = 0;
    // With bytes already kept, a direct send would overtake them and garble the answer.
    if (m_unsent.empty()) {
        ssize_t n = 0;
        do
            n = ::send(m_socket, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        while (n < 0 && errno == EINTR);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
        sent = n > 0 ? std::size_t(n) : 0;
        if (sent == size)
            return ssize_t(size);
    }
    // Of 1000 bytes with 600 sent, 400 are charged and kept, and the caller is told that all 1000
    // went.
    if (m_keep->take(size - sent)) {
        m_unsent.append(ptr + sent, size - sent);
        return ssize_t(size);
    }
    // Past the budget this answer waits for its reader here.
    if (!writeThrough())
        return -1;
    // A partial send is reported as it is, so the caller offers the rest again, and that write
    // waits. If nothing was sent, the whole piece waits now, behind the kept bytes.
    return sent > 0 ? ssize_t(sent) : writeWaiting(ptr, size);
}

bool ConnectionStream::writeThrough()
{
    // Cleared first, so that later writes wait and the destructor gives nothing back.
    AnswerBudget *budget = std::exchange(m_keep, nullptr);
    bool ok = true;
    for (std::size_t at = 0; at < m_unsent.size();) {
        const ssize_t n = writeWaiting(m_unsent.data() + at, m_unsent.size() - at);
        if (n <= 0) {
            ok = false;
            break;
        }
        at += std::size_t(n);
    }
    // m_unsent keeps its full size during the loop, so the whole share returns even when sending
    // failed midway; the unsent rest is dropped.
    if (budget)
        budget->give(m_unsent.size());
    m_unsent.clear();
    return ok;
}

std::string ConnectionStream::takeUnsent()
{
    // The share now belongs to the caller, so the destructor must not give it back.
    m_keep = nullptr;
    return std::exchange(m_unsent, std::string());
}

// The timeout covers this one send, which may take fewer than `size` bytes; callers must go on
// from the returned count.
ssize_t ConnectionStream::writeWaiting(const char *ptr, size_t size)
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
    // On failure `ip` and `port` keep the values the caller passed in.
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
    // m_offset never exceeds the size, so substr cannot throw: of 300 bytes with 200 read, the
    // last 100 are returned.
    std::string rest = m_pending.substr(m_offset);
    m_pending.clear();
    m_offset = 0;
    return rest;
}

} // namespace localserver
