#pragma once

#include <string>

namespace localserver {

// The key of the secret packets in the sign-in reply. Its seed (32 bytes) and
// suffix (5 bytes) are a deployment setting shared with the client: the
// build's FERROW_PACKET_KEY_SEED / FERROW_PACKET_KEY_SUFFIX, overridden by the
// environment variables of the same names. This is the only place that reads
// them, and nothing writes them to the log.
class PacketKey
{
public:
    static PacketKey fromDeployment();
    static PacketKey fromSeed(const std::string &seed, const std::string &suffix); // raw bytes

    // 32 bytes: MD5(MD5(seed + suffix)), then MD5(MD5(first half + suffix)).
    const std::string &key() const { return m_key; }

private:
    explicit PacketKey(std::string key)
        : m_key(std::move(key))
    { }
    std::string m_key;
};

} // namespace localserver
