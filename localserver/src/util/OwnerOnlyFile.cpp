/*
 * Opens, restricts, appends and closes on every call, so no descriptor or lock is kept between
 * calls.
 */
#include "util/OwnerOnlyFile.h"

#include "util/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace localserver {

bool appendOwnerOnly(const std::filesystem::path &file, const std::string &line)
{
    // The 0600 mode applies only when this call creates the file, hence the fchmod below for one
    // that exists.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        log::warning("the file " + file.string() + " cannot be written: " + std::strerror(errno));
        return false;
    }
    // A file made by someone else for us is made owner-only too.
    ::fchmod(fd, 0600);
    std::size_t written = 0;
    bool ok = true;
    // write() may take only part of the data, so the loop goes on from the first unwritten byte.
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n <= 0) {
            log::warning("the file " + file.string() + " cannot be written: " + std::strerror(errno));
            ok = false;
            break;
        }
        written += std::size_t(n);
    }
    ::close(fd);
    return ok;
}

} // namespace localserver
