/*
 * Keeps byte strings under random keys, either as files or in a map; whether the constructor got a
 * folder decides which, for the life of the object. File paths come from fileOf(), which checks
 * the key first. The mutex guards the map alone. For a malformed key, get() and remove() act as if
 * nothing were stored, while fileOf() and putMemory() throw.
 */
#include "files/BlobStore.h"

#include "util/Crypto.h"
#include "util/Encoding.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace localserver {

BlobStore::BlobStore(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
    if (!m_folder.empty()) {
        std::filesystem::create_directories(m_folder);
        ::chmod(m_folder.c_str(), 0700);
    }
}

bool BlobStore::isKey(const std::string &key)
{
    // Upper-case digits are refused as well, so a blob has one spelling of its key.
    return key.size() == 32 && key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::filesystem::path BlobStore::fileOf(const std::string &key) const
{
    if (!isKey(key))
        throw std::invalid_argument("not a blob key");
    // The first two digits name a subfolder, so a key starting "ab" lies in "ab/". This spreads
    // the blobs over up to 256 folders.
    return m_folder / key.substr(0, 2) / key;
}

std::string BlobStore::put(const std::string &bytes)
{
    // 16 bytes make 32 hexadecimal digits, the form isKey() asks for.
    const std::string key = encoding::hex(crypto::randomBytes(16));
    if (m_folder.empty()) {
        std::lock_guard lock(m_mutex);
        m_memory[key] = std::make_shared<const std::string>(bytes);
        return key;
    }
    const auto file = fileOf(key);
    std::filesystem::create_directories(file.parent_path());
    // O_EXCL makes the call fail if the file exists, so a stored blob is not overwritten, and
    // O_NOFOLLOW refuses a symbolic link in its place.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot store a file");
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write() may take fewer bytes than offered, so the loop goes on from what was done. On
        // failure the partial file is unlinked before the throw.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(file.c_str());
            throw std::runtime_error("cannot store a file");
        }
        done += std::size_t(n);
    }
    ::close(fd);
    return key;
}

std::optional<std::string> BlobStore::get(const std::string &key) const
{
    if (!isKey(key))
        return std::nullopt;
    if (m_folder.empty()) {
        std::lock_guard lock(m_mutex);
        const auto it = m_memory.find(key);
        return it == m_memory.end() ? std::nullopt : std::optional<std::string>(*it->second);
    }
    std::ifstream in(fileOf(key), std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BlobStore::remove(const std::string &key)
{
    if (!isKey(key))
        return;
    if (m_folder.empty()) {
        std::lock_guard lock(m_mutex);
        m_memory.erase(key);
        return;
    }
    std::error_code ignored;
    // Removing a key that is already gone is no error; FileStore's cleanup may ask twice for the
    // same one.
    std::filesystem::remove(fileOf(key), ignored);
}

std::size_t BlobStore::count() const
{
    if (m_folder.empty()) {
        std::lock_guard lock(m_mutex);
        return m_memory.size();
    }
    std::size_t n = 0;
    std::error_code ignored;
    // The walk is recursive because blobs lie one level down; the subfolders themselves are not
    // counted.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(m_folder, ignored))
        n += entry.is_regular_file() ? 1 : 0;
    return n;
}

std::vector<std::pair<std::string, std::shared_ptr<const std::string>>> BlobStore::memoryEntries() const
{
    std::lock_guard lock(m_mutex);
    // Copies the pointers under the lock, not the bytes. The strings are const, so the caller can
    // read them after the lock is released.
    return { m_memory.begin(), m_memory.end() };
}

void BlobStore::putMemory(const std::string &key, std::string bytes)
{
    if (!isKey(key))
        throw std::invalid_argument("not a blob key");
    std::lock_guard lock(m_mutex);
    m_memory[key] = std::make_shared<const std::string>(std::move(bytes));
}

} // namespace localserver
