#include "auth/CodeMailer.h"

#include "testhooks/Outbox.h"
#include "util/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace localserver {

void CodeMailer::send(const std::string &email, std::int64_t userId, VerificationCodes::Purpose purpose,
    const std::string &code)
{
    log::info(std::string(VerificationCodes::name(purpose)) + " code issued for user "
        + std::to_string(userId) + "; this server sends no e-mail");
    if (m_outbox)
        m_outbox->put(email, VerificationCodes::name(purpose), code);
    if (!m_mailFile.empty())
        append("To: " + email + "; " + VerificationCodes::name(purpose) + " code " + code + "\n");
}

void CodeMailer::append(const std::string &line) const
{
    const int fd = ::open(m_mailFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        log::warning("the mail file " + m_mailFile.string() + " cannot be written: " + std::strerror(errno));
        return;
    }
    // A file made by someone else for us is made owner-only too.
    ::fchmod(fd, 0600);
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n <= 0) {
            log::warning(
                "the mail file " + m_mailFile.string() + " cannot be written: " + std::strerror(errno));
            break;
        }
        written += std::size_t(n);
    }
    ::close(fd);
}

} // namespace localserver
