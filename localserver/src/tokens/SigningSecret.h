#pragma once

#include <filesystem>
#include <string>

namespace localserver {

// The key that signs access tokens and keys the stored code hashes. Made at
// the first start and kept in the data folder, readable by its owner only.
class SigningSecret
{
public:
    static constexpr std::size_t size = 32;
    static constexpr const char *fileName = "signing.key";

    static std::string generate();
    // Reads DIR/signing.key, creating it when missing. Throws with a clear
    // message when the file cannot be made or is damaged.
    static std::string loadOrCreate(const std::filesystem::path &dir);
};

} // namespace localserver
