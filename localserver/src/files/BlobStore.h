#pragma once

#include <filesystem>
#include <map>
#include <vector>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace localserver {

// The bytes of files, photos and thumbnails, under keys the server makes (32
// hexadecimal digits). With a folder they are files below it; without, they
// stay in memory. Keys that are not of that form are refused, so nothing
// outside the folder can be named.
class BlobStore
{
public:
    explicit BlobStore(std::filesystem::path folder = {}); // empty: in memory

    std::string put(const std::string &bytes); // the new key
    std::optional<std::string> get(const std::string &key) const;
    void remove(const std::string &key);
    std::size_t count() const;
    // The bytes kept in memory by key, and one put back under its key (the
    // demo's copy carries them).
    std::vector<std::pair<std::string, std::shared_ptr<const std::string>>> memoryEntries() const;
    void putMemory(const std::string &key, std::string bytes);

    static bool isKey(const std::string &key);

private:
    std::filesystem::path fileOf(const std::string &key) const;

    std::filesystem::path m_folder;
    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const std::string>> m_memory;
};

} // namespace localserver
