#include "tokens/SigningSecret.h"

#include "util/Crypto.h"
#include "util/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace localserver {

std::string SigningSecret::generate()
{
    return crypto::randomBytes(size);
}

std::string SigningSecret::loadOrCreate(const std::filesystem::path &dir)
{
    const std::filesystem::path file = dir / fileName;
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const std::string secret = generate();
        const bool written = ::write(fd, secret.data(), secret.size()) == ssize_t(secret.size());
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        if (!written || !synced) {
            std::filesystem::remove(file);
            throw std::runtime_error("cannot write the signing key " + file.string());
        }
        return secret;
    }
    if (errno != EEXIST)
        throw std::runtime_error("cannot create the signing key " + file.string());

    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        throw std::runtime_error("cannot read the signing key " + file.string());
    struct stat info
    {
    };
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0) {
        log::warning("the signing key was readable by others; it is now owner-only");
        ::fchmod(fd, 0600);
    }
    std::string secret(size + 1, '\0');
    const ssize_t got = ::read(fd, secret.data(), secret.size());
    ::close(fd);
    if (got != ssize_t(size))
        throw std::runtime_error("the signing key " + file.string()
            + " is damaged; delete it to make a new one (signed-in sessions end)");
    secret.resize(size);
    return secret;
}

} // namespace localserver
