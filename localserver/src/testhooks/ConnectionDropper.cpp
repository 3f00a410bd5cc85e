/*
 * Looks through the process's own open descriptors in /proc/self/fd, a Linux facility, for the
 * connected socket whose ports match the request, and shuts it down in both directions. The
 * descriptor itself is left open for its owner to close.
 */
#include "testhooks/ConnectionDropper.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <string>

namespace localserver {
namespace {
int port(const sockaddr_storage &address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port);
    // Other families, such as Unix sockets, have no port; -1 matches no real one.
    return -1;
}
} // namespace

bool ConnectionDropper::drop(const httplib::Request &req)
{
    std::error_code error;
    // With the error code given, a directory that can't be opened yields no entries, and drop
    // returns false.
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (...) {
            continue;
        }
        sockaddr_storage local {}, peer {};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        // Plain files fail the first call, listening sockets the second, as they have no peer.
        if (getsockname(fd, reinterpret_cast<sockaddr *>(&local), &localSize) != 0
            || getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerSize) != 0)
            continue;
        // The local port alone would not do, since connections accepted by one listener share it.
        if (port(local) == req.local_port && port(peer) == req.remote_port) {
            ::shutdown(fd, SHUT_RDWR);
            return true;
        }
    }
    return false;
}

} // namespace localserver
