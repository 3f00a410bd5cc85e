#include "packet/PacketKey.h"

#include "util/Encoding.h"
#include "util/Log.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <stdexcept>

namespace localserver {
namespace {

std::string md5(const std::string &data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    return std::string(reinterpret_cast<const char *>(digest), length);
}

std::string doubleHash(const std::string &data, const std::string &suffix)
{
    return md5(md5(data + suffix));
}

// The environment's value when it is well-formed, else the build default;
// like the client, a malformed value is reported by name only.
std::string setting(const char *name, const char *buildDefault, std::size_t bytes)
{
    if (const char *value = std::getenv(name)) {
        std::string text(value);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
            text.erase(text.begin());
        if (auto decoded = encoding::fromHex(text); decoded && decoded->size() == bytes)
            return *decoded;
        log::warning(std::string(name) + " must hold " + std::to_string(bytes * 2)
            + " hexadecimal digits; the build default is used");
    }
    const auto decoded = encoding::fromHex(buildDefault);
    if (!decoded || decoded->size() != bytes)
        throw std::runtime_error(std::string("the build default of ") + name + " is malformed");
    return *decoded;
}

} // namespace

PacketKey PacketKey::fromSeed(const std::string &seed, const std::string &suffix)
{
    const std::string first = doubleHash(seed, suffix);
    return PacketKey(first + doubleHash(first, suffix));
}

PacketKey PacketKey::fromDeployment()
{
    return fromSeed(setting("FERROW_PACKET_KEY_SEED", FERROW_PACKET_KEY_SEED_DEFAULT, 32),
        setting("FERROW_PACKET_KEY_SUFFIX", FERROW_PACKET_KEY_SUFFIX_DEFAULT, 5));
}

} // namespace localserver
