/*
 * Checks how the packet key is derived from a seed and a suffix, how an encrypted packet is laid
 * out, that altered packets are refused, and how environment variables replace the built-in key.
 * All tests share sampleKey.
 */
#include "packet/PacketCipher.h"
#include "util/Crypto.h"
#include "util/Encoding.h"

#include <gtest/gtest.h>

namespace localserver {
namespace {

PacketKey sampleKey()
{
    std::string seed;
    // The seed is the bytes 0 to 31; it starts with a zero byte, so it is appended byte by byte
    // and not read from a C string.
    for (int i = 0; i < 32; ++i)
        seed += char(i);
    return PacketKey::fromSeed(seed, "\xa0\xa1\xa2\xa3\xa4");
}

TEST(Packet, KeyIsTheDoubleMd5DerivationOfSeedAndSuffix)
{
    // Worked out independently: MD5(MD5(seed + suffix)), then MD5(MD5(that + suffix)).
    EXPECT_EQ(
        encoding::hex(sampleKey().key()), "d0060ede9af12128cd8a730620f28d22fb83b3ab4172f659d6deb553aed81ac5");
}

TEST(Packet, LayoutIsNonceCiphertextTag)
{
    crypto::initialise();
    const PacketCipher cipher(sampleKey());
    const std::string packet = cipher.encrypt("secret value");
    // 16 bytes of nonce, 12 of text and 16 of tag, 44 in all.
    EXPECT_EQ(packet.size(), 16 + 12 + 16u);
    EXPECT_EQ(cipher.decrypt(packet), "secret value");
    EXPECT_NE(cipher.encrypt("secret value"), packet); // a fresh nonce each time
}

TEST(Packet, TamperedOrShortPacketsAreRefused)
{
    crypto::initialise();
    const PacketCipher cipher(sampleKey());
    const std::string packet = cipher.encrypt("secret value");
    // One byte from each part: 0 lies in the nonce, 20 in the ciphertext (16 to 27) and 43 in the
    // tag.
    for (std::size_t i : { std::size_t(0), std::size_t(20), packet.size() - 1 }) {
        std::string tampered = packet;
        tampered[i] = char(tampered[i] ^ 1);
        EXPECT_FALSE(cipher.decrypt(tampered)) << i;
    }
    EXPECT_FALSE(cipher.decrypt(packet.substr(0, 32)));
    EXPECT_FALSE(PacketCipher(PacketKey::fromSeed(std::string(32, 'x'), "12345")).decrypt(packet));
}

TEST(Packet, DeploymentEnvironmentOverridesTheBuildDefault)
{
    // Must be read before the variables are set, and needs them unset on entry.
    const std::string buildKey = PacketKey::fromDeployment().key();
    std::string seedHex;
    for (int i = 0; i < 32; ++i)
        seedHex += encoding::hex(std::string(1, char(i)));
    setenv("FERROW_PACKET_KEY_SEED", seedHex.c_str(), 1);
    setenv("FERROW_PACKET_KEY_SUFFIX", "a0a1a2a3a4", 1);
    EXPECT_EQ(PacketKey::fromDeployment().key(), sampleKey().key());
    // A malformed value falls back to the build default.
    setenv("FERROW_PACKET_KEY_SEED", "not hex", 1);
    // Valid hex, but two bytes where the suffix above has five.
    setenv("FERROW_PACKET_KEY_SUFFIX", "a0a1", 1);
    EXPECT_EQ(PacketKey::fromDeployment().key(), buildKey);
    unsetenv("FERROW_PACKET_KEY_SEED");
    unsetenv("FERROW_PACKET_KEY_SUFFIX");
}

} // namespace
} // namespace localserver
