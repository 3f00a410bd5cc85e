#pragma once

#include "packet/PacketKey.h"

#include <optional>
#include <string>
#include <string_view>

namespace localserver {

// The secret packets of the sign-in reply and of provider settings: AES-256-GCM
// with a random 16-byte nonce, sent as Base64 of nonce + ciphertext + 16-byte
// tag, no additional data.
class PacketCipher
{
public:
    explicit PacketCipher(PacketKey key)
        : m_key(std::move(key))
    { }

    std::string encrypt(std::string_view plain) const;         // raw packet
    std::string encryptToBase64(std::string_view plain) const; // as the replies carry it
    std::optional<std::string> decrypt(std::string_view packet) const;

private:
    PacketKey m_key;
};

} // namespace localserver
