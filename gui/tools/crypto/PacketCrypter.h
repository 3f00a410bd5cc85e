#pragma once

#include <QByteArray>

// Opens the secret values that the service sends inside its replies and
// events (the analytics API secret, the map provider's key, ELD portal
// passwords) and makes packets of the same form.
//
// A packet is AES-256-GCM: 16 bytes of initialisation vector, the ciphertext
// (as long as the plaintext) and the full 16-byte tag, without additional
// authenticated data. The service sends it as Base64 text; callers decode it
// before decrypt() and read the result as UTF-8. The key is never sent: both
// sides derive it from the deployment's key seed and suffix
// (DeploymentSettings), and it is derived anew at every call, never kept.
//
// Stateless; any thread may call it. Nothing is logged. Crypto++ is in a
// module that loads with the first call (PacketCipher); should it be missing,
// nothing opens and nothing is made, and the digests are zero.
class PacketCrypter
{
public:
    static constexpr int keySize = 32;
    static constexpr int ivSize = 16;
    static constexpr int tagSize = 16;
    static constexpr int digestSize = 16;

    PacketCrypter() = default;

    // The plaintext with any trailing 0x01 bytes removed (0x00 stays).
    // Empty for a packet of 32 bytes or fewer, a tag that does not verify
    // (wrong key, any byte changed) or any other failure.
    static QByteArray decrypt(const QByteArray &packet);

    // A packet with a fresh random initialisation vector: raw bytes, not
    // Base64. Empty only if the system's random source fails.
    static QByteArray encrypt(const QByteArray &plaintext);

    // Writes the 32-byte key: hash(seed), then hash() of that first half.
    static void calcKey(unsigned char *key);

    // MD5 (RFC 1321) of the data.
    static void md5(const unsigned char *data, unsigned long length, unsigned char (&digest)[digestSize]);

    // MD5(MD5(data followed by the key suffix)).
    static void hash(const unsigned char *data, int length, unsigned char (&digest)[digestSize]);
};
